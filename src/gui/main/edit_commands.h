#pragma once
// The undo and redo commands of the title bar: "撤销" (Ctrl+Z) and "重做"
// (Ctrl+Shift+Z, Ctrl+Y) act on the session's edit history. They are greyed
// out when there is nothing to take back or do again, and their hints name
// the step ("撤销：删除相片 3"). The history reads and writes the panes'
// bound columns through the browser; after a step every pane shows the
// project as it was put back. GUI thread.

#include <QObject>

namespace orvane {

class EditHistory;
class Session;
class WindowSet;

class EditCommands : public QObject {
    Q_OBJECT
   public:
    EditCommands(Session& session, WindowSet& windows, QObject* parent = nullptr);

   private:
    void refreshActions();

    EditHistory& m_history;
    WindowSet& m_windows;
};

}  // namespace orvane
