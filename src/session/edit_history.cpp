#include "session/edit_history.h"

#include <QTimer>

#include "base/project_changes.h"
#include "session/kept_project_files.h"
#include "session/session.h"

namespace orvane {

class EditHistory::Step : public QUndoCommand {
   public:
    Step(EditHistory& history, const QString& text, std::shared_ptr<EditState> before,
         std::shared_ptr<EditState> after)
        : QUndoCommand(text),
          m_history(history),
          m_before(std::move(before)),
          m_after(std::move(after)) {}

    void undo() override { m_history.putBack(m_before); }
    void redo() override {
        // Pushed after the edit was made: the first redo has nothing to do.
        if (m_done) m_history.putBack(m_after);
        m_done = true;
    }

   private:
    EditHistory& m_history;
    std::shared_ptr<EditState> m_before;
    std::shared_ptr<EditState> m_after;
    bool m_done = false;
};

EditHistory::EditHistory(Session& session, int limit, QObject* parent)
    : QObject(parent), m_session(session) {
    m_stack.setUndoLimit(limit);
    m_readPanes = [this] { return m_ownPanes; };
    m_writePanes = [this](const MediaPanes& panes) { m_ownPanes = panes; };
    restart();
}

// The steps go first: their states hold kept files that the session's
// working folder removes.
EditHistory::~EditHistory() {
    m_stack.clear();
    m_current.reset();
}

void EditHistory::setPanesAccess(std::function<MediaPanes()> read,
                                 std::function<void(const MediaPanes&)> write) {
    m_readPanes = std::move(read);
    m_writePanes = std::move(write);
    if (m_current) m_current->panes = m_readPanes();
}

std::shared_ptr<EditState> EditHistory::takeState() const {
    auto state = std::make_shared<EditState>();
    state->model = m_session.model();
    state->panes = m_readPanes();
    state->files =
        KeptProjectFiles::take(m_session.folder(), m_current ? m_current->files : nullptr);
    return state;
}

void EditHistory::restart() {
    m_stack.clear();
    m_current.reset();
    try {
        m_current = takeState();
    } catch (const OrvaneError&) {
        // Nothing to go back to; the next edit tries again.
        m_current = std::make_shared<EditState>();
        m_current->model = m_session.model();
        m_current->panes = m_readPanes();
    }
}

void EditHistory::record(const QString& text) {
    // Every edit changes the project or the panes; files alone change when a
    // view unpacks or stages what it shows, and the catalogue when the store
    // is read again, which are no steps of the user's.
    const MediaPanes panes = m_readPanes();
    if (!projectFileDiffers(m_current->model, m_session.model()) &&
        panes.musicBound == m_current->panes.musicBound &&
        panes.lyricBound == m_current->panes.lyricBound)
        return;
    std::shared_ptr<EditState> next;
    try {
        next = takeState();
    } catch (const OrvaneError& error) {
        fail(error);
        return;
    }
    std::shared_ptr<EditState> before = m_current;
    m_current = next;
    m_stack.push(new Step(*this, text, std::move(before), std::move(next)));
}

void EditHistory::amend() {
    try {
        // In place: the steps on either side share this state.
        *m_current = std::move(*takeState());
    } catch (const OrvaneError& error) {
        fail(error);
    }
}

void EditHistory::putBack(const std::shared_ptr<EditState>& state) {
    try {
        if (!state->files)
            throw OrvaneError(QStringLiteral("the project files of that state were not kept"));
        state->files->restore();
    } catch (const OrvaneError& error) {
        fail(error);
        return;
    }
    m_current = state;
    m_session.commit(state->model);
    m_writePanes(state->panes);
    emit restored();
}

void EditHistory::fail(const OrvaneError& error) {
    emit failed(UserError{error.message(), ErrorKind::Internal});
    // Not now: this may run inside the stack's own undo or redo.
    QTimer::singleShot(0, this, [this] { restart(); });
}

}  // namespace orvane
