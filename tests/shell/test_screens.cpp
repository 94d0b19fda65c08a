// The window on screens of other sizes and display scales: it opens wholly on
// its screen, offers only the scales that fit, counts the scale in device
// pixels, grows its menu bar, menus and dialogs with the board, keeps
// practice's smaller feedback line through a change of scale, and never hides
// the pointer from a question. The screens are described in screens.json.
#include "game/Practice.h"
#include "shell/Am.h"
#include "shell/Display.h"
#include "shell/Layout.h"
#include "support/TestWorld.h"
#include "world/GameState.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace kz;

namespace {

QScreen* screenNamed(const char* name)
{
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == QLatin1String(name))
            return s;
    return nullptr;
}

struct Screens : ::testing::Test {
    test::TestWorld w;
    Am& a = w.am();
    QScreen* large = screenNamed("large");
    QScreen* laptop = screenNamed("laptop");
    QScreen* hidpi = screenNamed("hidpi");

    void SetUp() override
    {
        if (!large || !laptop || !hidpi)
            GTEST_SKIP() << "needs the screens of tests/shell/screens.json";
    }
    void show()
    {
        a.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
        QCoreApplication::processEvents();
    }
    void offerScales()
    {
        // What opening the 表示 menu does.
        emit qobject_cast<QMenu*>(a.display()->scaleAction(1)->parent())->aboutToShow();
    }
};

} // namespace

TEST(Display, AWindowIsMovedWhollyWithinTheArea)
{
    const QRect area(1920, 0, 1280, 800);
    const struct {
        QRect frame, placed;
    } cases[] = {
        {{2000, 100, 800, 625}, {2000, 100, 800, 625}},  // already within
        {{2900, 500, 800, 625}, {2400, 175, 800, 625}},  // past the right and bottom edges
        {{100, -50, 800, 625}, {1920, 0, 800, 625}},     // on another screen, above the top
        {{2500, 300, 1700, 1300}, {1920, 0, 1700, 1300}}, // larger: its corner at the area's
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceWithin(c.frame, area), c.placed) << c.frame.x() << "," << c.frame.y();
}

TEST(Display, TheScaleCountsDevicePixels)
{
    const struct {
        QSize area;
        qreal ratio;
        int scale;
    } cases[] = {
        {{1920, 1080}, 2.0, 3}, // 3840 x 2160 at 200 %: 2400 x 1800 device pixels
        {{3840, 2160}, 1.0, 3}, // the same screen unscaled
        {{1920, 1080}, 1.0, 1},
        {{1536, 960}, 1.25, 2}, // 1920 x 1200 at 125 %: 1600 x 1200 device pixels
        {{1536, 864}, 1.25, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScaleToFit(c.area, c.ratio), c.scale) << c.area.width() << "x" << c.area.height() << " at " << c.ratio;
    const PixelScale s{3, 2.0};
    EXPECT_DOUBLE_EQ(s.logical(), 1.5);
    EXPECT_EQ(s.toLogical(QSize(800, 600)), QSize(1200, 900));
    EXPECT_EQ(s.toLogical(QRect(8, 8, 786, 300)), QRect(12, 12, 1179, 450));
    EXPECT_EQ(s.toLogical(QRect(17, 0, 3, 1)), QRect(25, 0, 5, 2)); // half pixels: the far edges out
    EXPECT_EQ(s.toPicture(QRect(12, 12, 3, 3)), QRect(8, 8, 2, 2));
}

// Kept at 2倍 and at the right of a larger screen, the window opens on a
// 1280 x 800 screen at the scale that fits it, wholly on it.
TEST_F(Screens, AWindowKeptOnALargerScreenOpensWhollyOnASmallerOne)
{
    a.display()->setScaleChoice(2);
    const QPoint kept = laptop->geometry().topLeft() + QPoint(1000, 500);
    a.display()->placeOnScreen(kept);
    show();
    EXPECT_EQ(a.screen(), laptop);
    EXPECT_EQ(a.display()->scaleChoice(), 1);
    EXPECT_EQ(a.boardScale().device, 1);
    EXPECT_TRUE(laptop->availableGeometry().contains(a.frameGeometry()))
        << a.frameGeometry().x() << "," << a.frameGeometry().y() << " " << a.frameGeometry().width() << "x"
        << a.frameGeometry().height();
    // A place that is on the screen is kept as it is.
    a.display()->placeOnScreen(laptop->geometry().topLeft() + QPoint(100, 50));
    EXPECT_EQ(a.pos(), laptop->geometry().topLeft() + QPoint(100, 50));
}

// On the laptop's screen 2倍 would make the window taller than the screen:
// it is shown but not offered. On the large screen every scale is.
TEST_F(Screens, OnlyScalesThatFitTheScreenAreOffered)
{
    a.display()->placeOnScreen(laptop->geometry().topLeft());
    show();
    offerScales();
    EXPECT_TRUE(a.display()->scaleAction(1)->isEnabled());
    for (int c : {2, 3, 4})
        EXPECT_FALSE(a.display()->scaleAction(c)->isEnabled()) << c;
    EXPECT_TRUE(a.display()->scaleAction(0)->isEnabled());
    a.display()->placeOnScreen(large->geometry().topLeft());
    QCoreApplication::processEvents();
    offerScales();
    for (int c : {1, 2, 3, 4})
        EXPECT_TRUE(a.display()->scaleAction(c)->isEnabled()) << c;
}

// At a display scale of 200 % on 3840 x 2160, full screen shows 3 device
// pixels per picture pixel (2400 x 1800), a logical 1.5, every picture pixel
// a clean 3 x 3 block.
TEST_F(Screens, FullScreenAt200PercentGetsThreeDevicePixelsPerPicturePixel)
{
    a.display()->placeOnScreen(hidpi->geometry().topLeft());
    show();
    ASSERT_EQ(a.screen(), hidpi);
    a.display()->setFullScreen(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.geometry() == hidpi->geometry(); }));
    QCoreApplication::processEvents();
    // Fitted by default: 3.6 device pixels per picture pixel; 自動 takes 3.
    EXPECT_NEAR(a.boardScale().device, 3.6, 1e-9);
    a.display()->setScaleChoice(DisplayControl::kAuto);
    EXPECT_EQ(a.boardScale(), (PixelScale{3, 2.0}));
    EXPECT_EQ(a.HAI->size(), QSize(1200, 900));
    EXPECT_EQ(a.BGV->geometry(), QRect(12, 12, 1179, 450));
    const QImage source = a.BGV->image();
    const QImage shown = a.BGV->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(786 * 3, 300 * 3));
    for (int y = 0; y < shown.height(); y += 7)
        for (int x = 0; x < shown.width(); x += 5)
            ASSERT_EQ(shown.pixel(x, y), source.pixel(x / 3, y / 3)) << x << "," << y;
}

// A 3x board does not sit under the desktop's small menu bar: the bar, its
// menus and the dialogs grow with it.
TEST_F(Screens, TheMenuBarMenusAndDialogsGrowWithTheBoard)
{
    const double desktop = a.bar()->font().pointSizeF();
    const int barAtOne = a.bar()->sizeHint().height();
    auto boxHeight = [&] {
        QMessageBox box(QMessageBox::Question, "遊び方", "選手を操り、体操してください。", QMessageBox::Ok, &a);
        box.show();
        QCoreApplication::processEvents();
        EXPECT_DOUBLE_EQ(box.font().pointSizeF(), a.bar()->font().pointSizeF());
        // Its text on one line, its button grown.
        EXPECT_LT(box.findChild<QLabel*>("qt_msgbox_label")->height(), 2 * box.fontMetrics().height());
        return box.button(QMessageBox::Ok)->height();
    };
    const int boxAtOne = boxHeight();
    a.display()->setScaleChoice(3);
    show();
    ASSERT_EQ(a.boardScale().device, 3);
    EXPECT_DOUBLE_EQ(a.bar()->font().pointSizeF(), desktop * 3);
    EXPECT_GE(a.bar()->height(), 2 * barAtOne);
    for (QMenu* m : a.bar()->findChildren<QMenu*>())
        EXPECT_DOUBLE_EQ(m->font().pointSizeF(), desktop * 3) << m->title().toStdString();
    EXPECT_GE(boxHeight(), 2 * boxAtOne);
    // Back at 1x, back to the desktop's size.
    a.display()->setScaleChoice(1);
    EXPECT_DOUBLE_EQ(a.bar()->font().pointSizeF(), desktop);
}

// A change of scale during practice keeps the feedback line at half size, and
// after practice the line is full size at the new scale.
TEST_F(Screens, ScalingDuringPracticeKeepsTheFeedbackFont)
{
    const double lower = a.L_MES2->font().pointSizeF();
    double during = 0;
    w.pump.onYield = [&] {
        if (during == 0) {
            a.setBoardScale(PixelScale{2, 1.0});
            during = a.L_MES2->font().pointSizeF();
            StopSession();
        }
    };
    RunPractice(1);
    EXPECT_DOUBLE_EQ(during, lower * 2 * 0.5);
    EXPECT_DOUBLE_EQ(a.L_MES2->font().pointSizeF(), lower * 2);
}

// In full screen the pointer hides after a while without movement, but
// never over a question or an open menu; one coming up shows it at once, and
// a move over any of the game's windows brings it back.
TEST_F(Screens, ThePointerNeverHidesFromAQuestionOrAMenu)
{
    show();
    DisplayControl& d = *a.display();
    d.setFullScreen(true);
    QCoreApplication::processEvents();
    {
        QDialog question(&a);
        question.setModal(true);
        question.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&question));
        d.pointerIdle();
        EXPECT_FALSE(d.pointerHidden()) << "over a question";
    }
    a.M_MENU[0]->popup(a.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    d.pointerIdle();
    EXPECT_FALSE(d.pointerHidden()) << "over a menu";
    a.M_MENU[0]->close();
    QCoreApplication::processEvents();

    d.pointerIdle();
    ASSERT_TRUE(d.pointerHidden());
    {
        QDialog question(&a);
        question.setModal(true);
        question.show();
        QCoreApplication::processEvents();
        EXPECT_FALSE(d.pointerHidden()) << "a question came up";
    }
    QWidget tool(&a, Qt::Tool);
    tool.resize(200, 100);
    tool.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tool));
    d.pointerIdle();
    ASSERT_TRUE(d.pointerHidden());
    QTest::mouseMove(tool.windowHandle(), QPoint(50, 50));
    EXPECT_FALSE(d.pointerHidden()) << "moved over another of the game's windows";
    d.setFullScreen(false);
}
