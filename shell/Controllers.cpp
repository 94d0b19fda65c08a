#include "shell/Controllers.h"

#include "game/Practice.h"
#include "performance/Passes.h"
#include "shell/Am.h"
#include "shell/ControlsDialog.h"
#include "shell/Display.h"
#include "shell/EntryPoints.h"
#include "shell/Menus.h"
#include "shell/PadNavigation.h"
#include "shell/PlayerPreferences.h"
#include "shell/TitleWindow.h"
#include "world/World.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace kz {

namespace {

QPointer<QWidget> gCursor; // the board's control the D-pad is on

// The setup panel's buttons and the names of the seats in play, while the
// game waits for its players.
QList<QWidget*> boardTargets()
{
    auto& a = mainWindow();
    QList<QWidget*> out;
    if (!IdleForSession() || !a.SELE->isVisible())
        return out;
    for (QAbstractButton* b : a.SEL)
        out << b;
    out << a.GM_START;
    for (QLabel* l : a.L_NM)
        if (l->isVisible() && !l->text().trimmed().isEmpty())
            out << l;
    return out;
}

// Presses for the board itself while the game is idle; true when taken.
bool padOnBoard(PadKey key)
{
    auto& a = mainWindow();
    if (key == PadKey::Back) {
        a.display()->openMenus();
        return true;
    }
    const QList<QWidget*> targets = boardTargets();
    if (targets.isEmpty()) {
        gCursor = nullptr;
        return false;
    }
    if (gCursor && (!targets.contains(gCursor) || !gCursor->hasFocus()))
        gCursor = nullptr; // the mouse or the keyboard went elsewhere
    switch (key) {
    case PadKey::Up:
    case PadKey::Down:
    case PadKey::Left:
    case PadKey::Right: {
        QWidget* next = gCursor ? NearestInDirection(gCursor, targets, key) : nullptr;
        if (!gCursor) {
            // First on the chosen number of players.
            next = a.SEL[0];
            for (QAbstractButton* b : a.SEL)
                if (b->isChecked())
                    next = b;
        }
        if (next) {
            gCursor = next;
            next->setFocus(Qt::TabFocusReason);
        }
        return true;
    }
    case PadKey::A:
        if (!gCursor)
            return false;
        if (auto* b = qobject_cast<QAbstractButton*>(gCursor.data())) {
            b->click();
        } else if (auto* name = qobject_cast<NameLabel*>(gCursor.data())) {
            // As a click on the name: its keyboard.
            const int seat = name->seat();
            guarded([seat] {
                DragStart(seat);
                DropOn(seat);
            });
        }
        return true;
    default:
        return false;
    }
}

// A question answered leaves the game in front: without a window manager
// (a handheld's session) nobody else gives the window back its focus, and a
// controller would steer nothing.
class FrontKeeper final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        auto* w = qobject_cast<QWidget*>(obj);
        if (ev->type() == QEvent::Hide && w && w->isWindow() && w->isModal())
            QTimer::singleShot(0, this, [] {
                if (QApplication::activeWindow())
                    return;
                QWidget* next = QApplication::activeModalWidget();
                auto& a = mainWindow();
                if (!next)
                    next = a.atitle && a.atitle->isVisible() ? static_cast<QWidget*>(a.atitle) : &a;
                if (next->isVisible())
                    next->activateWindow();
            });
        return false;
    }
};

} // namespace

QWidget* BoardCursor()
{
    return gCursor;
}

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

// The button a key stands for when no button came with it.
int buttonOf(PadKey key)
{
    switch (key) {
    case PadKey::Up: return pad::DpadUp;
    case PadKey::Down: return pad::DpadDown;
    case PadKey::Left: return pad::DpadLeft;
    case PadKey::Right: return pad::DpadRight;
    case PadKey::A: return pad::A;
    case PadKey::B: return pad::B;
    case PadKey::X: return pad::X;
    case PadKey::Y: return pad::Y;
    case PadKey::LeftShoulder: return pad::LeftShoulder;
    case PadKey::RightShoulder: return pad::RightShoulder;
    case PadKey::Back: return pad::Back;
    case PadKey::Start: return pad::Start;
    case PadKey::Other: break;
    }
    return -1;
}

} // namespace

void OnPadKey(PadKey key, int button)
{
    // Another program in front: not ours.
    if (!QApplication::activeWindow())
        return;
    if (QWidget* popup = QApplication::activePopupWidget()) {
        PadOnMenu(popup, key);
        return;
    }
    if (button == kButtonOfKey)
        button = buttonOf(key);
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // 操作設定 waiting for a button to bind takes it as it is.
        if (auto* controls = dynamic_cast<ControlsDialog*>(modal); controls && controls->listening()) {
            if (button >= 0)
                controls->padButton(button);
            return;
        }
        PadOnDialog(modal, key);
        return;
    }
    if (!GameInFront())
        return;
    auto& a = mainWindow();
    if (a.atitle && QApplication::activeWindow() == a.atitle) {
        if (key == PadKey::A || key == PadKey::Start)
            guarded(PressWaitedButton);
        return;
    }
    if (padOnBoard(key))
        return;
    if (button < 0)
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
    QObject::connect(&pads, &Gamepads::key, &pads, [](PadKey key, int button) { OnPadKey(key, button); });
    qApp->installEventFilter(new FrontKeeper(&pads));
}

} // namespace kz
