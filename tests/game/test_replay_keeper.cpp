// The routines kept in the data folder: the best is never replaced by a
// worse one, a best file that cannot be read is kept aside under a name of
// its own before anything takes its place, and a kept routine is dated by
// the platform's clock.
#include "game/ReplayKeeper.h"
#include "support/Files.h"
#include "support/TestWorld.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace kz;

namespace {

struct Keeper : ::testing::Test {
    test::TestWorld w;
    QTemporaryDir dir;
    void SetUp() override { w.platform.dataDir = dir.path(); }
    QString file(const QString& name) const { return dir.filePath(name); }
    // A practice routine at match 3's pace with 小技 `small` (評価 rises with it).
    void keep(int small)
    {
        w.s.MATCH_NO = 3;
        w.s.FRAME_WAIT = 45;
        w.s.SMALL_TECH = static_cast<std::int16_t>(small);
        Tape tape;
        tape.yields = 10;
        tape.presses = {{4, {{true, 1}}}};
        KeepRoutine(tape, true);
        FlushKeptRoutines();
    }
    QByteArray bestOf(int small) const
    {
        Routine r;
        r.name = "A選手";
        r.seat = Routine::kPractice;
        r.match = 3;
        r.frameWait = 45;
        r.date = "2026-04-01 10:00";
        r.smallTech = small;
        r.yields = 10;
        return EncodeReplay(r);
    }
};

// Reading fails as with an I/O error; moving aside may fail too.
struct TroubledStore : FileStore {
    bool unreadableBest = false;
    bool moveFails = false;
    bool writeFails = false;
    FileRead read(const QString& path, qint64 limit) override
    {
        if (unreadableBest && path.endsWith("/replay-best.txt"))
            return {{}, ReadFailure::Unreadable};
        return FileStore::read(path, limit);
    }
    bool write(const QString& path, const QByteArray& bytes) override
    {
        return !writeFails && FileStore::write(path, bytes);
    }
    MoveAside moveAside(const QString& from, const QString& to) override
    {
        return moveFails ? MoveAside::Failed : FileStore::moveAside(from, to);
    }
};

} // namespace

TEST_F(Keeper, ABestFileThatCannotBeReadIsKeptAsideUnderANameOfItsOwn)
{
    const QByteArray newer = "kezora replay 2\nname A\n";
    const QByteArray edited = QByteArray(bestOf(9)).replace("points 9", "points 99");
    const QByteArray offPace = QByteArray(bestOf(9)).replace("wait 45", "wait 50");
    const QByteArray tooLarge = bestOf(9) + QByteArray(kMaxReplayBytes, '\n');
    const struct {
        const char* what;
        std::function<void(const QString&)> put;
        QByteArray bytes; // what must be found aside (empty: not a regular file)
    } cases[] = {
        {"a newer format", [&](const QString& p) { test::writeAll(p, newer); }, newer},
        {"a hand edit", [&](const QString& p) { test::writeAll(p, edited); }, edited},
        {"another pace than its match's", [&](const QString& p) { test::writeAll(p, offPace); }, offPace},
        {"too large", [&](const QString& p) { test::writeAll(p, tooLarge); }, tooLarge},
        {"a FIFO", [](const QString& p) { ::mkfifo(QFile::encodeName(p).constData(), 0600); }, {}},
        {"a folder", [](const QString& p) { QDir().mkpath(p + "/inside"); }, {}},
    };
    int aside = 0;
    for (const auto& c : cases) {
        QFile::remove(file("replay-best.txt"));
        c.put(file("replay-best.txt"));
        keep(1); // a poor routine, after a best that cannot be read
        ++aside;
        const QString kept = file(QString("replay-best.unreadable-%1.txt").arg(aside));
        if (c.bytes.isEmpty())
            EXPECT_TRUE(QFileInfo(kept).exists() && !QFileInfo(kept).isFile()) << c.what;
        else
            EXPECT_EQ(test::readAll(kept), c.bytes) << c.what;
        EXPECT_EQ(test::readAll(file("replay-best.txt")), test::readAll(file("replay-practice.txt"))) << c.what;
    }
    // Every one kept: none set aside over another.
    EXPECT_EQ(QDir(dir.path()).entryList({"replay-best.unreadable-*"}, QDir::AllEntries | QDir::System).size(), aside);
}

TEST_F(Keeper, TheBestStaysWhenItCannotBeReadOrMovedOrTheNewOneWritten)
{
    TroubledStore store;
    w.platform.files = &store;
    test::writeAll(file("replay-best.txt"), bestOf(5));
    // An I/O error is no reason to write over the file.
    store.unreadableBest = true;
    store.moveFails = true;
    keep(1);
    EXPECT_EQ(test::readAll(file("replay-best.txt")), bestOf(5));
    // Unreadable and moved aside: now the new one may take its place.
    store.moveFails = false;
    keep(1);
    EXPECT_EQ(test::readAll(file("replay-best.unreadable-1.txt")), bestOf(5));
    EXPECT_EQ(test::readAll(file("replay-best.txt")), test::readAll(file("replay-practice.txt")));
    // A better routine whose write fails leaves the best as it was; a worse
    // one never replaces it.
    store.unreadableBest = false;
    test::writeAll(file("replay-best.txt"), bestOf(5));
    store.writeFails = true;
    keep(9);
    EXPECT_EQ(test::readAll(file("replay-best.txt")), bestOf(5));
    store.writeFails = false;
    keep(2);
    EXPECT_EQ(test::readAll(file("replay-best.txt")), bestOf(5));
    keep(9);
    EXPECT_NE(test::readAll(file("replay-best.txt")), bestOf(5));
}

TEST_F(Keeper, ARoutineIsDatedByThePlatformsClock)
{
    w.clock.setWallClock(QDateTime(QDate(2031, 2, 3), QTime(4, 5)));
    w.clock.advanceTo(w.clock.now() + 90 * 1000);
    keep(3);
    const std::vector<KeptReplay> kept = KeptReplays();
    ASSERT_FALSE(kept.empty());
    ASSERT_TRUE(kept[0].routine);
    EXPECT_EQ(kept[0].routine->date, "2031-02-03 04:06");
}
