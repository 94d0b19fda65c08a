/*
 * Keeps the ten-best table and the rows that a tournament just entered. EnterHighScores inserts
 * each candidate through InsertHighScore and records its row in gEntered, shifting earlier rows
 * down as the table grows. AnnounceHighScores later takes and clears those rows and shows the
 * table with them marked; ForgetHighScoreAnnouncement drops them without showing anything.
 * HighScoreView turns the table into headed rows numbered from 1, for both the announcement and
 * ShowHighScores.
 */
#include "game/HighScores.h"

#include "game/RecordBook.h"
#include "game/Tournament.h"
#include "world/Phrase.h"
#include "world/Form.h"
#include "world/Text.h"
#include "world/World.h"

#include <algorithm>

namespace kz {

namespace {

// Rows entered by the tournament just over, still to be announced.
std::vector<int> gEntered;

QString title()
{
    return Phrase::translate("Records", "ハイスコア").text();
}

} // namespace

int InsertHighScore(std::vector<HighScore>& table, const HighScore& entry)
{
    // The insertion point is the first entry with a strictly lower total, so an equal total goes
    // after the existing one. For example, with totals 90, 85, 85, a new 85 lands at row 3.
    const auto at = std::find_if(table.begin(), table.end(), [&](const HighScore& e) { return e.total < entry.total; });
    const int row = static_cast<int>(at - table.begin());
    // A point at or past kHighScoreEntries means every kept entry is as good or better, so nothing
    // is inserted.
    if (row >= kHighScoreEntries)
        return -1;
    table.insert(at, entry);
    // Inserting into a full table leaves one row too many, and the last row is cut.
    if (static_cast<int>(table.size()) > kHighScoreEntries)
        table.resize(kHighScoreEntries);
    return row;
}

QString ReachedText(const HighScore& e)
{
    if (e.placing > 0)
        //: How far a tournament went: the final (%1) and the place in it, after a blank (" 2").
        return Phrase::translate("Records", "%1%2位").arg(MatchPhrase(10)).arg(Blank(e.placing)).text();
    return MatchName(e.lastMatch);
}

TableView HighScoreView(const std::vector<HighScore>& table, const std::vector<int>& marked, int scale)
{
    TableView v;
    v.headings = {Phrase::translate("Records", "順位").text(), Phrase::translate("Records", "名前").text(),
                  Phrase::translate("Records", "総合").text(), Phrase::translate("Records", "到達").text(),
                  Phrase::translate("Records", "人数").text(), Phrase::translate("Records", "日付").text()};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const HighScore& e = table[i];
        v.rows.push_back({QString::number(i + 1), e.name, OneDecimal(e.total), ReachedText(e),
                          Phrase::translate("Records", "%n人", nullptr, e.players).text(), e.date});
    }
    v.marked = marked;
    v.scale = scale;
    return v;
}

void EnterHighScores(const std::vector<HighScore>& candidates)
{
    auto& table = HighScoreTable();
    bool changed = false;
    for (const HighScore& c : candidates) {
        const int row = InsertHighScore(table, c);
        if (row < 0)
            continue;
        // Rows entered earlier move down with it, and may fall out.
        for (int& r : gEntered)
            r += r >= row ? 1 : 0;
        gEntered.push_back(row);
        // A row pushed to kHighScoreEntries or beyond has fallen off the table and is not
        // announced.
        std::erase_if(gEntered, [](int r) { return r >= kHighScoreEntries; });
        changed = true;
    }
    if (changed)
        HighScoresChanged();
}

void AnnounceHighScores()
{
    if (gEntered.empty())
        return;
    // Taking the rows empties gEntered in the same step, so a second call announces nothing.
    std::vector<int> rows = std::exchange(gEntered, {});
    // Rows were collected in entry order; once sorted, the prompt lists them from the top of the
    // table.
    std::sort(rows.begin(), rows.end());
    const auto& table = HighScoreTable();
    QString prompt = Phrase::translate("Records", "ハイスコアに入りました!").text();
    for (int r : rows) {
        const HighScore& e = table[static_cast<std::size_t>(r)];
        //: A tournament that entered the ten best: %1 the name, %2 the row after a blank (" 3"), %3 the total.
        prompt += "\n" + Phrase::translate("Records", "%1サン%2位　総合 %3").arg(e.name).arg(Blank(r + 1)).arg(OneDecimal(e.total)).text();
    }
    sys().dialogs->showTable(title(), prompt, HighScoreView(table, rows, am().boardScale().wholeLogical()));
}

void ForgetHighScoreAnnouncement()
{
    gEntered.clear();
}

void ShowHighScores()
{
    const auto& table = HighScoreTable();
    if (table.empty()) {
        sys().dialogs->inform(title(), Phrase::translate("Records", "まだ記録はありません。\n大会を終えると、総合の上位10人がここに残ります。").text());
        return;
    }
    sys().dialogs->showTable(title(), Phrase::translate("Records", "総合の上位10人").text(), HighScoreView(table, {}, am().boardScale().wholeLogical()));
}

} // namespace kz
