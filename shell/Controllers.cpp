#include "shell/Controllers.h"

#include "performance/Passes.h"
#include "platform/Gamepads.h"
#include "shell/Am.h"
#include "shell/EntryPoints.h"
#include "shell/PlayerPreferences.h"
#include "shell/TitleWindow.h"
#include "world/World.h"

#include <QApplication>
#include <QPointer>

namespace kz {

bool GameInFront()
{
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    const QWidget* active = QApplication::activeWindow();
    const auto& a = mainWindow();
    return active && (active == &a || (a.atitle && active == a.atitle));
}

void PressWaitedButton()
{
    auto& a = mainWindow();
    if (a.atitle && a.atitle->isVisible()) {
        a.atitle->keyOnPicture();
        return;
    }
    // Shown buttons only: a hidden one never reacts.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(a.Are), static_cast<QAbstractButton*>(a.Pre)}) {
        if (b->isVisible() && b->isEnabled()) {
            b->click();
            return;
        }
    }
    if (a.GM_START->isVisible() && a.GM_START->isEnabled())
        a.GM_START->click();
}

namespace {
QPointer<Gamepads> gPads;
} // namespace

void OnPadButton(int button)
{
    // Another program's use of the pad, or a press behind a question, is not ours.
    if (!GameInFront())
        return;
    switch (PadControl(CurrentPreferences().controls, button)) {
    case Control::Hand: guarded(CountHand); break;
    case Control::Foot: guarded(CountFoot); break;
    case Control::Start: guarded(PressWaitedButton); break;
    case Control::None: break;
    }
}

void ConnectGamepads(Gamepads& pads)
{
    gPads = &pads;
    QObject::connect(&pads, &Gamepads::pressed, &pads, [](int button) { OnPadButton(button); });
}

Gamepads* ConnectedGamepads()
{
    return gPads;
}

} // namespace kz
