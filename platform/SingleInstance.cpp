#include "platform/SingleInstance.h"

#include "platform/BoundedRead.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSaveFile>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace kz {

namespace {

const QByteArray kRaise("raise\n");

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Makes the folder and those above it that are missing, private to the user
// as a data folder should be; the error of the first that fails, else 0.
int makeFolder(const QString& dir)
{
    const QByteArray path = QFile::encodeName(QDir::cleanPath(dir));
    for (qsizetype end = 1; end <= path.size(); ++end) {
        if (end < path.size() && path[end] != '/')
            continue;
        if (::mkdir(path.left(end).constData(), 0700) != 0 && errno != EEXIST)
            return errno;
    }
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return errno;
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

// Why no file can be made in the folder, found by trying to make one.
QString whyNoFile(const QString& dir)
{
    QByteArray probe = QFile::encodeName(dir + "/.kezora-XXXXXX");
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return systemError(errno);
    ::close(fd);
    ::unlink(probe.constData());
    return QStringLiteral("the lock file could not be written");
}

} // namespace

bool PrivateFolder(const QString& dir)
{
    if (dir.isEmpty() || !QDir::isAbsolutePath(dir))
        return false;
    const QByteArray path = QFile::encodeName(dir);
    struct stat st {};
    return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
        && (st.st_mode & 077) == 0 && ::access(path.constData(), W_OK | X_OK) == 0;
}

SingleInstance::SingleInstance(const QString& lockDir, const QString& runtimeDir, const QString& name)
    : name_(name), lockDir_(QDir::cleanPath(QDir(lockDir).absolutePath())), runtimeDir_(runtimeDir)
{
    if (const int error = makeFolder(lockDir_)) {
        problem_ = systemError(error);
        return;
    }
    lock_ = std::make_unique<QLockFile>(lockDir_ + "/" + name_ + ".lock");
    lock_->setStaleLockTime(0); // stale only when its process is gone, however old
    if (lock_->tryLock(0))
        outcome_ = Outcome::Acquired;
    else if (lock_->error() == QLockFile::LockFailedError)
        outcome_ = Outcome::AnotherCopy;
    else
        problem_ = whyNoFile(lockDir_);
}

SingleInstance::~SingleInstance()
{
    if (!server_)
        return;
    // The file that names the socket goes with it, unless a later copy's.
    const QString pointer = lockDir_ + "/" + name_ + ".socket-path";
    if (ReadBounded(pointer, 4096).bytes == QFile::encodeName(socketPath_) + '\n')
        QFile::remove(pointer);
    server_->close();
    server_.reset();
}

QString SingleInstance::holder() const
{
    qint64 pid = 0;
    QString host, app;
    if (!lock_ || !lock_->getLockInfo(&pid, &host, &app))
        return {};
    return QString("pid %1 on %2").arg(pid).arg(host);
}

bool SingleInstance::raiseRunning(int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    // The running copy names its socket once its window is made; a copy
    // that has only just started may not have done so yet.
    for (;;) {
        const FileRead named = ReadBounded(lockDir_ + "/" + name_ + ".socket-path", 4096);
        const QString path = named ? QFile::decodeName(named.bytes->trimmed()) : QString();
        if (QDir::isAbsolutePath(path)) {
            QLocalSocket socket;
            socket.connectToServer(path);
            const int left = std::max<int>(1, timeoutMs - static_cast<int>(clock.elapsed()));
            if (socket.waitForConnected(left)) {
                socket.write(kRaise);
                const bool sent = socket.waitForBytesWritten(left);
                socket.disconnectFromServer();
                return sent;
            }
        }
        if (clock.elapsed() >= timeoutMs)
            return false;
        QThread::msleep(100);
    }
}

void SingleInstance::onRaise(std::function<void()> raise)
{
    if (!acquired())
        return;
    raise_ = std::move(raise);
    if (!server_)
        listen();
}

void SingleInstance::listen()
{
    // In the runtime folder under a name of this data folder's own, so that
    // copies with other data folders beside it keep theirs.
    QStringList places;
    if (PrivateFolder(runtimeDir_)) {
        const QByteArray tag = QCryptographicHash::hash(QFile::encodeName(lockDir_), QCryptographicHash::Sha1).toHex().left(16);
        places << runtimeDir_ + "/" + name_ + "-" + QString::fromLatin1(tag) + ".socket";
    }
    places << lockDir_ + "/" + name_ + ".socket";
    const QString pointer = lockDir_ + "/" + name_ + ".socket-path";
    for (const QString& path : places) {
        auto server = std::make_unique<QLocalServer>();
        server->setSocketOptions(QLocalServer::UserAccessOption);
        // We hold the lock, so a socket file left there is a dead copy's.
        QLocalServer::removeServer(path);
        if (!server->listen(path))
            continue; // a name too long for a socket, a folder that takes none
        QSaveFile named(pointer);
        if (!named.open(QIODevice::WriteOnly) || named.write(QFile::encodeName(path) + '\n') < 0 || !named.commit())
            return; // nobody could find it; the lock still keeps a second copy out
        server_ = std::move(server);
        socketPath_ = path;
        QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] { accept(); });
        return;
    }
    QFile::remove(pointer); // no socket: a name left from before must not lead anywhere
}

void SingleInstance::accept()
{
    while (QLocalSocket* peer = server_->nextPendingConnection()) {
        if (peers_ >= kMaxPeers) {
            peer->abort();
            peer->deleteLater();
            continue;
        }
        ++peers_;
        QObject::connect(peer, &QObject::destroyed, server_.get(), [this] { --peers_; });
        // A peer says "raise" at once or not at all.
        peer->setReadBufferSize(kRaise.size());
        QTimer::singleShot(peerTimeoutMs, peer, [peer] {
            peer->abort();
            peer->deleteLater();
        });
        QObject::connect(peer, &QLocalSocket::readyRead, peer, [this, peer] { heard(peer); });
        QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    }
}

void SingleInstance::heard(QLocalSocket* peer)
{
    if (peer->bytesAvailable() < kRaise.size())
        return; // the rest may follow; the timer ends a peer that never sends it
    const bool asked = peer->read(kRaise.size()) == kRaise;
    peer->abort();
    peer->deleteLater();
    // However often it is asked, the window takes the focus at most once a second.
    if (!asked || !raise_ || (lastRaise_.isValid() && lastRaise_.elapsed() < raiseIntervalMs))
        return;
    lastRaise_.start();
    raise_();
}

} // namespace kz
