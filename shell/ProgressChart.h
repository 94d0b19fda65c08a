#pragma once
// A player's progress: the 評価 of their latest routines in order, the
// tournament's and practice's marked apart, over the B.L.s of matches 1, 5
// and 10. Drawn with QPainter at any whole-number scale of the board: every
// length and the text grow with it, so it reads the same at every size.

#include <QPointF>
#include <QRect>
#include <QSize>
#include <vector>

class QPainter;

namespace kz {

struct ChartRoutine {
    double evaluation = 0;
    bool tournament = true;
};

// The size the chart asks for at a scale.
QSize ProgressChartSize(int scale);

void DrawProgressChart(QPainter& p, const QRect& area, const std::vector<ChartRoutine>& routines, int scale);

// Where things stand in the chart drawn into area: the plot itself, the
// centre of routine i of n, and the height of a 評価 (a B.L. stands at a
// tenth of itself: ten judges give about 評価 each).
QRect ChartPlot(const QRect& area, int scale);
QPointF ChartPoint(const QRect& area, int scale, int i, int n, double evaluation);
double ChartHeightOf(const QRect& area, int scale, double evaluation);

// The colours of the two kinds of routine and of the B.L. lines.
extern const unsigned kChartTournamentColour, kChartPracticeColour, kChartBaseLevelColour;

} // namespace kz
