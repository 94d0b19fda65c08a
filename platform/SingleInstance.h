#pragma once
// Only one copy of the game runs per user. The lock names the process that
// holds it, so a lock left by a copy that was killed does not block the next.
// The running copy listens on a local socket beside the lock; a second start
// asks it to come to the front, then ends.

#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;

namespace kz {

class SingleInstance {
public:
    // dir is this user's own folder (the runtime folder), so that other
    // users' copies never meet this one.
    explicit SingleInstance(const QString& dir, const QString& name = "kezora");
    ~SingleInstance();
    // False when another running copy holds the lock.
    bool acquired() const { return acquired_; }
    // In a second copy: asks the running one to show itself. False when it
    // could not be reached.
    bool raiseRunning(int timeoutMs = 2000) const;
    // In the running copy: what to do when a second start asks.
    void onRaise(std::function<void()> raise);

private:
    QString socketPath_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
    std::function<void()> raise_;
    bool acquired_ = false;
};

} // namespace kz
