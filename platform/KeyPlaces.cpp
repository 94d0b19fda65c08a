/*
 * Holds one constant table of key places (X keycodes), each with the Qt key a US or Japanese
 * layout types there, the name scripts use and a display label, and answers four lookups from it:
 * place to label, Qt key to place, place to Qt key, and script name or number to place. Each
 * lookup scans the table from the top and returns the first matching row, so no state is kept
 * beyond the table itself. Labels marked with QT_TRANSLATE_NOOP are only marked here; UsKeyName
 * translates them when it is called.
 */
#include "platform/KeyPlaces.h"

#include <QCoreApplication>
#include <Qt>
#include <array>

namespace kz {

namespace {

// One row per place; a row with qtKey 0 can still be found by place or by script name, but never
// by Qt key.
struct KeyPlace {
    int place;
    int qtKey;          // what a US (or Japanese) layout types there; 0 for keys it shares with another
    const char* script; // the name scripts and files use
    const char* label;  // what the key is called
};

// The places of a 105-key keyboard with the Japanese keys, as X numbers them.
constexpr KeyPlace kPlaces[] = {
    {9, Qt::Key_Escape, "escape", "Esc"},
    {10, Qt::Key_1, "1", "1"}, {11, Qt::Key_2, "2", "2"}, {12, Qt::Key_3, "3", "3"}, {13, Qt::Key_4, "4", "4"},
    {14, Qt::Key_5, "5", "5"}, {15, Qt::Key_6, "6", "6"}, {16, Qt::Key_7, "7", "7"}, {17, Qt::Key_8, "8", "8"},
    {18, Qt::Key_9, "9", "9"}, {19, Qt::Key_0, "0", "0"},
    {20, Qt::Key_Minus, "minus", "-"}, {21, Qt::Key_Equal, "equal", "="},
    {22, Qt::Key_Backspace, "backspace", "BackSpace"}, {23, Qt::Key_Tab, "tab", "Tab"},
    {24, Qt::Key_Q, "q", "Q"}, {25, Qt::Key_W, "w", "W"}, {26, Qt::Key_E, "e", "E"}, {27, Qt::Key_R, "r", "R"},
    {28, Qt::Key_T, "t", "T"}, {29, Qt::Key_Y, "y", "Y"}, {30, Qt::Key_U, "u", "U"}, {31, Qt::Key_I, "i", "I"},
    {32, Qt::Key_O, "o", "O"}, {33, Qt::Key_P, "p", "P"},
    {34, Qt::Key_BracketLeft, "bracketleft", "["}, {35, Qt::Key_BracketRight, "bracketright", "]"},
    {36, Qt::Key_Return, "return", "Enter"}, {37, Qt::Key_Control, "lctrl", QT_TRANSLATE_NOOP("Keys", "左Ctrl")},
    {38, Qt::Key_A, "a", "A"}, {39, Qt::Key_S, "s", "S"}, {40, Qt::Key_D, "d", "D"}, {41, Qt::Key_F, "f", "F"},
    {42, Qt::Key_G, "g", "G"}, {43, Qt::Key_H, "h", "H"}, {44, Qt::Key_J, "j", "J"}, {45, Qt::Key_K, "k", "K"},
    {46, Qt::Key_L, "l", "L"},
    {47, Qt::Key_Semicolon, "semicolon", ";"}, {48, Qt::Key_Apostrophe, "apostrophe", "'"},
    {49, Qt::Key_QuoteLeft, "grave", "`"}, {50, Qt::Key_Shift, "lshift", QT_TRANSLATE_NOOP("Keys", "左Shift")},
    {51, Qt::Key_Backslash, "backslash", "\\"},
    {52, Qt::Key_Z, "z", "Z"}, {53, Qt::Key_X, "x", "X"}, {54, Qt::Key_C, "c", "C"}, {55, Qt::Key_V, "v", "V"},
    {56, Qt::Key_B, "b", "B"}, {57, Qt::Key_N, "n", "N"}, {58, Qt::Key_M, "m", "M"},
    {59, Qt::Key_Comma, "comma", ","}, {60, Qt::Key_Period, "period", "."}, {61, Qt::Key_Slash, "slash", "/"},
    {62, 0, "rshift", QT_TRANSLATE_NOOP("Keys", "右Shift")}, {63, Qt::Key_Asterisk, "kp_multiply", QT_TRANSLATE_NOOP("Keys", "テンキー*")},
    {64, Qt::Key_Alt, "lalt", QT_TRANSLATE_NOOP("Keys", "左Alt")}, {65, Qt::Key_Space, "space", QT_TRANSLATE_NOOP("Keys", "スペース")},
    {66, Qt::Key_CapsLock, "capslock", "CapsLock"},
    {67, Qt::Key_F1, "f1", "F1"}, {68, Qt::Key_F2, "f2", "F2"}, {69, Qt::Key_F3, "f3", "F3"},
    {70, Qt::Key_F4, "f4", "F4"}, {71, Qt::Key_F5, "f5", "F5"}, {72, Qt::Key_F6, "f6", "F6"},
    {73, Qt::Key_F7, "f7", "F7"}, {74, Qt::Key_F8, "f8", "F8"}, {75, Qt::Key_F9, "f9", "F9"},
    {76, Qt::Key_F10, "f10", "F10"},
    {77, Qt::Key_NumLock, "numlock", "NumLock"}, {78, Qt::Key_ScrollLock, "scrolllock", "ScrollLock"},
    {79, 0, "kp_7", QT_TRANSLATE_NOOP("Keys", "テンキー7")}, {80, 0, "kp_8", QT_TRANSLATE_NOOP("Keys", "テンキー8")}, {81, 0, "kp_9", QT_TRANSLATE_NOOP("Keys", "テンキー9")},
    {82, 0, "kp_subtract", QT_TRANSLATE_NOOP("Keys", "テンキー-")}, {83, 0, "kp_4", QT_TRANSLATE_NOOP("Keys", "テンキー4")}, {84, 0, "kp_5", QT_TRANSLATE_NOOP("Keys", "テンキー5")},
    {85, 0, "kp_6", QT_TRANSLATE_NOOP("Keys", "テンキー6")}, {86, Qt::Key_Plus, "kp_add", QT_TRANSLATE_NOOP("Keys", "テンキー+")}, {87, 0, "kp_1", QT_TRANSLATE_NOOP("Keys", "テンキー1")},
    {88, 0, "kp_2", QT_TRANSLATE_NOOP("Keys", "テンキー2")}, {89, 0, "kp_3", QT_TRANSLATE_NOOP("Keys", "テンキー3")}, {90, 0, "kp_0", QT_TRANSLATE_NOOP("Keys", "テンキー0")},
    {91, 0, "kp_decimal", QT_TRANSLATE_NOOP("Keys", "テンキー.")},
    {94, Qt::Key_Less, "less", "<"}, {95, Qt::Key_F11, "f11", "F11"}, {96, Qt::Key_F12, "f12", "F12"},
    {97, 0, "ro", QT_TRANSLATE_NOOP("Keys", "ろ")}, {98, Qt::Key_Katakana, "katakana", QT_TRANSLATE_NOOP("Keys", "カタカナ")}, {99, Qt::Key_Hiragana, "hiragana", QT_TRANSLATE_NOOP("Keys", "ひらがな")},
    {100, Qt::Key_Henkan, "henkan", QT_TRANSLATE_NOOP("Keys", "変換")}, {101, Qt::Key_Hiragana_Katakana, "kana", QT_TRANSLATE_NOOP("Keys", "カタカナひらがな")},
    {102, Qt::Key_Muhenkan, "muhenkan", QT_TRANSLATE_NOOP("Keys", "無変換")},
    {104, Qt::Key_Enter, "kp_enter", QT_TRANSLATE_NOOP("Keys", "テンキーEnter")}, {105, 0, "rctrl", QT_TRANSLATE_NOOP("Keys", "右Ctrl")},
    {106, 0, "kp_divide", QT_TRANSLATE_NOOP("Keys", "テンキー/")}, {107, Qt::Key_Print, "print", "PrintScreen"},
    {108, Qt::Key_AltGr, "ralt", QT_TRANSLATE_NOOP("Keys", "右Alt")},
    {110, Qt::Key_Home, "home", "Home"}, {111, Qt::Key_Up, "up", QT_TRANSLATE_NOOP("Keys", "↑")}, {112, Qt::Key_PageUp, "pageup", "PageUp"},
    {113, Qt::Key_Left, "left", QT_TRANSLATE_NOOP("Keys", "←")}, {114, Qt::Key_Right, "right", QT_TRANSLATE_NOOP("Keys", "→")}, {115, Qt::Key_End, "end", "End"},
    {116, Qt::Key_Down, "down", QT_TRANSLATE_NOOP("Keys", "↓")}, {117, Qt::Key_PageDown, "pagedown", "PageDown"},
    {118, Qt::Key_Insert, "insert", "Insert"}, {119, Qt::Key_Delete, "delete", "Delete"},
    {127, Qt::Key_Pause, "pause", "Pause"}, {132, Qt::Key_yen, "yen", QT_TRANSLATE_NOOP("Keys", "¥")},
    {133, Qt::Key_Super_L, "lsuper", QT_TRANSLATE_NOOP("Keys", "左Super")}, {134, Qt::Key_Super_R, "rsuper", QT_TRANSLATE_NOOP("Keys", "右Super")},
    {135, Qt::Key_Menu, "menu", "Menu"},
};

// Linear scan over the whole table; places the table skips (92, 93, 103, 109 and others) give
// null.
const KeyPlace* find(int place)
{
    for (const KeyPlace& k : kPlaces)
        if (k.place == place)
            return &k;
    return nullptr;
}

} // namespace

QString UsKeyName(int place)
{
    const KeyPlace* k = find(place);
    // The "Keys" context matches the QT_TRANSLATE_NOOP marks, so labels such as 左Shift can be
    // translated; a plain label such as "Esc", with no translation, comes back as written.
    return k ? QCoreApplication::translate("Keys", k->label) : QString();
}

int UsPlaceOf(int qtKey)
{
    // Without this, a query for 0 would match the first row whose qtKey is 0 (right Shift, 62)
    // instead of meaning "no key".
    if (qtKey == 0)
        return 0;
    // The first match wins: Qt::Key_Shift gives 50 (left Shift), because right Shift's row carries
    // 0; Qt::Key_Plus gives 86, the keypad's plus.
    for (const KeyPlace& k : kPlaces)
        if (k.qtKey == qtKey)
            return k.place;
    return 0;
}

int UsKeyAt(int place)
{
    const KeyPlace* k = find(place);
    // 0 means either an unknown place or a row that shares its key with another, such as 62 (right
    // Shift) or 79 (keypad 7).
    return k ? k->qtKey : 0;
}

int PlaceNamed(const QString& name)
{
    // Script names are tried before numbers and compared case-sensitively: "7" gives 16 (the 7
    // key), not keycode 7, and "Z" matches no row, fails toInt and gives 0.
    for (const KeyPlace& k : kPlaces)
        if (name == QLatin1String(k.script))
            return k.place;
    bool ok = false;
    // A plain number is taken as a keycode only within kLowest..kHighest: "110" gives 110, while
    // "300" or "-1" give 0.
    const int n = name.toInt(&ok);
    return ok && n >= place::kLowest && n <= place::kHighest ? n : 0;
}

} // namespace kz
