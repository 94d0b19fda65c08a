/*
 * Sets the main window's fixed geometry and fonts from the board's PixelScale and the LARGE_FONT
 * mode, and supplies the board palette and twip conversions. ApplyLayout is the entry: it records
 * the mode's outer size in twips on the window, then sets fonts and places controls. Both read
 * a.boardScale(), so they must run again when the scale changes; UiFont and ApplyUiFonts grow the
 * desktop's menu font by the same scale.
 */
#include "shell/Layout.h"

#include "platform/Fonts.h"
#include "presentation/Countdown.h"
#include "shell/Am.h"
#include "world/GameState.h"
#include "world/World.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolTip>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <cmath>

namespace kz {

QPalette BoardPalette()
{
    const QColor window(239, 239, 239);
    const QColor dark = window.darker(150);
    const QColor mid = window.darker(130);
    // QPalette's constructor takes window text, button, light, dark, mid, text, bright text, base
    // and window, in that order.
    QPalette p(Qt::black, window, window.lighter(150), dark, mid, Qt::black, Qt::white, Qt::white, window);
    p.setColor(QPalette::Midlight, mid.lighter(110));
    p.setColor(QPalette::Shadow, dark.darker(135));
    p.setColor(QPalette::Highlight, QColor(48, 140, 198));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::Link, Qt::blue);
    p.setColor(QPalette::LinkVisited, Qt::magenta);
    p.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    const QColor disabledText(190, 190, 190);
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    p.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    p.setColor(QPalette::Disabled, QPalette::Base, window);
    p.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    p.setColor(QPalette::Disabled, QPalette::Shadow, dark.darker(135).lighter(150));
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    // Every role counts as set, so that none falls back to the desktop's.
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto group = static_cast<QPalette::ColorGroup>(g);
            const auto role = static_cast<QPalette::ColorRole>(r);
            p.setBrush(group, role, p.brush(group, role));
        }
    return p;
}

QSize MainWindowTwips(int largeFont)
{
    // Mode 1 takes the first, smaller pair; any other value takes the second.
    return largeFont == 1 ? QSize(9684, 7848) : QSize(12135, 9705);
}

QSize TitleWindowTwips(int largeFont)
{
    return largeFont == 1 ? QSize(3876, 4608) : QSize(4845, 5700);
}

int LargeFontFor(int w, int h)
{
    // 1 only when both the width and the height are among the listed values; any other screen
    // gives 0.
    const bool width = w == 19200 || w == 13824 || w == 12288 || w == 15360;
    const bool height = h == 14400 || h == 9216 || h == 10368 || h == 12288;
    return width && height ? 1 : 0;
}

int TwipsPerPixel()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    // 1440 twips make an inch, so 96 dpi gives 15 and 144 dpi gives 10; a missing screen or a zero
    // resolution counts as 96, and the result is at least 1.
    return std::max(1, static_cast<int>(std::lround(1440.0 / (dpi > 0 ? dpi : 96.0))));
}

void PlaceControls(Am& a)
{
    // Board coordinates at 1x, enlarged with the board.
    const PixelScale n = a.boardScale();
    // setGeometry takes coordinates in the parent's frame, so the rectangles at 0, 0 sit at their
    // parent's corner. For k = 2, SEL[2] starts at x 160 and L_NM[2] at y 528, before toLogical
    // enlarges them.
    auto place = [n](QWidget* w, int x, int y, int width, int height) {
        w->setGeometry(n.toLogical(QRect(x, y, width, height)));
    };
    place(a.BGV, 8, 8, 786, 300);
    place(a.Image1, 560, 432, 33, 25);
    place(a.SELE, 16, 368, 417, 49);
    for (int k = 0; k < 4; ++k) {
        place(a.SEL[k], 80 * k, 0, 81, 48);
        place(a.L_NM[k], 32, 464 + 32 * k, 137, 25);
    }
    place(a.GM_START, 320, 0, 97, 48);
    place(a.LMES, 16, 312, 417, 49);
    place(a.L_MES1, 0, 0, 417, 49);
    place(a.LMES2, 16, 368, 417, 49);
    place(a.L_MES2, 0, 0, 417, 49);
    place(a.S_PIC, 440, 336, 169, 81);
    place(a.Pic, 616, 336, 169, 81);
    place(a.SLIST, 0, 0, 169, 86);
    place(a.List, 0, 0, 169, 86);
    place(a.Pre, 240, 64, 273, 49);
    place(a.Are, 240, 64, 273, 49);
    // The countdown lamps take their rectangle from the picture they draw, not from this table.
    const QRect lamps = CountdownLamps::pictureArea();
    place(a.Countdown, lamps.x(), lamps.y(), lamps.width(), lamps.height());
}

void ApplyFonts(Am& a, int largeFont)
{
    const bool large = largeFont == 1;
    // The arena's font is drawn into its picture at 1x, so it keeps its size;
    // text in widgets is set at the board's scale and stays sharp.
    const double n = a.boardScale().logical();
    a.BGV->setFont(GameFont(Face::Mincho, large ? 13 : 18));
    // Widget fonts are multiplied by the logical scale, so at 2 the small-font list size of 9
    // becomes 18.
    a.SLIST->setFont(GameFont(Face::Gothic, (large ? 7 : 9) * n));
    a.List->setFont(GameFont(Face::Gothic, (large ? 7 : 9) * n));
    a.L_MES1->setFont(GameFont(Face::PGothic, (large ? 22 : 24) * n));
    // Practice's feedback takes the lower line at half size.
    a.L_MES2->setFont(GameFont(Face::PGothic, (large ? 22 : 27.75) * n * (a.feedbackLine() ? 0.5 : 1.0)));
    for (auto* l : a.L_NM)
        l->setFont(GameFont(Face::Gothic, (large ? 10 : 15.75) * n, true));
}

QFont UiFont(PixelScale scale)
{
    // The desktop's font, as it was before the game changed anything.
    static const QFont desktop = QApplication::font();
    // desktop is captured on the first call only; later changes to the application font do not
    // reach it.
    QFont f = desktop;
    // A logical scale below 1 still gives the desktop's size.
    const double grow = std::max(1.0, double(scale.logical()));
    // A font set in pixels reports a point size of -1, so it grows through its pixel size instead,
    // rounded and kept at 1 or more.
    if (desktop.pointSizeF() > 0)
        f.setPointSizeF(desktop.pointSizeF() * grow);
    else
        f.setPixelSize(std::max(1, int(std::lround(desktop.pixelSize() * grow))));
    return f;
}

void ApplyUiFonts(Am& a)
{
    const QFont f = UiFont(a.boardScale());
    a.bar()->setFont(f);
    // findChildren searches recursively, so every menu of the window, submenus included, takes the
    // same font.
    for (QMenu* m : a.findChildren<QMenu*>())
        m->setFont(f);
    QToolTip::setFont(f);
}

void ApplyLayout()
{
    auto& a = mainWindow();
    const int large = state().LARGE_FONT;
    const QSize twips = MainWindowTwips(large);
    a.outerSizeTwips = twips;
    a.largeFont = large;
    ApplyFonts(a, large);
    PlaceControls(a);
}

} // namespace kz
