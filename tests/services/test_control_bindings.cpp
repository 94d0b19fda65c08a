// The controls' bindings: keys by their place on every layout, the letters Z
// and X where a layout moves them, and the bindings kept in the preferences
// value by value.
#include "platform/KeyPlaces.h"
#include "services/ControlBindings.h"
#include "services/Preferences.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kz;

namespace {

const char* nameOf(Control c)
{
    switch (c) {
    case Control::Hand: return "hand";
    case Control::Foot: return "foot";
    case Control::Start: return "start";
    case Control::None: break;
    }
    return "none";
}

} // namespace

// What each layout types at the places that matter (X keycodes), and what
// the default bindings make of it: the keys in Z's and X's places are the
// hand and the foot wherever the letters are.
TEST(ControlBindings, DefaultsByPlaceOnUsFrenchAndGermanLayouts)
{
    const struct {
        const char* layout;
        int place;
        int typed;
        Control want;
    } cases[] = {
        {"us", 52, Qt::Key_Z, Control::Hand},
        {"us", 53, Qt::Key_X, Control::Foot},
        {"us", 65, Qt::Key_Space, Control::Foot},
        {"us", 102, Qt::Key_Muhenkan, Control::Hand},
        {"us", 38, Qt::Key_A, Control::None},
        {"us", 29, Qt::Key_Y, Control::None},
        // AZERTY: W in Z's place, Z where W is on US, A where Q is.
        {"fr", 52, Qt::Key_W, Control::Hand},
        {"fr", 53, Qt::Key_X, Control::Foot},
        {"fr", 25, Qt::Key_Z, Control::Hand},
        {"fr", 24, Qt::Key_A, Control::None},
        {"fr", 38, Qt::Key_Q, Control::None},
        {"fr", 65, Qt::Key_Space, Control::Foot},
        // QWERTZ: Y and Z change places.
        {"de", 52, Qt::Key_Y, Control::Hand},
        {"de", 29, Qt::Key_Z, Control::Hand},
        {"de", 53, Qt::Key_X, Control::Foot},
        {"de", 65, Qt::Key_Space, Control::Foot},
        // A synthetic event without a place counts as the US key.
        {"none", 0, Qt::Key_Z, Control::Hand},
        {"none", 0, Qt::Key_X, Control::Foot},
        {"none", 0, Qt::Key_Q, Control::None},
    };
    const ControlBindings b = ControlBindings::defaults();
    for (const auto& c : cases)
        EXPECT_STREQ(nameOf(KeyControl(b, c.place, c.typed)), nameOf(c.want)) << c.layout << " place " << c.place;
}

TEST(ControlBindings, TheLettersZAndXGiveWayToTheKeysBoundInTheirPlace)
{
    ControlBindings b = ControlBindings::defaults();
    // French: the Z letter's place (W on US) made the foot; Z is the foot now.
    b.footKeys = {25, place::kSpace};
    EXPECT_EQ(KeyControl(b, 25, Qt::Key_Z), Control::Foot);
    // The hand moved off Z's place: the letter Z, wherever it is, is nothing.
    b = ControlBindings::defaults();
    b.handKeys = {38};
    EXPECT_EQ(KeyControl(b, 52, Qt::Key_Z), Control::None);
    EXPECT_EQ(KeyControl(b, 29, Qt::Key_Z), Control::None);
    EXPECT_EQ(KeyControl(b, 38, Qt::Key_Q), Control::Hand);
}

TEST(ControlBindings, ReservedKeysDoubleBindingsAndTheSwappedPad)
{
    for (const auto& [place, key] : {std::pair{9, Qt::Key_Escape}, {95, Qt::Key_F11}, {64, Qt::Key_Alt},
                                     {36, Qt::Key_Return}, {76, Qt::Key_F10}, {23, Qt::Key_Tab}})
        EXPECT_FALSE(RefusedKey(place, key).isEmpty()) << place;
    EXPECT_TRUE(RefusedKey(38, Qt::Key_A).isEmpty());
    EXPECT_FALSE(RefusedButton(pad::Guide).isEmpty());

    ControlBindings b = ControlBindings::defaults();
    EXPECT_TRUE(ValidBindings(b));
    EXPECT_EQ(KeyTakenBy(b, place::kX, Control::Hand), Control::Foot);
    EXPECT_EQ(KeyTakenBy(b, place::kX, Control::Foot), Control::None);
    b.handKeys.push_back(place::kSpace);
    EXPECT_FALSE(ValidBindings(b));

    b = ControlBindings::defaults();
    EXPECT_FALSE(FaceButtonsSwapped(b));
    UseSwappedFaceButtons(b);
    EXPECT_TRUE(FaceButtonsSwapped(b));
    EXPECT_TRUE(ValidBindings(b));
    EXPECT_EQ(PadControl(b, pad::A), Control::Foot);
    EXPECT_EQ(PadControl(b, pad::B), Control::Hand);
    EXPECT_EQ(PadControl(b, pad::Start), Control::Start);
    EXPECT_EQ(MouseControl(b, true), Control::Hand);
    b.mouseSwapped = true;
    EXPECT_EQ(MouseControl(b, true), Control::Foot);
    EXPECT_EQ(MouseControl(b, false), Control::Hand);
}

TEST(ControlBindings, KeptInThePreferencesAndReadValueByValue)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kezora.conf");
    Preferences p;
    p.controls.handKeys = {38, 39, place::kMuhenkan};
    p.controls.footKeys = {40};
    p.controls.mouseSwapped = true;
    UseSwappedFaceButtons(p.controls);
    p.practicePace = 50;
    p.practiceGhost = true;
    ASSERT_TRUE(WritePreferences(path, p));
    const Preferences back = ReadPreferences(path);
    EXPECT_EQ(back.controls, p.controls);
    EXPECT_EQ(back.practicePace, 50);
    EXPECT_TRUE(back.practiceGhost);

    // Each damaged value takes its default; the rest are kept.
    const ControlBindings d = ControlBindings::defaults();
    const struct {
        const char* key;
        const char* value;
        std::function<bool(const Preferences&)> holds;
    } damaged[] = {
        {"controls/handKeys", "9999", [&](const Preferences& r) { return r.controls.handKeys == d.handKeys; }},
        {"controls/handKeys", "38 39 40 41", [&](const Preferences& r) { return r.controls.handKeys == d.handKeys; }},
        {"controls/handKeys", "95", [&](const Preferences& r) { return r.controls.handKeys == d.handKeys; }},
        {"controls/handKeys", "", [&](const Preferences& r) { return r.controls.handKeys == d.handKeys; }},
        // The foot takes the hand's key: the foot gives way, the hand stays.
        {"controls/footKeys", "38", [&](const Preferences& r) { return r.controls.footKeys == d.footKeys && r.controls.handKeys.front() == 38; }},
        {"controls/padHand", "guide", [&](const Preferences& r) { return r.controls.padHand == d.padHand; }},
        {"controls/padStart", "b", [&](const Preferences& r) { return r.controls.padStart == d.padStart; }},
        {"controls/mouseSwapped", "maybe", [](const Preferences& r) { return !r.controls.mouseSwapped; }},
        {"practice/pace", "60", [](const Preferences& r) { return r.practicePace == 100; }},
        {"practice/ghost", "2", [](const Preferences& r) { return !r.practiceGhost; }},
    };
    for (const auto& c : damaged) {
        ASSERT_TRUE(WritePreferences(path, p));
        {
            QSettings file(path, QSettings::IniFormat);
            file.setValue(c.key, QString::fromUtf8(c.value));
        }
        const Preferences r = ReadPreferences(path);
        EXPECT_TRUE(c.holds(r)) << c.key << "=" << c.value;
        EXPECT_EQ(r.volume, p.volume);
    }
}
