#include "game/HighScores.h"

#include "game/RecordBook.h"
#include "game/Tournament.h"
#include "world/Form.h"
#include "world/Text.h"
#include "world/World.h"

#include <algorithm>

namespace kz {

namespace {

// Rows entered by the tournament just over, still to be announced.
std::vector<int> gEntered;

const QString kTitle = "ハイスコア";

} // namespace

int InsertHighScore(std::vector<HighScore>& table, const HighScore& entry)
{
    const auto at = std::find_if(table.begin(), table.end(), [&](const HighScore& e) { return e.total < entry.total; });
    const int row = static_cast<int>(at - table.begin());
    if (row >= kHighScoreEntries)
        return -1;
    table.insert(at, entry);
    if (static_cast<int>(table.size()) > kHighScoreEntries)
        table.resize(kHighScoreEntries);
    return row;
}

QString ReachedText(const HighScore& e)
{
    if (e.placing > 0)
        return MatchName(10) + Blank(e.placing) + "位";
    return MatchName(e.lastMatch);
}

TableView HighScoreView(const std::vector<HighScore>& table, const std::vector<int>& marked, int scale)
{
    TableView v;
    v.headings = {"順位", "名前", "総合", "到達", "人数", "日付"};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const HighScore& e = table[i];
        v.rows.push_back({QString::number(i + 1), e.name, OneDecimal(e.total), ReachedText(e),
                          QString("%1人").arg(e.players), e.date});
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
    std::vector<int> rows = std::exchange(gEntered, {});
    std::sort(rows.begin(), rows.end());
    const auto& table = HighScoreTable();
    QString prompt = "ハイスコアに入りました!";
    for (int r : rows)
        prompt += "\n" + table[static_cast<std::size_t>(r)].name + "サン" + Blank(r + 1) + "位　総合 "
            + OneDecimal(table[static_cast<std::size_t>(r)].total);
    sys().dialogs->showTable(kTitle, prompt, HighScoreView(table, rows, am().boardScale().wholeLogical()));
}

void ForgetHighScoreAnnouncement()
{
    gEntered.clear();
}

void ShowHighScores()
{
    const auto& table = HighScoreTable();
    if (table.empty()) {
        sys().dialogs->inform(kTitle, "まだ記録はありません。\n大会を終えると、総合の上位10人がここに残ります。");
        return;
    }
    sys().dialogs->showTable(kTitle, "総合の上位10人", HighScoreView(table, {}, am().boardScale().wholeLogical()));
}

} // namespace kz
