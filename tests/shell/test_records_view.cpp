// How the records look: the progress chart at scales 1 and 3, the table
// dialog (highlighted rows, sorting only where it says, rows mapped back),
// the report dialog's buttons, and the 記録 menu greyed out while busy.
#include "game/Practice.h"
#include "shell/BoardDialogs.h"
#include "shell/ProgressChart.h"
#include "shell/RecordsMenus.h"
#include "support/TestWorld.h"

#include <QDialog>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace kz;

namespace {

// Thirty routines rising and falling, every third practised.
std::vector<ChartRoutine> routines()
{
    std::vector<ChartRoutine> out;
    for (int i = 0; i < 30; ++i)
        out.push_back({1.25 + (i * 7 % 35) / 4.0, i % 3 != 0});
    return out;
}

QImage chart(int scale)
{
    QImage img(ProgressChartSize(scale), QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    DrawProgressChart(p, img.rect(), routines(), scale);
    return img;
}

// How many rows of the image, within a band, hold pixels darker than the
// paper: the height of the text written there.
int inkRows(const QImage& img, QRect band)
{
    int rows = 0;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        bool ink = false;
        for (int x = band.left(); x <= band.right() && !ink; ++x)
            ink = qGray(img.pixel(x, y)) < 128;
        rows += ink ? 1 : 0;
    }
    return rows;
}

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 24 && std::abs(qGreen(a) - qGreen(b)) < 24 && std::abs(qBlue(a) - qBlue(b)) < 24;
}

// Some pixel within a pixel of p has about that colour (edges are smoothed).
bool colourAround(const QImage& img, QPoint p, QRgb colour)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (near(img.pixel(p + QPoint(dx, dy)), colour))
                return true;
    return false;
}

} // namespace

TEST(ProgressChart, ReadsTheSameAtScalesOneAndThree)
{
    for (int scale : {1, 3}) {
        const QImage img = chart(scale);
        ASSERT_EQ(img.size(), QSize(560, 260) * scale);
        const QRect area = img.rect();
        const auto all = routines();
        const int n = static_cast<int>(all.size());
        for (int i = 0; i < n; ++i) {
            const QPointF c = ChartPoint(area, scale, i, n, all[static_cast<std::size_t>(i)].evaluation);
            if (all[static_cast<std::size_t>(i)].tournament) {
                // A filled disc of the tournament's colour.
                EXPECT_TRUE(near(img.pixel(c.toPoint()), kChartTournamentColour)) << scale << ' ' << i;
            } else {
                // A hollow square: the practice colour on its edge, paper inside.
                const QPoint edge(qRound(c.x()) - 4 * scale, qRound(c.y()));
                EXPECT_TRUE(colourAround(img, edge, kChartPracticeColour)) << scale << ' ' << i;
                EXPECT_TRUE(near(img.pixel(c.toPoint()), qRgb(255, 255, 255))) << scale << ' ' << i;
            }
        }
        // Marks are ordered oldest to newest, left to right, and stay in the plot.
        const QRect plot = ChartPlot(area, scale);
        EXPECT_LT(ChartPoint(area, scale, 0, n, 5).x(), ChartPoint(area, scale, n - 1, n, 5).x());
        EXPECT_TRUE(plot.contains(ChartPoint(area, scale, n - 1, n, 10).toPoint()));
        // The B.L.s of matches 1, 5 and 10 as lines, at 6.2, 7.0 and 8.0: a dash
        // of their colour somewhere along each.
        for (double bl : {6.2, 7.0, 8.0}) {
            const int at = qRound(ChartHeightOf(area, scale, bl));
            int dashes = 0;
            for (int y = at - 1; y <= at + 1; ++y) {
                int here = 0;
                for (int x = plot.left(); x < plot.right(); ++x)
                    here += near(img.pixel(x, y), kChartBaseLevelColour) ? 1 : 0;
                dashes = std::max(dashes, here);
            }
            EXPECT_GT(dashes, plot.width() / 4) << scale << ' ' << bl;
        }
    }
    // The text grows with the board: the axis's numbers are three times as tall.
    const int one = inkRows(chart(1), QRect(0, 30, 30, 230));
    const int three = inkRows(chart(3), QRect(0, 90, 90, 690));
    EXPECT_GT(one, 20);
    EXPECT_NEAR(three, 3 * one, one / 2);
}

TEST(ProgressChart, AFewRoutinesAreNotSpreadOverTheWholeWidth)
{
    const QRect area(QPoint(0, 0), ProgressChartSize(1));
    const double step2 = ChartPoint(area, 1, 1, 2, 5).x() - ChartPoint(area, 1, 0, 2, 5).x();
    const double step50 = ChartPoint(area, 1, 1, 50, 5).x() - ChartPoint(area, 1, 0, 50, 5).x();
    EXPECT_NEAR(step2, ChartPlot(area, 1).width() / 10.0, 1); // on whole pixels
    EXPECT_NEAR(step50, ChartPlot(area, 1).width() / 50.0, 1);
}

TEST(TableDialog, SortsWhereItSaysAndAnswersWithTheRowGiven)
{
    test::TestWorld w;
    TableView view;
    view.headings = {"", "名前", "評価", "日付"};
    view.rows = {{"a", "ハナコ", "8.75", "2026-05-01 12:00"},
                 {"b", "タロウ", "10", "2026-04-30 09:00"},
                 {"c", "ジロウ", "9.5", "2026-05-02 08:00"},
                 {"d", "（読めません）", "", ""}};
    view.sortColumns = {2, 3};
    view.marked = {1};
    const auto box = MakeTableDialog(&w.am(), "リプレイ", "選んでください", view, true);
    auto* t = box->findChild<QTableWidget*>("table");
    ASSERT_TRUE(t);
    auto order = [t] {
        QStringList out;
        for (int r = 0; r < t->rowCount(); ++r)
            out << t->item(r, 0)->text();
        return out.join("");
    };
    auto* header = t->horizontalHeader();
    EXPECT_EQ(order(), "abcd");
    EXPECT_NE(t->item(1, 1)->background(), t->item(0, 1)->background()); // marked
    EXPECT_TRUE(t->item(1, 1)->font().bold());
    emit header->sectionClicked(1); // 名前: not sortable
    EXPECT_EQ(order(), "abcd");
    emit header->sectionClicked(2); // 評価, as numbers: the highest first ...
    EXPECT_EQ(order(), "bcad");
    emit header->sectionClicked(2); // ... and the other way
    EXPECT_EQ(order(), "dacb");
    emit header->sectionClicked(3); // the newest first
    EXPECT_EQ(order(), "cabd");
    // The row chosen in the sorted view answers as the row given.
    t->setCurrentCell(0, 0);
    EXPECT_EQ(TableRowOf(*t, t->currentRow()), 2);
}

TEST(TableDialog, ItsTextGrowsWithTheBoard)
{
    test::TestWorld w;
    TableView view;
    view.headings = {"順位", "名前"};
    view.rows = {{"1", "ハナコ"}};
    const auto one = MakeTableDialog(&w.am(), "ハイスコア", "", view, false);
    const qreal onePoints = one->fontInfo().pointSizeF();
    w.am().setBoardScale(PixelScale{3, 1.0});
    view.scale = 3;
    const auto three = MakeTableDialog(&w.am(), "ハイスコア", "", view, false);
    EXPECT_NEAR(three->fontInfo().pointSizeF(), 3 * onePoints, 0.5);
    EXPECT_GT(three->findChild<QTableWidget*>("table")->columnWidth(1), 2 * one->findChild<QTableWidget*>("table")->columnWidth(1));
}

TEST(ReportDialog, EachButtonAnswersWithItsNumberAndTheChartGrows)
{
    test::TestWorld w;
    PlayerStats p;
    p.name = "ハナコ";
    p.tournaments = 2;
    RoutineFacts practised;
    practised.tournament = false;
    p.routines = {RoutineFacts{}, practised};
    for (int scale : {1, 3}) {
        const Report r = StatisticsReport(p, scale);
        EXPECT_EQ(r.heading, "ハナコサンの成績");
        EXPECT_EQ(r.chartText, "評価の推移　直近2演技（大会1・練習1）　B.L.62・70・80の線");
        const auto box = MakeReportDialog(&w.am(), "成績", r);
        QWidget* c = box->findChild<QWidget*>("chart");
        ASSERT_TRUE(c);
        EXPECT_EQ(c->minimumSize(), ProgressChartSize(scale));
        const auto buttons = box->findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 2);
        for (int k = 0; k < 2; ++k) {
            for (QPushButton* b : buttons)
                if (b->text() == r.buttons[k])
                    b->click();
            EXPECT_EQ(box->result(), k + 1) << k;
        }
    }
}

TEST(RecordsMenu, OpensAtAnyIdleMomentAndIsGreyedOutWhileBusy)
{
    test::TestWorld w;
    ASSERT_TRUE(HighScoresAction() && StatisticsAction());
    QMenu* menu = HighScoresAction()->associatedObjects().isEmpty()
                      ? nullptr
                      : qobject_cast<QMenu*>(HighScoresAction()->associatedObjects().first());
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->title(), "記録");
    EXPECT_EQ(HighScoresAction()->text(), "ハイスコア");
    EXPECT_EQ(StatisticsAction()->text(), "成績");
    bool greyed = false;
    w.pump.onYield = [&] {
        if (!greyed && PracticeRunning()) {
            emit menu->aboutToShow();
            greyed = !HighScoresAction()->isEnabled() && !StatisticsAction()->isEnabled();
            StopSession();
        }
    };
    RunPractice(1);
    EXPECT_TRUE(greyed);
    emit menu->aboutToShow();
    EXPECT_TRUE(HighScoresAction()->isEnabled());
    EXPECT_TRUE(StatisticsAction()->isEnabled());
}
