#include "app/running_copy.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace orvane {
namespace {

constexpr int kTimeoutMs = 3000;

}  // namespace

QString runningCopySocket(const QString& lockPath) { return lockPath + QStringLiteral(".files"); }

bool sendToRunningCopy(const QString& socket, const QStringList& files) {
    QLocalSocket client;
    client.connectToServer(socket);
    if (!client.waitForConnected(kTimeoutMs)) return false;
    client.write(files.join(u'\n').toUtf8() + '\n');
    client.disconnectFromServer();
    return client.state() == QLocalSocket::UnconnectedState ||
           client.waitForDisconnected(kTimeoutMs);
}

RunningCopyServer::RunningCopyServer(const QString& socket, QObject* parent)
    : QObject(parent), m_server(new QLocalServer(this)) {
    // A copy that crashed leaves its socket file; the lock is ours now.
    QLocalServer::removeServer(socket);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->listen(socket);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* client = m_server->nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            connect(client, &QLocalSocket::readyRead, client,
                    [client, buffer] { *buffer += client->readAll(); });
            connect(client, &QLocalSocket::disconnected, this, [this, client, buffer] {
                *buffer += client->readAll();
                client->deleteLater();
                const QStringList files =
                    QString::fromUtf8(*buffer).split(u'\n', Qt::SkipEmptyParts);
                if (!files.isEmpty()) Q_EMIT filesReceived(files);
            });
        }
    });
}

}  // namespace orvane
