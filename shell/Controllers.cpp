#include "shell/Controllers.h"

#include "performance/Passes.h"
#include "platform/Gamepads.h"
#include "shell/Am.h"
#include "shell/EntryPoints.h"
#include "shell/TitleWindow.h"
#include "world/World.h"

namespace kz {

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

void ConnectGamepads(Gamepads& pads)
{
    QObject::connect(&pads, &Gamepads::hand, &pads, [] { guarded(CountHand); });
    QObject::connect(&pads, &Gamepads::foot, &pads, [] { guarded(CountFoot); });
    QObject::connect(&pads, &Gamepads::start, &pads, [] { guarded(PressWaitedButton); });
}

} // namespace kz
