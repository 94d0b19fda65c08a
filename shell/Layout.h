#pragma once
// The fixed pixel layout of the main window and the two display modes.

#include "platform/PixelScale.h"

#include <QFont>
#include <QPalette>
#include <QRect>
#include <QSize>

namespace kz {

class Am;

// The rectangles of the controls that the layout sets, in pixels.
void PlaceControls(Am& a);

// Fonts of the two display modes.
void ApplyFonts(Am& a, int largeFont);

// The menu bar, the menus and the dialogs grow with the board (never shrink
// below the desktop's size): the desktop's font at the board's logical scale.
QFont UiFont(PixelScale scale);
// The menu bar, its menus and tool tips; dialogs take UiFont as they open.
void ApplyUiFonts(Am& a);

// Reads LARGE_FONT: window sizes and fonts for the mode, the rectangles for both.
void ApplyLayout();

// The standard light scheme's colours, every role of every group set: the
// board is the game's own art and keeps them under any desktop theme.
QPalette BoardPalette();

// Outer window sizes in twips for a mode.
QSize MainWindowTwips(int largeFont);
QSize TitleWindowTwips(int largeFont);

// 1 for the screens the small-font layout was made for, by width and height in twips.
int LargeFontFor(int widthTwips, int heightTwips);

// Twips per pixel at the screen's logical resolution.
int TwipsPerPixel();

} // namespace kz
