#pragma once
// The score grid: judges' marks, 得点 and 総合 drawn in the digit font.

#include <QString>
#include <cstdint>

namespace kz {

// Draws text right-aligned into one field (1..12) of one row of the score grid.
void PutScore(std::int16_t field, const QString& text, int row);
// Blanks 得点 and 総合 (fields 11 and 12) of every row that shows something
// there; rows already blank are left as they are.
void ClearTotals();

} // namespace kz
