#pragma once
// The 記録 menu: ハイスコア (the ten best tournaments) and 成績 (each
// player's statistics with the chart of their progress). Both open at any
// idle moment; while a tournament, practice or replay runs they are greyed
// out, and chosen all the same they do nothing.

#include "platform/Platform.h"
#include "services/StatisticsFile.h"

class QAction;
class QMenuBar;

namespace kz {

// Adds the menu to the bar, before `before` (or at the end).
void BuildRecordsMenu(QMenuBar* bar, QAction* before);
QAction* HighScoresAction();
QAction* StatisticsAction();

void OnHighScoresMenu();
void OnStatisticsMenu();

// One player's statistics as the report shows them, with the chart.
Report StatisticsReport(const PlayerStats& p, int scale);

} // namespace kz
