#include "gui/main/edit_commands.h"

#include <QAction>
#include <QUndoStack>

#include "gui/main/main_window.h"
#include "gui/main/window_set.h"
#include "gui/panes/media_browser.h"
#include "gui/panes/preview_box.h"
#include "gui/shell/message_window.h"
#include "session/edit_history.h"
#include "session/session.h"

namespace orvane {

EditCommands::EditCommands(Session& session, WindowSet& windows, QObject* parent)
    : QObject(parent), m_history(session.editHistory()), m_windows(windows) {
    MediaBrowser& browser = windows.browser();
    m_history.setPanesAccess([&browser] { return browser.mediaPanes(); },
                             [&browser](const MediaPanes& panes) { browser.mediaPanes() = panes; });
    m_history.restart();

    Commands& commands = windows.mainWindow().commands();
    QAction* undo = commands.action(CommandId::Undo);
    QAction* redo = commands.action(CommandId::Redo);
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    QUndoStack& stack = m_history.stack();
    connect(undo, &QAction::triggered, &stack, &QUndoStack::undo);
    connect(redo, &QAction::triggered, &stack, &QUndoStack::redo);
    for (auto changed : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
        connect(&stack, changed, this, &EditCommands::refreshActions);
    for (auto changed : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
        connect(&stack, changed, this, &EditCommands::refreshActions);
    connect(&m_history, &EditHistory::restored, this, [&browser] {
        // Thumbnails and slot pictures are files put back too: the panes
        // load them again, and the preview box shows nothing stale.
        browser.refreshAll();
        browser.previewBox()->clearPicture();
    });
    connect(&m_history, &EditHistory::failed, this,
            [this](const UserError& error) { m_windows.messageWindow().showError(error); });
    refreshActions();
}

void EditCommands::refreshActions() {
    const QUndoStack& stack = m_history.stack();
    Commands& commands = m_windows.mainWindow().commands();
    const auto show = [](QAction* action, bool can, const QString& hint, CommandId id) {
        action->setEnabled(can);
        const QString text = can ? hint : Commands::tr(commandInfo(id).hint);
        action->setToolTip(text);
        action->setStatusTip(text);
    };
    show(commands.action(CommandId::Undo), stack.canUndo(), tr("撤销：%1").arg(stack.undoText()),
         CommandId::Undo);
    show(commands.action(CommandId::Redo), stack.canRedo(), tr("重做：%1").arg(stack.redoText()),
         CommandId::Redo);
}

}  // namespace orvane
