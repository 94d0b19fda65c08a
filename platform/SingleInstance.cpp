#include "platform/SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace kz {

namespace {
const QByteArray kRaise("raise\n");
} // namespace

SingleInstance::SingleInstance(const QString& dir, const QString& name)
    : socketPath_(dir + "/" + name + ".socket")
{
    lock_ = std::make_unique<QLockFile>(dir + "/" + name + ".lock");
    lock_->setStaleLockTime(0); // stale only when its process is gone, however old
    acquired_ = lock_->tryLock(0);
}

SingleInstance::~SingleInstance()
{
    if (server_)
        server_->close();
}

bool SingleInstance::raiseRunning(int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kRaise);
    const bool sent = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return sent;
}

void SingleInstance::onRaise(std::function<void()> raise)
{
    if (!acquired_)
        return;
    raise_ = std::move(raise);
    if (server_)
        return;
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket file left there is a dead copy's.
    QLocalServer::removeServer(socketPath_);
    if (!server_->listen(socketPath_))
        return; // no raising then; the lock still keeps a second copy out
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
        while (QLocalSocket* peer = server_->nextPendingConnection()) {
            QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            QObject::connect(peer, &QLocalSocket::readyRead, peer, [this, peer] {
                if (peer->readAll().contains(kRaise) && raise_)
                    raise_();
            });
        }
    });
}

} // namespace kz
