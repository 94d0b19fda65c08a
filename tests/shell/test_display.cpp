// The board at whole-number scales, full screen and its keys.
#include "shell/Am.h"
#include "shell/Display.h"
#include "support/TestWorld.h"
#include "world/GameState.h"

#include <QApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace kz;

TEST(Display, TheLargestWholeScaleThatFits)
{
    // The board needs 800 by 600 at 1x, so scale s needs both 800s and 600s to fit: 1600x1199
    // stays at 1, and 3840x2160 stops at 3 because 2160/600 is 3.6; below 800 by 600 the answer is
    // still 1.
    const struct {
        QSize area;
        int scale;
    } cases[] = {
        {{800, 600}, 1},   {{100, 100}, 1},   {{1599, 1199}, 1}, {{1600, 1200}, 2},
        {{1600, 1199}, 1}, {{3840, 2160}, 3}, {{3840, 2400}, 4}, {{2560, 1440}, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScaleToFit(c.area), c.scale) << c.area.width() << "x" << c.area.height();
}

// a is bound to w's am, so w must stay declared first: members are initialised in declaration
// order.
struct Scaled : ::testing::Test {
    test::TestWorld w;
    Am& a = w.am();
    // A shown window of the given board area and the menu bar grown with
    // the board; 自動 picks the scale.
    void showWith(QSize board)
    {
        // Adds the bar's height at the scale the board will get, since the bar grows with it, so
        // the room below the bar is exactly board.
        a.resize(board.width(), board.height() + a.display()->barHeight(ScaleToFit(board)));
        a.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
        QCoreApplication::processEvents();
    }
    // QTest mouse calls on windowHandle take window coordinates, so widget-local points are mapped
    // to a first.
    QPoint inWindow(QWidget* widget, QPoint local) { return widget->mapTo(&a, local); }
};

TEST_F(Scaled, AWindowPicksItsScaleAndCentresTheBoardOnBlack)
{
    showWith({2500, 1900});
    // 2500/800 and 1900/600 both lie between 3 and 4, so 3 is chosen and the 2400 by 1800 board
    // leaves spare room on each side.
    EXPECT_EQ(a.boardScale().device, 3);
    EXPECT_EQ(a.HAI->size(), QSize(2400, 1800));
    const QSize room = a.host()->size();
    EXPECT_EQ(a.HAI->pos(), QPoint((room.width() - 2400) / 2, (room.height() - 1800) / 2));
    EXPECT_EQ(a.BGV->geometry(), QRect(24, 24, 786 * 3, 300 * 3));
    // A fixed choice holds while it fits and gives way when the window shrinks.
    a.display()->setScaleChoice(2);
    EXPECT_EQ(a.boardScale().device, 2);
    // 900 wide holds only scale 1 (scale 2 needs 1600), so the fixed 2 gives way.
    a.resize(900, 700 + a.display()->barHeight(1));
    QCoreApplication::processEvents();
    EXPECT_EQ(a.boardScale().device, 1);
}

TEST_F(Scaled, MousePressesOnTheArenaAtScale3ReachTheCounters)
{
    showWith({2400, 1800});
    ASSERT_EQ(a.boardScale().device, 3);
    // Point (700, 250) of the arena at 1x, multiplied by 3.
    const QPoint arena = inWindow(a.BGV, QPoint(700 * 3, 250 * 3));
    QTest::mouseClick(a.windowHandle(), Qt::LeftButton, {}, arena);
    EXPECT_EQ(w.s.HAND_CNT, 1);
    EXPECT_EQ(w.s.FOOT_CNT, 0);
    QTest::mouseClick(a.windowHandle(), Qt::RightButton, {}, arena);
    EXPECT_EQ(w.s.FOOT_CNT, 1);
    // Below the arena at its 1x edge (y 300 of 900) is still the arena.
    QTest::mouseClick(a.windowHandle(), Qt::LeftButton, {}, inWindow(a.BGV, QPoint(10, 301)));
    EXPECT_EQ(w.s.HAND_CNT, 2);
}

TEST_F(Scaled, ANameDraggedOntoAnotherAtScale2SwapsThem)
{
    showWith({1600, 1200});
    ASSERT_EQ(a.boardScale().device, 2);
    w.s.PL_NAME[0] = "甲";
    w.s.PL_NAME[2] = "丙";
    // Captions for all four seats, so each label holds its model name before the drag.
    for (int seat = 0; seat < 4; ++seat)
        a.setNameCaption(seat, w.s.PL_NAME[seat]);
    const QPoint from = inWindow(a.L_NM[0], a.L_NM[0]->rect().center());
    const QPoint to = inWindow(a.L_NM[2], a.L_NM[2]->rect().center());
    QTest::mousePress(a.windowHandle(), Qt::LeftButton, {}, from);
    QTest::mouseMove(a.windowHandle(), to);
    QTest::mouseRelease(a.windowHandle(), Qt::LeftButton, {}, to);
    EXPECT_EQ(a.nameCaption(0), "丙");
    EXPECT_EQ(a.nameCaption(2), "甲");
    // The swap reaches PL_NAME too, not just the captions.
    EXPECT_EQ(w.s.PL_NAME[2], "甲");
}

TEST_F(Scaled, PicturesGrowByPixelRepetitionAndTextIsSetLarger)
{
    // Taken before showing, so after the window picks 4 the sizes must be exactly four times
    // these.
    const double nameFont = a.L_NM[0]->font().pointSizeF();
    const double listFont = a.SLIST->font().pointSizeF();
    showWith({3200, 2400});
    ASSERT_EQ(a.boardScale().device, 4);
    EXPECT_DOUBLE_EQ(a.L_NM[0]->font().pointSizeF(), nameFont * 4);
    EXPECT_DOUBLE_EQ(a.SLIST->font().pointSizeF(), listFont * 4);
    const QImage source = a.BGV->image();
    const QImage shown = a.BGV->grab(QRect(0, 0, 786 * 4, 300 * 4)).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(786 * 4, 300 * 4));
    int checked = 0;
    for (int y = 0; y < shown.height(); y += 7)
        for (int x = 0; x < shown.width(); x += 5, ++checked)
            ASSERT_EQ(shown.pixel(x, y), source.pixel(x / 4, y / 4)) << x << "," << y;
    // About 1200/7 rows by 3144/5 columns are sampled, so over 10000 checks means the loops really
    // ran.
    EXPECT_GT(checked, 10000);
}

TEST_F(Scaled, FullScreenKeysAndTheMenuBarOverTheBoard)
{
    showWith({800, 600});
    // Focus on GM_START, so a Return reaching it would press it; Alt+Enter below must not.
    a.GM_START->setFocus();
    QTest::keyClick(a.windowHandle(), Qt::Key_F11);
    EXPECT_TRUE(a.display()->fullScreen());
    EXPECT_TRUE(a.display()->fullScreenAction()->isChecked());
    QCoreApplication::processEvents();
    EXPECT_FALSE(a.bar()->isVisible());
    EXPECT_EQ(a.host()->geometry().top(), 0) << "the menu bar takes no room";
    QTest::keyClick(a.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(a.display()->fullScreen());
    EXPECT_TRUE(a.bar()->isVisible());
    // Alt+Enter toggles and never presses the focused START.
    QTest::keyClick(a.windowHandle(), Qt::Key_Return, Qt::AltModifier);
    EXPECT_TRUE(a.display()->fullScreen());
    // On failure, prints every line the world logged.
    EXPECT_TRUE(w.lines("sound").isEmpty()) << w.lines().join("\n").toStdString();
    QTest::keyClick(a.windowHandle(), Qt::Key_Return, Qt::AltModifier);
    EXPECT_FALSE(a.display()->fullScreen());
}
