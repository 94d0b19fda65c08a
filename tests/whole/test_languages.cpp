// The same games in Japanese and in English: everything but the words is
// the same, line for line (times, draws, sounds, scores, ranks), and the
// English game shows no Japanese but the players' own names.

#include "sim/Simulation.h"
#include "sim/Script.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kz;

namespace {

QString scriptText(const char* name)
{
    QFile f(QString(KEZORA_TRANSCRIPTS) + "/" + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(f.readAll());
}

// What a line says beyond its words: for lines that carry text, the
// fields that place it (which message line, which list row and whether it
// is marked, which seat and its colour); every other line whole.
QString structure(const QString& line)
{
    const QStringList w = line.split(' ');
    const QString kind = w.value(1);
    if (kind == "message")
        return w.mid(0, 3).join(' ');
    if (kind == "list")
        return w.mid(0, 5).join(' ');
    if (kind == "label")
        return w.mid(0, 3).join(' ') + " " + w.last();
    if (kind == "feedback" || kind == "note" || kind == "record" || kind == "menu" || kind == "dialog")
        return w.mid(0, 2).join(' ');
    return line;
}

const QRegularExpression kJapanese(QStringLiteral("[\\x{3040}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF61}-\\x{FF9F}]"));

} // namespace

TEST(Languages, TheSameGamesInJapaneseAndEnglishDifferOnlyInWords)
{
    // One to four players, practice, a replay of a tournament's routine and
    // one chosen from the list, the records' dialogs.
    for (const char* name : {"01-one-player-autoplay.sim", "04-four-players-all.sim", "19-four-players-mixed.sim",
                             "05-practice.sim", "07-replay-after-match.sim", "17-practice-replay-list.sim",
                             "09-menus.sim", "21-records.sim"}) {
        SCOPED_TRACE(name);
        // The players' names given, so that both games have the same (a new
        // records file's names are in the language in use).
        const QString script = "name 0 Ann\nname 1 Bea\nname 2 Cy\nname 3 Dot\n" + scriptText(name);
        // Each game its own fresh data folder where the script keeps its files.
        QTemporaryDir jaData, enData;
        const auto ja = sim::RunSimulation(sim::ParseScript(QString(script).replace("DATADIR", jaData.path())));
        const auto en = sim::RunSimulation(sim::ParseScript("language en\n" + QString(script).replace("DATADIR", enData.path())));
        ASSERT_EQ(ja.transcript.size(), en.transcript.size());
        int worded = 0;
        for (int i = 0; i < ja.transcript.size(); ++i) {
            const QString& j = ja.transcript[i];
            const QString& e = en.transcript[i];
            ASSERT_EQ(structure(j), structure(e)) << j.toStdString() << "\n" << e.toStdString();
            worded += j != e ? 1 : 0;
        }
        EXPECT_GT(worded, 0) << "the English game said nothing differently";

        // The players' own names are the only Japanese the English game shows.
        QStringList names;
        for (const QString& l : script.split('\n'))
            if (l.startsWith("name "))
                names << l.section(' ', 2);
        for (const QString& l : en.transcript) {
            const QString kind = l.section(' ', 1, 1);
            if (kind != "message" && kind != "feedback" && kind != "note" && kind != "list" && kind != "menu"
                && kind != "record" && kind != "dialog")
                continue;
            // A name, or what a list had room for of it.
            QString said = l;
            for (const QString& n : names)
                for (qsizetype k = n.size(); k >= 3; --k)
                    said.remove(n.left(k));
            EXPECT_FALSE(said.contains(kJapanese)) << l.toStdString();
        }
    }
}

TEST(Languages, SwitchingMidTournamentChangesNothingButWords)
{
    // The same tournament, once with the language switched twice while it runs.
    const QString script = "answer yes\nplayers 2\nautoplay all until 3\nstart\nend 400000\n";
    const auto plain = sim::RunSimulation(sim::ParseScript(script));
    const auto switched = sim::RunSimulation(
        sim::ParseScript(script + "at 90000 menu language en\nat 250000 menu language ja\n"));
    QStringList kept;
    for (const QString& l : switched.transcript) {
        const QStringList w = l.split(' ');
        if (w.value(1) != "language" && !(w.value(1) == "choose" && w.value(2) == "language"))
            kept << l;
    }
    EXPECT_EQ(switched.transcript.size() - kept.size(), 4); // two choices, each said once
    ASSERT_EQ(kept.size(), plain.transcript.size());
    bool english = false;
    for (int i = 0; i < kept.size(); ++i) {
        ASSERT_EQ(structure(kept[i]), structure(plain.transcript[i])) << kept[i].toStdString();
        english = english || (kept[i] != plain.transcript[i] && kept[i].contains("Qualifier"));
    }
    EXPECT_TRUE(english) << "the upper line never spoke English";
}
