// One copy per data folder: a second start is told apart from a lock that
// cannot be made, finds the running copy through the file beside the lock
// whatever its runtime folder, and the running copy's socket serves only a
// few peers at a time, drops silent ones and raises the window at most once
// a second.
#include "platform/SingleInstance.h"
#include "support/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace kz;

namespace {

void handleEventsFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

TEST(SingleInstance, AnotherCopyIsToldApartFromALockThatCannotBeMade)
{
    QTemporaryDir dir;
    const QString data = dir.filePath("data/kezora"); // made when missing
    SingleInstance first(data, {});
    EXPECT_EQ(first.outcome(), SingleInstance::Outcome::Acquired);
    EXPECT_TRUE(QFile::exists(data + "/kezora.lock"));
    SingleInstance second(data, {});
    EXPECT_EQ(second.outcome(), SingleInstance::Outcome::AnotherCopy);
    EXPECT_TRUE(second.holder().startsWith(QString("pid %1 on ").arg(::getpid()))) << second.holder().toStdString();

    // A data folder that cannot be made: under a plain file.
    test::writeAll(dir.filePath("plain"), "x");
    SingleInstance under(dir.filePath("plain/data"), {});
    EXPECT_EQ(under.outcome(), SingleInstance::Outcome::CannotLock);
    EXPECT_EQ(under.lockDir(), dir.filePath("plain/data"));
    EXPECT_EQ(under.problem(), "Not a directory");
    if (::geteuid() != 0) { // root writes anywhere
        const QString closed = dir.filePath("closed");
        QDir().mkpath(closed);
        QFile::setPermissions(closed, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        SingleInstance readOnly(closed, {});
        EXPECT_EQ(readOnly.outcome(), SingleInstance::Outcome::CannotLock);
        EXPECT_EQ(readOnly.problem(), "Permission denied");
        QFile::setPermissions(closed, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

TEST(SingleInstance, ASecondStartWithAnotherRuntimeFolderRaisesTheFirst)
{
    QTemporaryDir dir;
    const QString data = dir.filePath("data"), mine = dir.filePath("run1"), theirs = dir.filePath("run2"),
                  open = dir.filePath("open");
    for (const QString& d : {mine, theirs, open})
        QDir().mkpath(d);
    QFile::setPermissions(mine, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(theirs, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(PrivateFolder(mine));
    EXPECT_FALSE(PrivateFolder(open)) << "open to others";
    EXPECT_FALSE(PrivateFolder("relative/run"));
    EXPECT_FALSE(PrivateFolder({}));

    int raised = 0;
    {
        auto first = std::make_unique<SingleInstance>(data, mine);
        first->onRaise([&raised] { ++raised; });
        EXPECT_TRUE(first->socketPath().startsWith(mine + "/kezora-")) << first->socketPath().toStdString();
        for (const QString& runtime : {theirs, open, QString()}) {
            SingleInstance second(data, runtime);
            ASSERT_EQ(second.outcome(), SingleInstance::Outcome::AnotherCopy);
            EXPECT_TRUE(second.raiseRunning(2000));
        }
        handleEventsFor(300);
        EXPECT_EQ(raised, 1) << "three asks within a second raise once";
        EXPECT_TRUE(QDir(theirs).isEmpty() && QDir(open).isEmpty());
    }
    // Ended, the copy takes its socket and the file naming it along.
    EXPECT_TRUE(QDir(mine).isEmpty());
    EXPECT_FALSE(QFile::exists(data + "/kezora.socket-path"));
    EXPECT_FALSE(QFile::exists(data + "/kezora.lock"));

    // A runtime folder open to others is passed over: the socket goes beside the lock.
    SingleInstance beside(data, open);
    beside.onRaise([] {});
    EXPECT_EQ(beside.socketPath(), data + "/kezora.socket");
}

TEST(SingleInstance, TheSocketServesAFewPeersAndDropsSilentOnes)
{
    QTemporaryDir dir;
    SingleInstance running(dir.filePath("data"), {});
    running.peerTimeoutMs = 300;
    int raised = 0;
    running.onRaise([&raised] { ++raised; });
    // A crowd that says nothing.
    std::vector<std::unique_ptr<QLocalSocket>> crowd;
    for (int i = 0; i < 10; ++i) {
        crowd.push_back(std::make_unique<QLocalSocket>());
        crowd.back()->connectToServer(running.socketPath());
        ASSERT_TRUE(crowd.back()->waitForConnected(1000));
    }
    handleEventsFor(100);
    int open = 0;
    for (auto& s : crowd)
        open += s->state() == QLocalSocket::ConnectedState;
    EXPECT_EQ(open, SingleInstance::kMaxPeers) << "the rest are turned away at once";
    handleEventsFor(500);
    for (auto& s : crowd)
        EXPECT_EQ(s->state(), QLocalSocket::UnconnectedState) << "silent for longer than allowed";
    // Nonsense, then a flood of real asks: one raise.
    QLocalSocket rude;
    rude.connectToServer(running.socketPath());
    ASSERT_TRUE(rude.waitForConnected(1000));
    rude.write(QByteArray(100000, 'x'));
    rude.flush();
    handleEventsFor(100);
    EXPECT_EQ(raised, 0);
    SingleInstance asking(dir.filePath("data"), {});
    for (int i = 0; i < 30; ++i) {
        asking.raiseRunning(1000);
        handleEventsFor(5);
    }
    handleEventsFor(100);
    EXPECT_EQ(raised, 1);
    // A second later, the window may be raised again.
    running.raiseIntervalMs = 0;
    ASSERT_TRUE(asking.raiseRunning(1000));
    handleEventsFor(100);
    EXPECT_EQ(raised, 2);
}
