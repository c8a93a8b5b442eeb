#pragma once
// Files handed to a second start of the windows go to the copy already
// running, as a double-clicked project or photo should: the running copy
// listens on a local socket beside its single-instance lock, and a second
// start sends it its files (one absolute path per line) and ends. GUI
// thread.

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

namespace orvane {

// The socket of the copy that holds the lock at `lockPath`.
QString runningCopySocket(const QString& lockPath);

// Sends `files` to the running copy; false when none answers in time.
bool sendToRunningCopy(const QString& socket, const QStringList& files);

// Listens for the files of later starts.
class RunningCopyServer : public QObject {
    Q_OBJECT
   public:
    explicit RunningCopyServer(const QString& socket, QObject* parent = nullptr);

   Q_SIGNALS:
    void filesReceived(const QStringList& files);

   private:
    QLocalServer* m_server;
};

}  // namespace orvane
