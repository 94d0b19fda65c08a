// Every input that ever broke the records-file, replay-file, ten-best or
// statistics reader, replayed (the fuzzers keep them in fuzz-regressions/,
// replay-regressions/, highscore-regressions/ and statistics-regressions/),
// plus the seed corpora the fuzzers start from.
#include "RecordsProperty.h"
#include "ReplayProperty.h"
#include "SettingsProperty.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Feeds every file directly in path to check, without entering subfolders; check passes a file by
// returning an empty string, and anything else is its message, shown beside the file name. An
// empty folder passes without any check.
void replayFolder(const QString& path, std::string (*check)(const QByteArray&) = kz::fuzz::CheckSettingsBytes)
{
    const QDir dir(path);
    for (const QString& name : dir.entryList(QDir::Files)) {
        QFile f(dir.filePath(name));
        // A failed open ends this helper at once, so later files in the listing go unchecked.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(check(f.readAll()), "") << name.toStdString();
    }
}

} // namespace

TEST(SettingsReader, InputsThatOnceBrokeItStayFixed)
{
    replayFolder(KEZORA_FUZZ_REGRESSIONS);
}

TEST(SettingsReader, TheSeedFilesHold)
{
    QTemporaryDir dir;
    // The seed script writes its corpus into the temporary folder and must exit with status 0.
    ASSERT_EQ(QProcess::execute("python3", {KEZORA_FUZZ_SEEDS, dir.path()}), 0);
    // More than ten files are required, so a script that writes only a few fails here before any
    // replay.
    ASSERT_GT(QDir(dir.path()).entryList(QDir::Files).size(), 10);
    replayFolder(dir.path());
}

TEST(ReplayReader, InputsThatOnceBrokeItStayFixed)
{
    replayFolder(KEZORA_REPLAY_REGRESSIONS, kz::fuzz::CheckReplayBytes);
}

TEST(ReplayReader, TheSeedFilesHold)
{
    QTemporaryDir dir;
    ASSERT_EQ(QProcess::execute("python3", {KEZORA_REPLAY_SEEDS, dir.path()}), 0);
    ASSERT_GT(QDir(dir.path()).entryList(QDir::Files).size(), 10);
    replayFolder(dir.path(), kz::fuzz::CheckReplayBytes);
}

TEST(RecordsReaders, InputsThatOnceBrokeThemStayFixed)
{
    // Each reader has its own folder, and both are checked in one test.
    replayFolder(KEZORA_HIGHSCORE_REGRESSIONS, kz::fuzz::CheckHighScoreBytes);
    replayFolder(KEZORA_STATISTICS_REGRESSIONS, kz::fuzz::CheckStatisticsBytes);
}

TEST(RecordsReaders, TheSeedFilesHold)
{
    using Check = std::string (*)(const QByteArray&);
    const std::pair<QString, Check> readers[] = {{"highscores", kz::fuzz::CheckHighScoreBytes},
                                                 {"statistics", kz::fuzz::CheckStatisticsBytes}};
    for (const auto& [kind, check] : readers) {
        QTemporaryDir dir;
        // One script serves both readers and picks its corpus by the kind argument.
        ASSERT_EQ(QProcess::execute("python3", {KEZORA_RECORD_SEEDS, kind, dir.path()}), 0);
        ASSERT_GT(QDir(dir.path()).entryList(QDir::Files).size(), 10);
        replayFolder(dir.path(), check);
    }
}
