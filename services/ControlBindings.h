#pragma once
// Which keys, mouse buttons and controller buttons are the hand and the foot
// (and, on a controller, Start). Keys are bound by place (platform/KeyPlaces):
// by default the keys in Z's place and 無変換 are the hand, the keys in X's
// place and Space the foot, so they lie bottom left on any layout. A key or
// button serves one control only; the keys the window and the menus need
// themselves are never bound.

#include <QString>
#include <vector>

namespace kz {

enum class Control { None, Hand, Foot, Start };

// A controller's buttons, numbered as SDL's game controller API numbers them.
namespace pad {
enum Button {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight, Misc1, Paddle1, Paddle2, Paddle3, Paddle4, Touchpad,
    Count
};
// The name files and scripts use ("a", "leftshoulder"; SDL's own), and the
// one the player reads ("A", "LB").
QString ButtonName(int button);
QString ButtonLabel(int button);
// -1 for a name that is no button.
int ButtonNamed(const QString& name);
} // namespace pad

struct ControlBindings {
    static constexpr int kMaxPerControl = 3;
    std::vector<int> handKeys, footKeys;     // places, 1 to 3 each
    bool mouseSwapped = false;               // left button foot, right button hand
    std::vector<int> padHand, padFoot, padStart; // buttons, 1 to 3 each

    static ControlBindings defaults();
    bool operator==(const ControlBindings&) const = default;

    std::vector<int>& keys(Control c) { return c == Control::Hand ? handKeys : footKeys; }
    const std::vector<int>& keys(Control c) const { return c == Control::Hand ? handKeys : footKeys; }
    std::vector<int>& buttons(Control c);
    const std::vector<int>& buttons(Control c) const;
};

// The controller layout with A and B (and X and Y) changed round, for
// players used to a pad whose confirming button lies where B is.
void UseSwappedFaceButtons(ControlBindings& b);
bool FaceButtonsSwapped(const ControlBindings& b);

// What a key press is for. A bound place decides; a key whose place is not
// bound still counts by its letter when that letter is Z or X and the hand
// (or foot) is bound to Z's (or X's) place, so Z and X work on layouts that
// put them elsewhere. Without a place (0: a platform or a synthetic event
// that gives none) the key counts as the US keyboard's key of that letter.
Control KeyControl(const ControlBindings& b, int place, int qtKey);
Control PadControl(const ControlBindings& b, int button);
// The hand or foot a mouse button gives (1 left, 2 right).
Control MouseControl(const ControlBindings& b, bool leftButton);

// Why this key may not be bound (a short sentence), or empty when it may.
// The place and the Qt key are both looked at: either may be unknown (0).
QString RefusedKey(int place, int qtKey);
QString RefusedButton(int button);

// The control other than `c` (hand or foot) this place or button already
// serves; Control::None when it is free. `c` itself is not looked at.
Control KeyTakenBy(const ControlBindings& b, int place, Control c);
Control ButtonTakenBy(const ControlBindings& b, int button, Control c);

// One list alone: 1 to 3 distinct places (buttons) that may be bound.
bool ValidKeyList(const std::vector<int>& places);
bool ValidButtonList(const std::vector<int>& buttons);

// True when every list holds 1 to 3 allowed, distinct values and no value
// serves two controls.
bool ValidBindings(const ControlBindings& b);

} // namespace kz
