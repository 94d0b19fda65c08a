#include "shell/Controllers.h"

#include "performance/Passes.h"
#include "platform/Gamepads.h"
#include "shell/Am.h"
#include "shell/EntryPoints.h"
#include "shell/TitleWindow.h"
#include "world/World.h"

#include <QApplication>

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

void ConnectGamepads(Gamepads& pads)
{
    // Another program's use of the pad, or a press behind a question, is not ours.
    auto ifInFront = [](void (*press)()) {
        return [press] {
            if (GameInFront())
                guarded(press);
        };
    };
    QObject::connect(&pads, &Gamepads::hand, &pads, ifInFront(CountHand));
    QObject::connect(&pads, &Gamepads::foot, &pads, ifInFront(CountFoot));
    QObject::connect(&pads, &Gamepads::start, &pads, ifInFront(PressWaitedButton));
}

} // namespace kz
