#include "shell/ProgressChart.h"

#include "game/Tournament.h"
#include "platform/Fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace kz {

const unsigned kChartTournamentColour = 0xFF1F4E9C;
const unsigned kChartPracticeColour = 0xFFD9730D;
const unsigned kChartBaseLevelColour = 0xFFC0392B;

namespace {

// At 1x, in pixels.
constexpr int kWidth = 560, kHeight = 260;
constexpr int kLeft = 34, kRight = 92, kTop = 34, kBottom = 24;
constexpr int kMinSlots = 10; // a few routines are not spread over the whole width

QFont chartFont(int scale)
{
    QFont f = GameFont(Face::PGothic, 9);
    f.setPixelSize(11 * scale);
    return f;
}

void tournamentMark(QPainter& p, QPointF c, int scale)
{
    const double r = 3.5 * scale;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kChartTournamentColour));
    p.drawEllipse(c, r, r);
}

void practiceMark(QPainter& p, QPointF c, int scale)
{
    // Edges on whole pixels under a pen of whole pixels: crisp at every scale.
    const double h = 4 * scale;
    p.setPen(QPen(QColor::fromRgba(kChartPracticeColour), 2 * scale));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(c.x() - h, c.y() - h, 2 * h, 2 * h));
}

} // namespace

QSize ProgressChartSize(int scale)
{
    return QSize(kWidth, kHeight) * std::max(1, scale);
}

QRect ChartPlot(const QRect& area, int scale)
{
    const int s = std::max(1, scale);
    return area.adjusted(kLeft * s, kTop * s, -kRight * s, -kBottom * s);
}

double ChartHeightOf(const QRect& area, int scale, double evaluation)
{
    const QRect plot = ChartPlot(area, scale);
    return plot.bottom() + 1 - std::clamp(evaluation, 0.0, 10.0) / 10.0 * plot.height();
}

QPointF ChartPoint(const QRect& area, int scale, int i, int n, double evaluation)
{
    const QRect plot = ChartPlot(area, scale);
    const int places = std::max(n, kMinSlots);
    // On whole pixels, so that a mark is drawn alike wherever it falls.
    const double x = plot.left() + (i + 0.5) * plot.width() / places;
    return {std::round(x), std::round(ChartHeightOf(area, scale, evaluation))};
}

void DrawProgressChart(QPainter& p, const QRect& area, const std::vector<ChartRoutine>& routines, int scale)
{
    const int s = std::max(1, scale);
    p.save();
    // Straight lines on whole pixels, crisp; the marks and their path smooth.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(area, Qt::white);
    p.setFont(chartFont(s));
    const QRect plot = ChartPlot(area, s);
    const QFontMetrics fm(p.font());

    // 評価 0 to 10, a line every 2.
    for (int e = 0; e <= 10; e += 2) {
        const double y = ChartHeightOf(area, s, e);
        p.setPen(QPen(QColor(e == 0 ? 0x80 : 0xDD, e == 0 ? 0x80 : 0xDD, e == 0 ? 0x80 : 0xDD), s));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(Qt::black);
        p.drawText(QRectF(area.left(), y - fm.height() / 2.0, kLeft * s - 6 * s, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(e));
    }

    // The B.L.s a player must reach: ten judges give about 評価 each.
    for (int match : {1, 5, 10}) {
        const int bl = std::min(95, 60 + 2 * match);
        const double y = ChartHeightOf(area, s, bl / 10.0);
        p.setPen(QPen(QColor::fromRgba(kChartBaseLevelColour), s, Qt::DashLine));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        //: The chart's right margin: a qualifying round (%1 its number), short.
        const Phrase round = Phrase::translate("Chart", "予選%1").arg(match);
        //: The chart's right margin: a mark (%1) and its match (%2). Measured against the margin.
        const QString label = Phrase::translate("Chart", "B.L.%1 %2").arg(bl).arg(match == 10 ? MatchPhrase(10) : round).text();
        p.drawText(QRectF(plot.right() + 4 * s, y - fm.height() / 2.0, kRight * s - 4 * s, fm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, label);
    }

    // The legend, and which way time runs.
    p.setRenderHint(QPainter::Antialiasing);
    const double ly = area.top() + (kTop * s) / 2.0;
    p.setPen(Qt::black);
    p.drawText(QPointF(area.left() + 4 * s, ly + fm.ascent() / 2.0 - s), Phrase::translate("Chart", "評価").text());
    double lx = plot.left() + 40 * s;
    tournamentMark(p, {lx, ly}, s);
    p.setPen(Qt::black);
    const QString tournament = Phrase::translate("Chart", "大会").text();
    p.drawText(QPointF(lx + 8 * s, ly + fm.ascent() / 2.0 - s), tournament);
    lx += 8 * s + fm.horizontalAdvance(tournament) + 16 * s;
    practiceMark(p, {lx, ly}, s);
    p.setPen(Qt::black);
    p.drawText(QPointF(lx + 8 * s, ly + fm.ascent() / 2.0 - s), Phrase::translate("Chart", "練習").text());
    const QString run = routines.empty() ? Phrase::translate("Chart", "まだ演技がありません").text()
                                         //: Under the chart: %1 routines shown, the oldest at the left.
                                         : Phrase::translate("Chart", "← 古い　直近 %1 演技　新しい →").arg(int(routines.size())).text();
    p.drawText(QRectF(plot.left(), plot.bottom() + 2 * s, plot.width(), kBottom * s - 2 * s), Qt::AlignCenter, run);

    // The routines, joined in order, each marked by its kind.
    p.setRenderHint(QPainter::Antialiasing);
    const int n = static_cast<int>(routines.size());
    if (n > 1) {
        QPainterPath path;
        for (int i = 0; i < n; ++i) {
            const QPointF c = ChartPoint(area, s, i, n, routines[static_cast<std::size_t>(i)].evaluation);
            i == 0 ? path.moveTo(c) : path.lineTo(c);
        }
        p.setPen(QPen(QColor(0x9A, 0xA4, 0xB0), s));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    for (int i = 0; i < n; ++i) {
        const ChartRoutine& r = routines[static_cast<std::size_t>(i)];
        const QPointF c = ChartPoint(area, s, i, n, r.evaluation);
        r.tournament ? tournamentMark(p, c, s) : practiceMark(p, c, s);
    }
    p.restore();
}

} // namespace kz
