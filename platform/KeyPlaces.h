#pragma once
// Keys by their place on the keyboard, not by the letter they type: the
// keycodes of the X keyboard extension (the kernel's key number + 8), which
// Qt hands over as a key event's native scan code on X11 and Wayland alike.
// A place stays where it is whatever the layout: the key in Z's place on a
// US keyboard types W on a French one and Y on a German one.

#include <QString>

namespace kz {

namespace place {
constexpr int kZ = 52;        // bottom row, left: Z on US, W on French, Y on German
constexpr int kX = 53;        // beside it: X on US, French and German
constexpr int kSpace = 65;
constexpr int kMuhenkan = 102; // 無変換, left of the space bar on Japanese keyboards
constexpr int kLowest = 8;
constexpr int kHighest = 255;
} // namespace place

// The name of the key at a place as a US (or, for the Japanese keys, a
// Japanese) keyboard labels it: "Z", "スペース", "無変換"; empty when the
// place is not one of the keys the table knows.
QString UsKeyName(int place);
// The place where a US keyboard has the key that types this Qt key
// (Qt::Key_Z gives the Z place); 0 when there is none.
int UsPlaceOf(int qtKey);
// What a US (or Japanese) keyboard types at this place (Qt::Key_Z at the Z
// place); 0 when the table has no key of its own there.
int UsKeyAt(int place);
// The place a script or a file calls by name: a US key name in lower case
// ("z", "space", "muhenkan", "semicolon") or the keycode's own number.
// 0 when the name means nothing.
int PlaceNamed(const QString& name);

// The name of the key at this place on the keyboard layout in use, as the
// player sees it typed ("W" for the Z place on a French layout); on a system
// where the layout cannot be asked (no X11), the US name.
QString KeyNameOnLayout(int place);

} // namespace kz
