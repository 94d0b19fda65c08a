#include "game/RecordBook.h"

#include "game/ReplayKeeper.h"
#include "platform/Platform.h"
#include "world/GameState.h"
#include "world/Phrase.h"
#include "world/World.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace kz {

namespace {

// One of the two files and what the game knows of it this run.
struct Book {
    QString file;
    bool pending = false; // changed since written
    bool useFile = true;  // false: a file that could not be set aside stays as it is
};

Book gHigh{"highscores.txt"}, gStats{"statistics.txt"};
std::vector<HighScore> gHighTable;
std::vector<PlayerStats> gStatsTable;
bool gLoaded = false;
bool gFlushQueued = false;

// Files only where the game has a data folder of its own and may save.
bool usesFiles()
{
    return !sys().dataDir.isEmpty() && state().NO_SAVE == 0;
}

QString pathOf(const QString& name)
{
    return sys().dataPath(name);
}

// name.txt → name.damaged.txt, or name.damaged-2.txt and on when taken.
bool setAside(const QString& file, QString* asName)
{
    const QString stem = file.chopped(4);
    for (int n = 1; n <= 99; ++n) {
        const QString to = stem + (n == 1 ? QString(".damaged.txt") : QString(".damaged-%1.txt").arg(n));
        switch (sys().files->moveAside(pathOf(file), pathOf(to))) {
        case MoveAside::Taken: continue;
        case MoveAside::Failed: return false;
        case MoveAside::Moved: *asName = to; return true;
        }
    }
    return false;
}

// Reads one file; returns what is wrong with it (empty: it was read, or there is none).
template <typename Read>
QString load(Book& book, qsizetype limit, Read read)
{
    const FileRead file = sys().files->read(pathOf(book.file), limit);
    if (file.failure == ReadFailure::Missing)
        return {};
    const QString problem = file ? read(*file.bytes) : ReadProblemText(file.failure);
    if (problem.isEmpty())
        return {};
    QString aside;
    if (setAside(book.file, &aside))
        //: A damaged file (%1), what is wrong with it (%2) and the name it was set aside under (%3).
        return Phrase::translate("File", "%1：%2\n→ %3 として残しました").arg(book.file).arg(problem).arg(aside).text();
    // Left where it is, untouched: this run keeps its table in memory only.
    book.useFile = false;
    //: A damaged file (%1) that could not be set aside, and what is wrong with it (%2).
    return Phrase::translate("File", "%1：%2\n（そのまま残し、今回は保存しません）").arg(book.file).arg(problem).text();
}

void write(Book& book, const QByteArray& bytes)
{
    book.pending = false;
    if (!usesFiles() || !book.useFile)
        return;
    if (!QFileInfo(sys().dataDir).isDir())
        QDir().mkpath(sys().dataDir);
    sys().files->write(pathOf(book.file), bytes);
}

void queueFlush(Book& book)
{
    book.pending = true;
    if (gFlushQueued)
        return;
    gFlushQueued = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { FlushRecordBook(); }, Qt::QueuedConnection);
}

} // namespace

bool RecordsKept()
{
    return sys().keepRecords;
}

void LoadRecordBook()
{
    if (gLoaded || !RecordsKept())
        return;
    gLoaded = true;
    if (!usesFiles())
        return;
    QStringList problems;
    const QString high = load(gHigh, kMaxHighScoreBytes, [](const QByteArray& bytes) {
        HighScoresRead r = ParseHighScores(bytes);
        if (r.table)
            gHighTable = std::move(*r.table);
        return r.problem;
    });
    const QString stats = load(gStats, kMaxStatisticsBytes, [](const QByteArray& bytes) {
        StatisticsRead r = ParseStatistics(bytes);
        if (r.players)
            gStatsTable = std::move(*r.players);
        return r.problem;
    });
    for (const QString& p : {high, stats})
        if (!p.isEmpty())
            problems << p;
    if (!problems.isEmpty())
        sys().dialogs->warn(Phrase::translate("Records", "記録").text(),
                            Phrase::translate("Records", "読めない記録のファイルがありました。空の記録から始めます。").text()
                                + "\n\n" + problems.join("\n\n") + "\n\n" + QDir::toNativeSeparators(sys().dataDir));
}

std::vector<HighScore>& HighScoreTable()
{
    LoadRecordBook();
    return gHighTable;
}

std::vector<PlayerStats>& AllStatistics()
{
    LoadRecordBook();
    return gStatsTable;
}

PlayerStats& StatisticsOf(const QString& name)
{
    auto& all = AllStatistics();
    auto it = std::find_if(all.begin(), all.end(), [&](const PlayerStats& p) { return p.name == name; });
    if (it == all.end()) {
        PlayerStats fresh;
        fresh.name = name;
        all.insert(all.begin(), std::move(fresh));
        if (static_cast<int>(all.size()) > kMaxPlayers)
            all.resize(kMaxPlayers);
    } else {
        std::rotate(all.begin(), it, it + 1);
    }
    return all.front();
}

bool ForgetStatistics(const QString& name)
{
    auto& all = AllStatistics();
    const auto before = all.size();
    std::erase_if(all, [&](const PlayerStats& p) { return p.name == name; });
    return all.size() != before;
}

void HighScoresChanged()
{
    queueFlush(gHigh);
}

void StatisticsChanged()
{
    queueFlush(gStats);
}

void FlushRecordBook()
{
    gFlushQueued = false;
    if (gHigh.pending)
        write(gHigh, EncodeHighScores(gHighTable));
    if (gStats.pending)
        write(gStats, EncodeStatistics(gStatsTable));
}

QString RecordDate()
{
    return sys().clock->wallClock().toString("yyyy-MM-dd HH:mm");
}

QString HighScoreFileName()
{
    return gHigh.file;
}

QString StatisticsFileName()
{
    return gStats.file;
}

void ResetRecordBook()
{
    gHigh = Book{"highscores.txt"};
    gStats = Book{"statistics.txt"};
    gHighTable.clear();
    gStatsTable.clear();
    gLoaded = false;
    gFlushQueued = false;
}

} // namespace kz
