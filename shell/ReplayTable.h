#pragma once
// The replay list: the kept slots and the ten best practice routines, each
// as a line (what the list has always said, and what is traced) and as a
// table's row (slot, name, match, 評価, date), sortable by 評価 and date.

#include "platform/Platform.h"
#include "services/ReplayFile.h"

#include <QString>
#include <optional>
#include <vector>

namespace kz {

struct ListedReplay {
    QString slot;                   // 最高の演技, 選手1の最後, 最後の練習, 練習ベスト 3
    QString file;                   // its name in the data folder
    std::optional<Routine> routine; // empty when the file cannot be played
    QString problem;                // why not
};

// The slots, best first, then the best practice routines that are not
// already listed under a slot.
std::vector<ListedReplay> ListedReplays();

QString ReplayLine(const ListedReplay& k);
TableView ReplayTableView(const std::vector<ListedReplay>& listed, int scale);

} // namespace kz
