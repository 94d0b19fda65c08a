// Ended by a signal (a logout's SIGTERM, SIGHUP, Ctrl+C), the game ends as
// 終了 does: a record raised in the tournament under way is in the records
// file. Before the game runs, a signal ends the start and writes nothing.
#include "Monkey.h"

#include "services/RecordsFile.h"
#include "shell/EndBySignal.h"
#include "support/Files.h"
#include "world/GameState.h"
#include "world/World.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

using namespace kz;

TEST(EndBySignal, ATournamentEndedBySignalKeepsItsRecord)
{
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        QTemporaryDir app;
        test::writeAll(app.filePath("Kez.ini"), "Morel\r\n\r\n 1\r\nA\r\nB\r\nC\r\nD\r\n");
        EndBySignal ending;
        ending.gameRunning();
        bool sent = false;
        const auto out = monkey::RunChecked(
            QString("appdir %1\nplayers 2\nautoplay all\nstart\n").arg(app.path()), [&](const QString&) {
                // Once the first ranking has raised the record, mid-tournament.
                if (!sent && state().MATCH_NO >= 1 && state().RECORD > 1) {
                    sent = true;
                    std::raise(signal);
                }
            });
        ASSERT_TRUE(sent) << signal;
        EXPECT_TRUE(out.outcome.quit) << signal;
        EXPECT_TRUE(out.faults.isEmpty()) << out.faults.join("; ").toStdString();
        const QStringList& t = out.outcome.transcript;
        const qsizetype quitAt = t.indexOf(QRegularExpression("^\\d+ quit$"));
        ASSERT_GE(quitAt, 0) << signal;
        EXPECT_TRUE(t.mid(quitAt + 1).filter(QRegularExpression("^\\d+ (draw|sound|move) ")).isEmpty()) << signal;
        const SettingsValues saved = ParseSettings(test::readAll(app.filePath("Kez.ini")));
        ASSERT_TRUE(saved.complete && saved.record) << signal;
        EXPECT_GT(*saved.record, 1) << signal;
        EXPECT_TRUE(t.contains("state RECORD " + QString::number(*saved.record, 'g', 15))) << signal;
    }
}

TEST(EndBySignal, BeforeTheGameRunsASignalOnlyEndsTheStart)
{
    EndBySignal ending;
    std::raise(SIGTERM);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ending.endedDuringStart());
}
