/*
 * Maps key places, controller buttons and the mouse to the hand, foot and Start controls of a
 * ControlBindings, and vets bindings. RefusedKey and RefusedButton say why a single key or button
 * may not be bound, the list checks add size and distinctness, and ValidBindings adds that no
 * value serves two controls. Lookups try the hand first, then the foot, then Start, which only
 * matters for bindings ValidBindings would refuse.
 */
#include "services/ControlBindings.h"

#include "platform/KeyPlaces.h"

#include <QCoreApplication>
#include <Qt>
#include <algorithm>

namespace kz {

namespace pad {

namespace {
// Indexed by pad::Button, so the order must follow the enum's; ButtonNamed searches these names.
constexpr const char* kNames[Count] = {
    "a", "b", "x", "y", "back", "guide", "start", "leftstick", "rightstick", "leftshoulder", "rightshoulder",
    "dpup", "dpdown", "dpleft", "dpright", "misc1", "paddle1", "paddle2", "paddle3", "paddle4", "touchpad"};
// Only marked for translation here and translated on each ButtonLabel call, so a change of
// language shows at once; labels without a translation are returned as written.
constexpr const char* kLabels[Count] = {"A", "B", "X", "Y", "Back", "Guide", "Start",
                                        QT_TRANSLATE_NOOP("Keys", "左スティック押し込み"),
                                        QT_TRANSLATE_NOOP("Keys", "右スティック押し込み"), "LB", "RB",
                                        QT_TRANSLATE_NOOP("Keys", "十字↑"), QT_TRANSLATE_NOOP("Keys", "十字↓"),
                                        QT_TRANSLATE_NOOP("Keys", "十字←"), QT_TRANSLATE_NOOP("Keys", "十字→"), "Misc",
                                        QT_TRANSLATE_NOOP("Keys", "パドル1"), QT_TRANSLATE_NOOP("Keys", "パドル2"),
                                        QT_TRANSLATE_NOOP("Keys", "パドル3"), QT_TRANSLATE_NOOP("Keys", "パドル4"),
                                        QT_TRANSLATE_NOOP("Keys", "タッチパッド")};
} // namespace

QString ButtonName(int button)
{
    return button >= 0 && button < Count ? QString::fromLatin1(kNames[button]) : QString();
}

QString ButtonLabel(int button)
{
    return button >= 0 && button < Count ? QCoreApplication::translate("Keys", kLabels[button]) : QString();
}

// Case-sensitive and exact: "A" or "left shoulder" gives -1.
int ButtonNamed(const QString& name)
{
    for (int b = 0; b < Count; ++b)
        if (name == QLatin1String(kNames[b]))
            return b;
    return -1;
}

} // namespace pad

namespace {

bool holds(const std::vector<int>& v, int x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}

// RefusedKey never matches an entry by a zero place or a zero Qt key, so the Meta entry is refused
// only by its Qt key.
struct Reserved {
    int place;
    int qtKey;
    const char* why;
};

// The window's own keys (full screen, the menus, moving between buttons and
// pressing them) and the dialog's: never a control.
constexpr Reserved kReservedKeys[] = {
    {9, Qt::Key_Escape, QT_TRANSLATE_NOOP("Controls", "Esc は全画面表示を抜けるのに使います")},
    {95, Qt::Key_F11, QT_TRANSLATE_NOOP("Controls", "F11 は全画面表示の切り替えに使います")},
    {64, Qt::Key_Alt, QT_TRANSLATE_NOOP("Controls", "Alt は Alt+Enter（全画面表示）とメニューに使います")},
    {108, Qt::Key_AltGr, QT_TRANSLATE_NOOP("Controls", "Alt は Alt+Enter（全画面表示）とメニューに使います")},
    {36, Qt::Key_Return, QT_TRANSLATE_NOOP("Controls", "Enter は Alt+Enter（全画面表示）とボタンを押すのに使います")},
    {104, Qt::Key_Enter, QT_TRANSLATE_NOOP("Controls", "Enter は Alt+Enter（全画面表示）とボタンを押すのに使います")},
    {76, Qt::Key_F10, QT_TRANSLATE_NOOP("Controls", "F10 はメニューを開くのに使います")},
    {135, Qt::Key_Menu, QT_TRANSLATE_NOOP("Controls", "このキーはメニューを開くのに使います")},
    {23, Qt::Key_Tab, QT_TRANSLATE_NOOP("Controls", "Tab はボタンの間を移るのに使います")},
    {133, Qt::Key_Super_L, QT_TRANSLATE_NOOP("Controls", "このキーはデスクトップが使います")},
    {134, Qt::Key_Super_R, QT_TRANSLATE_NOOP("Controls", "このキーはデスクトップが使います")},
    {0, Qt::Key_Meta, QT_TRANSLATE_NOOP("Controls", "このキーはデスクトップが使います")},
    {22, Qt::Key_Backspace, QT_TRANSLATE_NOOP("Controls", "BackSpace と Delete は文字を消すのに使います")},
    {119, Qt::Key_Delete, QT_TRANSLATE_NOOP("Controls", "BackSpace と Delete は文字を消すのに使います")},
};

} // namespace

// Each place must lie in the keyboard's place range and not be reserved; RefusedKey is asked with
// Qt key 0, so only the table's places count. Duplicates are found by counting, which is cheap for
// at most three entries.
bool ValidKeyList(const std::vector<int>& keys)
{
    if (keys.empty() || keys.size() > ControlBindings::kMaxPerControl)
        return false;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] < place::kLowest || keys[i] > place::kHighest || !RefusedKey(keys[i], 0).isEmpty())
            return false;
        if (std::count(keys.begin(), keys.end(), keys[i]) > 1)
            return false;
    }
    return true;
}

// The same checks for controller buttons; Back and Guide fail through RefusedButton.
bool ValidButtonList(const std::vector<int>& buttons)
{
    if (buttons.empty() || buttons.size() > ControlBindings::kMaxPerControl)
        return false;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] < 0 || buttons[i] >= pad::Count || !RefusedButton(buttons[i]).isEmpty())
            return false;
        if (std::count(buttons.begin(), buttons.end(), buttons[i]) > 1)
            return false;
    }
    return true;
}

namespace {

bool shareAny(const std::vector<int>& a, const std::vector<int>& b)
{
    return std::any_of(a.begin(), a.end(), [&](int x) { return holds(b, x); });
}

} // namespace

ControlBindings ControlBindings::defaults()
{
    ControlBindings b;
    b.handKeys = {place::kZ, place::kMuhenkan};
    b.footKeys = {place::kX, place::kSpace};
    b.padHand = {pad::A, pad::X, pad::LeftShoulder};
    b.padFoot = {pad::B, pad::Y, pad::RightShoulder};
    b.padStart = {pad::Start};
    return b;
}

// Any control but Hand and Foot, None included, gives the Start list; keys() likewise gives the
// foot list for anything but Hand.
std::vector<int>& ControlBindings::buttons(Control c)
{
    return c == Control::Hand ? padHand : c == Control::Foot ? padFoot : padStart;
}

const std::vector<int>& ControlBindings::buttons(Control c) const
{
    return c == Control::Hand ? padHand : c == Control::Foot ? padFoot : padStart;
}

// Replaces all three controller lists, so buttons the player bound one by one are lost; keys and
// mouse are left alone.
void UseSwappedFaceButtons(ControlBindings& b)
{
    b.padHand = {pad::B, pad::Y, pad::LeftShoulder};
    b.padFoot = {pad::A, pad::X, pad::RightShoulder};
    b.padStart = {pad::Start};
}

// True only when the controller lists equal the swapped layout exactly, order included: {Y, B, LB}
// for the hand does not count.
bool FaceButtonsSwapped(const ControlBindings& b)
{
    ControlBindings swapped = b;
    UseSwappedFaceButtons(swapped);
    return swapped == b;
}

Control KeyControl(const ControlBindings& b, int place, int qtKey)
{
    // No place from the platform: the US keyboard's place of that Qt key is used, or 0 when it has
    // none.
    if (place == 0)
        place = UsPlaceOf(qtKey);
    if (place == 0)
        return Control::None;
    if (holds(b.handKeys, place))
        return Control::Hand;
    if (holds(b.footKeys, place))
        return Control::Foot;
    // An unbound place: the letters Z and X still count while their US
    // places are the controls'.
    if (qtKey == Qt::Key_Z && holds(b.handKeys, place::kZ))
        return Control::Hand;
    if (qtKey == Qt::Key_X && holds(b.footKeys, place::kX))
        return Control::Foot;
    return Control::None;
}

Control PadControl(const ControlBindings& b, int button)
{
    if (holds(b.padHand, button))
        return Control::Hand;
    if (holds(b.padFoot, button))
        return Control::Foot;
    if (holds(b.padStart, button))
        return Control::Start;
    return Control::None;
}

Control MouseControl(const ControlBindings& b, bool leftButton)
{
    // The left button gives the hand unless swapped; the right button gives the foot unless
    // swapped.
    return leftButton != b.mouseSwapped ? Control::Hand : Control::Foot;
}

QString RefusedKey(int place, int qtKey)
{
    // The first table entry that matches by place or by Qt key gives the reason; a zero argument
    // is not compared.
    for (const Reserved& r : kReservedKeys)
        if ((place != 0 && r.place == place) || (qtKey != 0 && r.qtKey == qtKey))
            return QCoreApplication::translate("Controls", r.why);
    // A key with neither a place of its own nor a US place has nothing to bind, so it is refused.
    if (place == 0 && UsPlaceOf(qtKey) == 0)
        return QCoreApplication::translate("Controls", "このキーの場所が分からないので使えません");
    return {};
}

QString RefusedButton(int button)
{
    switch (button) {
    case pad::Back: return QCoreApplication::translate("Controls", "Back はメニューを開くのに使います");
    case pad::Guide: return QCoreApplication::translate("Controls", "このボタンはデスクトップやランチャーが使います");
    // Every other button in 0..Count-1 may be bound; a number outside that range gets a general
    // reason.
    default: return button >= 0 && button < pad::Count ? QString() : QCoreApplication::translate("Controls", "このボタンは使えません");
    }
}

Control KeyTakenBy(const ControlBindings& b, int place, Control c)
{
    // Only the hand and foot hold keys, so when c is Start both are checked.
    for (Control other : {Control::Hand, Control::Foot})
        if (other != c && holds(b.keys(other), place))
            return other;
    return Control::None;
}

Control ButtonTakenBy(const ControlBindings& b, int button, Control c)
{
    // Start is searched too, since buttons can be bound to it.
    for (Control other : {Control::Hand, Control::Foot, Control::Start})
        if (other != c && holds(b.buttons(other), button))
            return other;
    return Control::None;
}

bool ValidBindings(const ControlBindings& b)
{
    // mouseSwapped needs no check; the three button lists must be pairwise disjoint, and the two
    // key lists likewise.
    return ValidKeyList(b.handKeys) && ValidKeyList(b.footKeys) && !shareAny(b.handKeys, b.footKeys)
        && ValidButtonList(b.padHand) && ValidButtonList(b.padFoot) && ValidButtonList(b.padStart)
        && !shareAny(b.padHand, b.padFoot) && !shareAny(b.padHand, b.padStart) && !shareAny(b.padFoot, b.padStart);
}

} // namespace kz
