#pragma once
// EditHistory: undo and redo of the user's edits. Every commit of the
// session replaces the whole model, so a step holds the project before and
// after: the model, the panes' bound columns (kept by the windows, not the
// model) and the project's files in the working folder (KeptProjectFiles).
// Undo and redo put all three back and commit the model, so every view
// refreshes as after any edit.
//
// The windows record each edit after it is committed and their panes are
// updated (record()); a commit that is not the user's own edit, such as an
// album build staging what it needs, is folded into the state it happened in
// (amend()). The history starts again when a project is opened (restart())
// and keeps at most `limit` steps; the oldest goes first, with the files
// only it held. GUI thread.

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <memory>

#include "audio/media_panes.h"
#include "base/error.h"
#include "base/project_model.h"

namespace orvane {

class KeptProjectFiles;
class Session;

// One state of the project that undo or redo can return to.
struct EditState {
    ProjectModel model;
    MediaPanes panes;
    std::shared_ptr<const KeptProjectFiles> files;
};

class EditHistory : public QObject {
    Q_OBJECT
   public:
    static constexpr int kDefaultLimit = 100;

    EditHistory(Session& session, int limit = kDefaultLimit, QObject* parent = nullptr);
    ~EditHistory() override;

    // The stack the windows' undo and redo commands act on.
    QUndoStack& stack() { return m_stack; }

    // Where the panes' bound columns are read from and written back to; by
    // default the history keeps its own.
    void setPanesAccess(std::function<MediaPanes()> read,
                        std::function<void(const MediaPanes&)> write);

    // Forgets every step; the project as it stands is where undo stops.
    void restart();
    // The user's edit, already committed, becomes one step named `text`
    // ("删除相片 3"). Nothing is recorded when nothing changed.
    void record(const QString& text);
    // A change that is not an edit of the user's becomes part of the
    // current state.
    void amend();

   Q_SIGNALS:
    // Undo or redo put the project back; the panes have their columns back.
    void restored();
    // The files of a state could not be kept or put back (a full or failing
    // disk); the history starts again from the project as it now stands.
    void failed(const orvane::UserError& error);

   private:
    class Step;
    // The project as it stands; throws OrvaneError when its files cannot be kept.
    std::shared_ptr<EditState> takeState() const;
    void putBack(const std::shared_ptr<EditState>& state);
    void fail(const OrvaneError& error);

    Session& m_session;
    QUndoStack m_stack;
    std::function<MediaPanes()> m_readPanes;
    std::function<void(const MediaPanes&)> m_writePanes;
    MediaPanes m_ownPanes;
    // The state the project is in: the after-state of the last step done, or
    // the start. Shared with the steps on either side of it.
    std::shared_ptr<EditState> m_current;
    bool m_restoring = false;
};

}  // namespace orvane
