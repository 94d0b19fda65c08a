// The board fitted to the room by any factor (画面に合わせる): the factor for
// the screens and windows people have, pictures enlarged sharp, no text
// clipped at any factor, and the mouse working as at 1x.
#include "platform/PixelScale.h"
#include "presentation/Arena.h"
#include "presentation/Ranking.h"
#include "shell/Am.h"
#include "shell/Display.h"
#include "shell/Menus.h"
#include "shell/NameEntry.h"
#include "support/TestWorld.h"
#include "world/GameState.h"

#include <QApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>

using namespace kz;

namespace {

int channelGap(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

TEST(Fit, TheFactorForScreensAndWindows)
{
    const struct {
        QSize area;
        qreal ratio;
        qreal factor;
    } cases[] = {
        {{1920, 1080}, 1.0, 1.8},        // 23 % of the screen at a whole 1
        {{1366, 768}, 1.0, 1.28},        // a laptop
        {{1280, 800}, 1.0, 800.0 / 600}, // a handheld: the whole height
        {{2560, 1440}, 1.0, 2.4},
        {{3840, 2160}, 1.0, 3.6},
        {{1920, 1080}, 2.0, 3.6},        // the same screen at 200 %
        {{1536, 864}, 1.25, 1.8},        // 1920 x 1080 at 125 %
        {{800, 600}, 1.0, 1.0},
        {{640, 480}, 1.0, 1.0},          // never below 1x
        {{1000, 2000}, 1.0, 1.25},       // a tall window: its width decides
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(FitFactor(c.area, c.ratio), c.factor, 1e-9) << c.area.width() << "x" << c.area.height();
        // The board at that factor fits, in logical pixels.
        const QSize board = PixelScale{FitFactor(c.area, c.ratio), c.ratio}.toLogical(QSize(800, 600));
        EXPECT_LE(board.width(), std::max(800, c.area.width()));
        EXPECT_LE(board.height(), std::max(600, c.area.height()));
    }
}

// Every device pixel is the picture pixels it covers: a flat area keeps its
// colour exactly, and each edge between two colours is at most one mixed
// device pixel, where the exact edge falls.
TEST(Fit, PicturesAreEnlargedSharp)
{
    // Columns and rows of one colour each, two pixels wide and tall in turn
    // with single ones, so that flats and edges come at every phase.
    QImage src(23, 17, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(40, 200, 90)};
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            src.setPixel(x, y, colours[((x / 2 + x % 2 * (y % 3 == 0)) + (y / 3)) % 5]);
    for (int tenths = 11; tenths <= 40; ++tenths) {
        if (tenths % 10 == 0)
            continue;
        const qreal f = tenths / 10.0;
        const QImage big = ScaledSharp(src, f);
        ASSERT_EQ(big.size(), QSize(std::lround(23 * f), std::lround(17 * f)));
        for (int y = 0; y < big.height(); ++y) {
            // Rows wholly inside one picture row.
            const int py = int(std::floor(y / f + 1e-9));
            if ((py + 1) * f < y + 1 - 1e-9)
                continue;
            for (int x = 0; x < big.width(); ++x) {
                const qreal left = x / f, right = (x + 1) / f;
                const int px = int(std::floor(left + 1e-9));
                const QRgb got = big.pixel(x, y);
                if (std::floor(right - 1e-9) == px || px + 1 >= src.width()) {
                    // Wholly inside a picture pixel: exactly its colour.
                    ASSERT_EQ(got, src.pixel(px, py)) << "f " << f << " at " << x << "," << y;
                } else {
                    // On an edge: the share of each side, give or take a step.
                    const qreal share = (px + 1) * f - x;
                    const QRgb a = src.pixel(px, py), b = src.pixel(px + 1, py);
                    const QRgb want = qRgb(int(qRed(a) * share + qRed(b) * (1 - share)),
                                           int(qGreen(a) * share + qGreen(b) * (1 - share)),
                                           int(qBlue(a) * share + qBlue(b) * (1 - share)));
                    ASSERT_LE(channelGap(got, want), 2) << "f " << f << " at " << x << "," << y;
                }
            }
        }
    }
}

struct Fitted : ::testing::Test {
    test::TestWorld w;
    Am& a = w.am();
    // A window just large enough for the board at the factor, fitted by 画面に合わせる.
    void showAt(qreal factor)
    {
        a.display()->setScaleChoice(DisplayControl::kFit);
        a.resize(QSize(int(800 * factor), int(600 * factor) + a.display()->barHeight(factor) + 2));
        a.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
        QCoreApplication::processEvents();
        ASSERT_NEAR(a.boardScale().device, factor, 1e-9);
    }
    QPoint inWindow(QWidget* widget, QPoint local) { return widget->mapTo(&a, local); }
};

// The arena at 1.8 as the screen shows it: each picture pixel's edges land
// within one device pixel of their exact places, nothing is smeared.
TEST_F(Fitted, TheArenaOnScreenIsSharpAt18)
{
    showAt(1.8);
    const QImage source = a.BGV->image();
    const QImage shown = a.BGV->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), a.BGV->size());
    int inside = 0, onEdges = 0;
    for (int y = 0; y + 1 < shown.height(); y += 3) {
        const int py = int(std::floor(y / 1.8 + 1e-9));
        if ((py + 1) * 1.8 < y + 1 - 1e-9 || py >= source.height())
            continue;
        for (int x = 0; x + 1 < shown.width(); ++x) {
            const int px = int(std::floor(x / 1.8 + 1e-9));
            if (px + 1 >= source.width())
                break;
            const QRgb a = source.pixel(px, py), b = source.pixel(px + 1, py);
            const QRgb got = shown.pixel(x, y);
            if (std::floor((x + 1) / 1.8 - 1e-9) == px) {
                ASSERT_EQ(got, a) << x << "," << y;
                ++inside;
            } else {
                // Between its two neighbours, never anything else.
                for (int shift : {16, 8, 0}) {
                    auto channel = [shift](QRgb v) { return int(v >> shift) & 0xff; };
                    ASSERT_TRUE(channel(got) >= std::min(channel(a), channel(b)) - 1
                                && channel(got) <= std::max(channel(a), channel(b)) + 1)
                        << x << "," << y;
                }
                ++onEdges;
            }
        }
    }
    // At 1.8, four edges fall inside device pixels in every nine.
    EXPECT_GT(inside, onEdges);
}

// The mouse at 1.8: presses on the arena reach the counters, right to its
// far edge, a name dragged onto another swaps them, and a name clicked twice
// in place is named.
TEST_F(Fitted, MousePressesAndDragsWorkAt18)
{
    showAt(1.8);
    const QPoint arena = inWindow(a.BGV, QPoint(int(700 * 1.8), int(250 * 1.8)));
    QTest::mouseClick(a.windowHandle(), Qt::LeftButton, {}, arena);
    EXPECT_EQ(w.s.HAND_CNT, 1);
    QTest::mouseClick(a.windowHandle(), Qt::RightButton, {}, arena);
    EXPECT_EQ(w.s.FOOT_CNT, 1);
    QTest::mouseClick(a.windowHandle(), Qt::LeftButton, {}, inWindow(a.BGV, QPoint(a.BGV->width() - 1, a.BGV->height() - 1)));
    EXPECT_EQ(w.s.HAND_CNT, 2);
    w.s.PL_NAME[0] = "甲";
    w.s.PL_NAME[1] = "乙";
    for (int seat = 0; seat < 2; ++seat)
        a.setNameCaption(seat, w.s.PL_NAME[seat]);
    const QPoint from = inWindow(a.L_NM[0], a.L_NM[0]->rect().center());
    const QPoint to = inWindow(a.L_NM[1], a.L_NM[1]->rect().center());
    QTest::mousePress(a.windowHandle(), Qt::LeftButton, {}, from);
    QTest::mouseMove(a.windowHandle(), to);
    QTest::mouseRelease(a.windowHandle(), Qt::LeftButton, {}, to);
    EXPECT_EQ(a.nameCaption(0), "乙");
    EXPECT_EQ(w.s.PL_NAME[1], "甲");
    // The hot spot where it is drawn.
    const PixelScale fitted{1.8, 1.0};
    EXPECT_EQ(a.Image1->geometry(), fitted.toLogical(QRect(560, 432, 33, 25)));
}

// The summary over the arena is drawn at the factor, not enlarged from 1x:
// its text has edges that no enlarged picture pixel has.
TEST_F(Fitted, TheSummaryOverTheArenaIsDrawnAtTheFactor)
{
    showAt(1.8);
    ShowNotes({{QString("加点"), QString("側転 ×3　小技+3")}, {QString("減点"), QString("なし")}});
    QCoreApplication::processEvents();
    const QImage source = a.BGV->image();
    const QImage shown = a.BGV->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The panel's text: colours that no enlargement of the 1x picture gives
    // there (each device pixel of an enlargement lies between picture pixels).
    int drawnAnew = 0;
    const QRect panel = PixelScale{1.8, 1.0}.toLogical(QRect(24, 124, 300, 40));
    for (int y = panel.top(); y <= panel.bottom(); ++y)
        for (int x = panel.left(); x <= panel.right(); ++x) {
            const int px = int(x / 1.8), py = int(y / 1.8);
            const QRgb got = shown.pixel(x, y);
            bool between = false;
            for (int dy = 0; dy <= 1 && !between; ++dy)
                for (int dx = 0; dx <= 1 && !between; ++dx)
                    between = channelGap(got, source.pixel(px + dx, py + dy)) <= 8;
            drawnAnew += !between;
        }
    EXPECT_GT(drawnAnew, 50);
    // Cleared: the arena as it was.
    ClearNotes();
    QCoreApplication::processEvents();
    const QImage after = a.BGV->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage plain = ScaledSharp(a.BGV->image(), 1.8);
    EXPECT_EQ(after.copy(panel), plain.copy(panel));
}

// Every label, list and message line holds the longest text it can show at
// every factor from 1.0 to 4.0 (fonts at the factor, never a bitmap).
TEST_F(Fitted, NoTextIsClippedAtAnyFactor)
{
    const QString names[] = {"ＷＷＷＷＷＷ", "鬱鬱鬱鬱鬱鬱", "WWWWWW", "ｶﾞｶﾞｶﾞｶﾞｶﾞｶﾞ"};
    const QStringList upper = {"練習　予選 5試合目(B.L. 70) ×1.6", "リプレイ　大会２回戦", "Debug ENDING 9"};
    QStringList lower = {"小技 10/大技 10/魅力 10", "おつかれさまでした", "減点 -10"};
    QStringList ranking;
    for (const QString& n : names) {
        lower << n + "ｻﾝはクリア!" << n + "サンは 97位" << n + "ｻﾝの演技";
        ranking << RankingLine(10, false, n, 100.0) << RankingLine(1, true, n, 99.9);
    }
    const QStringList feedback = {"宙返り4回ボーナス　小技+10 大技+10\nハンドスプリング　小技+10 大技+10"};
    // What the label shows: its ink within its room (a message line too
    // long for its font is drawn smaller).
    auto fits = [](QLabel* label, const QString& text) {
        const QRect room = label->contentsRect();
        QFont font = label->font();
        int widest = 0;
        for (const QString& line : text.split('\n'))
            widest = std::max(widest, QFontMetrics(font).tightBoundingRect(line).width());
        if (qobject_cast<MessageLabel*>(label) && widest > room.width()) {
            for (qreal size = font.pointSizeF() * room.width() / widest; size > 1; size *= 0.97) {
                font.setPointSizeF(size);
                widest = 0;
                for (const QString& line : text.split('\n'))
                    widest = std::max(widest, QFontMetrics(font).tightBoundingRect(line).width() + 2);
                if (widest <= room.width())
                    break;
            }
            // Not shrunk to nothing: a long name stays readable.
            EXPECT_GE(font.pointSizeF(), label->font().pointSizeF() * 0.8) << text.toStdString();
        }
        const QRect need = QFontMetrics(font).boundingRect(room, int(label->alignment()), text);
        return widest <= room.width() && need.height() <= room.height();
    };
    int visibleRowsAtOne = -1;
    for (int tenths = 10; tenths <= 40; ++tenths) {
        const qreal f = tenths / 10.0;
        a.setBoardScale(PixelScale{f, 1.0});
        for (const QString& t : upper)
            EXPECT_TRUE(fits(a.L_MES1, t)) << f << " " << t.toStdString();
        for (const QString& t : lower)
            EXPECT_TRUE(fits(a.L_MES2, t)) << f << " " << t.toStdString();
        for (const QString& n : names)
            for (QLabel* l : a.L_NM)
                EXPECT_TRUE(fits(l, n)) << f << " " << n.toStdString();
        a.setFeedbackLine(true);
        for (const QString& t : feedback)
            EXPECT_TRUE(fits(a.L_MES2, t)) << f << " " << t.toStdString();
        a.setFeedbackLine(false);
        for (QListWidget* list : {a.SLIST, a.List}) {
            list->clear();
            list->addItems(ranking);
            const QFontMetrics m(list->font());
            for (const QString& line : ranking)
                EXPECT_LE(m.horizontalAdvance(line), list->contentsRect().width()) << f << " " << line.toStdString();
            // As many whole rows in sight as at 1x.
            const int rows = list->contentsRect().height() / list->sizeHintForRow(0);
            if (visibleRowsAtOne < 0)
                visibleRowsAtOne = rows;
            EXPECT_GE(rows, visibleRowsAtOne) << f;
        }
    }
}

// Full screen on a 1280 x 800 handheld fills its height by default; each
// room keeps its own choice: 自動 chosen in full screen stays there, and the
// window keeps its own.
TEST_F(Fitted, FullScreenIsFittedByDefaultAndEachRoomKeepsItsChoice)
{
    QScreen* handheld = nullptr;
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == QLatin1String("laptop"))
            handheld = s;
    if (!handheld)
        GTEST_SKIP() << "needs the screens of tests/shell/screens.json";
    DisplayControl& d = *a.display();
    d.placeOnScreen(handheld->geometry().topLeft());
    a.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
    EXPECT_EQ(d.scaleChoice(), DisplayControl::kAuto);
    EXPECT_EQ(a.boardScale().device, 1);
    d.setFullScreen(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.geometry() == handheld->geometry(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(d.scaleChoice(), DisplayControl::kFit);
    EXPECT_TRUE(d.scaleAction(DisplayControl::kFit)->isChecked());
    EXPECT_EQ(a.HAI->size(), QSize(1067, 800)) << "the whole height";
    EXPECT_EQ(a.HAI->pos(), QPoint((1280 - 1067) / 2, 0)) << "centred on black";
    d.setScaleChoice(DisplayControl::kAuto);
    EXPECT_EQ(a.boardScale().device, 1);
    d.setFullScreen(false);
    EXPECT_EQ(d.scaleChoice(), DisplayControl::kAuto);
    EXPECT_EQ(d.fullChoice(), DisplayControl::kAuto);
    d.setScaleChoice(DisplayControl::kFit);
    EXPECT_EQ(d.windowChoice(), DisplayControl::kFit);
    EXPECT_EQ(d.fullChoice(), DisplayControl::kAuto);
}

// On a 1280 x 800 handheld in full screen (4/3) the name keyboard, the
// largest dialog, fits the screen with its keys large enough to read; at 1x
// it fits the 800 x 600 board.
TEST_F(Fitted, TheNameKeyboardFitsAHandheldAndThe1xBoard)
{
    for (const qreal f : {1.0, 4.0 / 3}) {
        a.setBoardScale(PixelScale{f, 1.0});
        NameEntry entry("選手名の登録", "選手 4の名前を入力してください\n6文字まで", "A選手", kNameCharacters, &a);
        entry.show(); // polished: the dialogs' font at the board's scale
        QCoreApplication::processEvents();
        const QSize room = f > 1 ? QSize(1280, 800) : QSize(800, 600);
        EXPECT_LE(entry.width(), room.width()) << f;
        EXPECT_LE(entry.height(), room.height()) << f;
        auto* key = entry.findChildren<QPushButton*>().value(10);
        ASSERT_TRUE(key);
        EXPECT_GE(key->fontInfo().pixelSize(), f > 1 ? 20 : 15) << f;
    }
}

// The name keyboard's buttons, of fixed size or laid out, hold their text on
// every page at every factor from 1.0 to 4.0 (its font at the factor).
TEST_F(Fitted, TheNameKeyboardsButtonsHoldTheirTextAtAnyFactor)
{
    auto holds = [](QPushButton* b) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        const QFontMetrics m(b->font());
        return m.tightBoundingRect(b->text()).width() <= room.width() && m.height() <= room.height();
    };
    for (int tenths = 10; tenths <= 40; ++tenths) {
        const qreal f = tenths / 10.0;
        a.setBoardScale(PixelScale{f, 1.0});
        NameEntry entry("選手名の登録", "選手 4の名前を入力してください\n6文字まで", "", kNameCharacters, &a);
        entry.show();
        QCoreApplication::processEvents();
        for (int page = 0; page < NameEntry::pageNames().size(); ++page) {
            entry.showPage(page);
            for (QPushButton* b : entry.findChildren<QPushButton*>()) {
                if (!b->isHidden()) {
                    EXPECT_TRUE(holds(b)) << f << " page " << page << " " << b->text().toStdString();
                }
            }
        }
    }
}

// A maximised window is fitted like full screen, and back in its normal
// size it has its own choice again.
TEST_F(Fitted, AMaximisedWindowIsFittedAndGoesBackToItsOwnChoice)
{
    DisplayControl& d = *a.display();
    a.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
    EXPECT_EQ(d.scaleChoice(), DisplayControl::kAuto);
    a.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.isMaximized(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(d.scaleChoice(), DisplayControl::kFit);
    EXPECT_TRUE(d.scaleAction(DisplayControl::kFit)->isChecked());
    QTest::qWait(50); // the bar grown with the board, laid out
    // The board fills the room below the bar one way or the other.
    const QSize room = a.host()->size();
    EXPECT_TRUE(a.HAI->width() <= room.width() && a.HAI->height() <= room.height());
    EXPECT_TRUE(a.HAI->width() >= room.width() - 2 || a.HAI->height() >= room.height() - 2)
        << a.HAI->width() << "x" << a.HAI->height() << " in " << room.width() << "x" << room.height();
    a.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !a.isMaximized(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(d.scaleChoice(), DisplayControl::kAuto);
    EXPECT_TRUE(d.scaleAction(DisplayControl::kAuto)->isChecked());
}
