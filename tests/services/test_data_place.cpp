// Where the records file lives and where the game's own files are found:
// per user, portable beside the program, an old file beside the program
// migrated once.
#include "game/Settings.h"
#include "services/DataPaths.h"
#include "services/RecordsFile.h"
#include "support/Files.h"
#include "support/TestWorld.h"
#include "world/GameState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace kz;

namespace {

// Seven CR LF lines in the layout LoadSettings reads: a first line, an empty line, a number with a
// leading space, then four names; the migration test below relies on it reading as RECORD 600 with
// OldA as the first name.
const QByteArray kOld("Old\r\n\r\n 600\r\nOldA\r\nOldB\r\nOldC\r\nOldD\r\n");

} // namespace

// The three calls use the same program folder and differ only in whether Kez.ini lies there and
// whether a user folder is given, so each check isolates one input to ResolveDataLocation.
TEST(DataPlace, ChosenFromWhatLiesBesideTheProgram)
{
    QTemporaryDir tmp;
    const QString program = tmp.path() + "/bin", user = tmp.path() + "/data/kezora";
    QDir().mkpath(program);

    // Nothing beside the program: the user's own folder, nothing to migrate.
    DataLocation where = ResolveDataLocation(program, user);
    EXPECT_EQ(where.dataDir, user);
    EXPECT_TRUE(where.migrateFrom.isEmpty());
    EXPECT_FALSE(where.portable);

    // A writable folder that holds Kez.ini: a portable copy keeps using it.
    test::writeAll(program + "/Kez.ini", kOld);
    where = ResolveDataLocation(program, user);
    // The Kez.ini just written sits in a folder the test can write, which is what makes this a
    // portable copy rather than a file to migrate.
    EXPECT_EQ(where.dataDir, program);
    EXPECT_TRUE(where.portable);

    // No user folder at all: the program's folder, as before.
    QFile::remove(program + "/Kez.ini");
    where = ResolveDataLocation(program, QString());
    // The program folder is chosen here even with no Kez.ini in it, because the user folder passed
    // is empty.
    EXPECT_EQ(where.dataDir, program);
    EXPECT_TRUE(where.migrateFrom.isEmpty());
}

TEST(DataPlace, AnOldFileInAFolderThePlayerCannotWriteIsMigrated)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root can write every folder (e2e_installed runs this as an ordinary user)";
    QTemporaryDir tmp;
    const QString program = tmp.path() + "/bin", user = tmp.path() + "/data/kezora";
    test::writeAll(program + "/Kez.ini", kOld);
    // Read and execute only for the owner: the same old file in a folder the player cannot write
    // is migrated rather than used in place.
    QFile(program).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const DataLocation where = ResolveDataLocation(program, user);
    // Write permission comes back before any check, so the temporary folder and the file inside it
    // can still be removed when the test ends.
    QFile(program).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(where.dataDir, user);
    EXPECT_EQ(where.migrateFrom, program + "/Kez.ini");
    EXPECT_FALSE(where.portable);
}

TEST(DataPlace, TheInstalledDataFolderIsPreferredToTheProgramsOwn)
{
    QTemporaryDir tmp;
    const QString bin = tmp.path() + "/usr/bin";
    QDir().mkpath(bin);
    EXPECT_EQ(FindAssetDir(bin), bin); // a build tree
    test::writeAll(tmp.path() + "/usr/share/kezora/KEZ_W0.wav", "RIFF");
    // A KEZ_ file in usr/share/kezora beside usr/bin is enough to move the choice there; the
    // result is compared as a cleaned path.
    EXPECT_EQ(FindAssetDir(bin), QDir::cleanPath(tmp.path() + "/usr/share/kezora"));
}

// Each test gets a fresh temporary tree; place points a world at the same three paths
// ResolveDataLocation gave for the unwritable-folder case, so LoadSettings and SaveSettings see a
// pending migration.
struct Migration : ::testing::Test {
    QTemporaryDir tmp;
    QString program() const { return tmp.path() + "/bin"; }
    QString user() const { return tmp.path() + "/data/kezora"; }
    void place(test::TestWorld& w)
    {
        w.platform.appDir = program();
        w.platform.dataDir = user();
        w.platform.migrateFrom = program() + "/Kez.ini";
    }
};

TEST_F(Migration, AnOldFileIsReadOnceAndCopiedNeverWritten)
{
    test::writeAll(program() + "/Kez.ini", kOld);
    {
        test::TestWorld w;
        place(w);
        LoadSettings();
        EXPECT_TRUE(w.dialogs.asked.empty()) << "no question when the old file is good";
        EXPECT_EQ(w.s.RECORD, 600);
        EXPECT_EQ(w.s.PL_NAME[0], "OldA");
        // The copy is byte for byte the old file, made on load and before any save.
        EXPECT_EQ(test::readAll(user() + "/Kez.ini"), kOld);
        w.s.RECORD = 700;
        SaveSettings();
    }
    // The save of 700 went to the user's copy; the old file kept its bytes.
    EXPECT_EQ(test::readAll(program() + "/Kez.ini"), kOld);
    // Later starts read the user's copy; the old one no longer counts.
    test::writeAll(program() + "/Kez.ini", "Other\r\n\r\n 1\r\nX\r\nX\r\nX\r\nX\r\n");
    // Same paths, migrateFrom still set: the 700 read below shows the user's copy wins once it
    // exists.
    test::TestWorld again;
    place(again);
    LoadSettings();
    EXPECT_EQ(again.s.RECORD, 700);
    EXPECT_EQ(again.s.PL_NAME[0], "OldA");
}

TEST_F(Migration, ADamagedOldFileIsLeftAloneAndTheQuestionAsked)
{
    test::writeAll(program() + "/Kez.ini", "Old\r\n\r\nnot a number\r\n");
    test::TestWorld w;
    place(w);
    // Answering yes to the one question lets LoadSettings create the user's Kez.ini; the old
    // damaged file stays as it was.
    w.dialogs.answers = {"yes"};
    LoadSettings();
    ASSERT_EQ(w.dialogs.asked.size(), 1u);
    EXPECT_EQ(w.dialogs.asked[0].title, "初期データーの作成");
    EXPECT_EQ(test::readAll(program() + "/Kez.ini"), "Old\r\n\r\nnot a number\r\n");
    EXPECT_TRUE(QFile::exists(user() + "/Kez.ini")) << "the user's folder is made when first needed";
}
