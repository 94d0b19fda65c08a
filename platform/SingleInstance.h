#pragma once
// One copy of the game per data folder: the records and the routines kept
// there have one writer. The lock lies in the data folder itself, so every
// start that would write those files meets it, whatever its environment (a
// desktop session and an ssh login have different runtime folders). It names
// the process that holds it, so a lock left by a copy that was killed does
// not block the next.
//
// The running copy listens on a local socket, in the runtime folder when that
// is the user's own and private, else in the data folder; a file beside the
// lock names it, so a second start with another runtime folder still finds
// it. A second start asks the running copy to come to the front, then ends.

#include <QElapsedTimer>
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace kz {

// A folder owned by this user that nobody else may enter (mode 0700 or
// stricter): a place for a socket.
bool PrivateFolder(const QString& dir);

class SingleInstance {
public:
    enum class Outcome {
        Acquired,    // this copy holds the lock
        AnotherCopy, // a running copy holds it
        CannotLock,  // the lock could not be made: problem() says why
    };

    // lockDir: the data folder (made when missing). runtimeDir: where the
    // socket should go, used only when it is a private folder.
    SingleInstance(const QString& lockDir, const QString& runtimeDir, const QString& name = "kezora");
    ~SingleInstance();
    Outcome outcome() const { return outcome_; }
    bool acquired() const { return outcome_ == Outcome::Acquired; }
    QString lockDir() const { return lockDir_; }
    // Why the lock could not be made, as the system says it.
    QString problem() const { return problem_; }

    // In a second copy: asks the running one to show itself. False when it
    // could not be reached within the time.
    bool raiseRunning(int timeoutMs = 2000) const;
    // The process and host that hold the lock, for a message.
    QString holder() const;

    // In the running copy: what to do when a second start asks. The socket
    // is opened on the first call.
    void onRaise(std::function<void()> raise);
    // Where the socket is; empty when there is none.
    QString socketPath() const { return socketPath_; }

    // At most this many connections are served at a time; each has this long
    // to say what it wants; the window is raised at most once in this time.
    static constexpr int kMaxPeers = 4;
    int peerTimeoutMs = 1000;
    int raiseIntervalMs = 1000;

private:
    void listen();
    void accept();
    void heard(QLocalSocket* peer);

    QString name_, lockDir_, runtimeDir_, socketPath_, problem_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
    std::function<void()> raise_;
    Outcome outcome_ = Outcome::CannotLock;
    int peers_ = 0;
    QElapsedTimer lastRaise_;
};

} // namespace kz
