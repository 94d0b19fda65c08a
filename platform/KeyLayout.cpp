// The layout in use, asked of the X server: what the key at a place types.
#include "platform/KeyPlaces.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#define XK_LATIN1
#define XK_XKB_KEYS
#include <X11/keysymdef.h>

namespace kz {

namespace {

// A keysym that stands for a character: Latin-1 as it is, the rest by the
// Unicode range X keeps for them.
QString characterOf(KeySym sym)
{
    char32_t c = 0;
    if ((sym >= 0x21 && sym <= 0x7e) || (sym >= 0xa1 && sym <= 0xff))
        c = static_cast<char32_t>(sym);
    else if ((sym & 0xff000000) == 0x01000000)
        c = static_cast<char32_t>(sym & 0x00ffffff);
    if (c == 0)
        return {};
    return QString::fromUcs4(&c, 1).toUpper();
}

// Dead keys type nothing themselves; they are called by the accent they add.
QString deadKeyName(KeySym sym)
{
    switch (sym) {
    case XK_dead_circumflex: return "^";
    case XK_dead_diaeresis: return "¨";
    case XK_dead_acute: return "´";
    case XK_dead_grave: return "`";
    case XK_dead_tilde: return "~";
    default: return {};
    }
}

} // namespace

QString KeyNameOnLayout(int place)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display || place < place::kLowest || place > place::kHighest)
        return UsKeyName(place);
    XkbStateRec state{};
    const int group = XkbGetState(display, XkbUseCoreKbd, &state) == Success ? state.group : 0;
    // Asked afresh: Xlib's own copy of the keymap is not told when the
    // layout changes (Qt takes those events), so it would name the old one.
    XkbDescPtr map = XkbGetMap(display, XkbKeySymsMask, XkbUseCoreKbd);
    if (!map)
        return UsKeyName(place);
    const auto code = static_cast<KeyCode>(place);
    KeySym sym = NoSymbol;
    if (code >= map->min_key_code && code <= map->max_key_code && XkbKeyNumGroups(map, code) > 0) {
        const int g = group < XkbKeyNumGroups(map, code) ? group : 0;
        sym = XkbKeySymEntry(map, code, 0, g);
    }
    XkbFreeKeyboard(map, 0, True);
    if (sym == NoSymbol)
        return UsKeyName(place);
    QString name = characterOf(sym);
    if (name.isEmpty())
        name = deadKeyName(sym);
    // Keys that type nothing (Space, Shift, 無変換) keep their places on
    // every layout: the table's name says them best.
    if (name.isEmpty())
        name = UsKeyName(place);
    if (name.isEmpty())
        name = QString::fromLatin1(XKeysymToString(sym));
    return name;
}

} // namespace kz
