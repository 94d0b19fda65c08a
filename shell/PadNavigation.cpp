/*
 * Turns controller presses into what the keyboard would do to Qt widgets. PadOnMenu sends arrows,
 * Return and Escape to an open popup, and can also leave the focused menu bar. PadOnDialog first
 * offers the press to any PadTarget on the path from the focused widget up to the dialog. If none
 * takes it, a direction moves within the focused control while that control can move, and
 * otherwise moves the focus to the nearest control found by NearestInDirection among those
 * FocusableIn lists. A and Start press, open or confirm, and B sends Escape.
 */
#include "shell/PadNavigation.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <limits>

namespace kz {

namespace {

int arrowFor(PadKey key)
{
    switch (key) {
    case PadKey::Up: return Qt::Key_Up;
    case PadKey::Down: return Qt::Key_Down;
    case PadKey::Left: return Qt::Key_Left;
    case PadKey::Right: return Qt::Key_Right;
    // Zero marks a key that is not a direction, which is how isDirection tells them apart.
    default: return 0;
    }
}

bool isDirection(PadKey key)
{
    return arrowFor(key) != 0;
}

QRect globalRect(const QWidget* w)
{
    // Global coordinates, so that controls under different parents can be compared.
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// Whether the focused control moved within itself (a list's row, a slider,
// the text cursor) when given the arrow: then the press was its own.
bool movedWithin(QWidget* focus, PadKey key)
{
    const bool vertical = key == PadKey::Up || key == PadKey::Down;
    if (auto* view = qobject_cast<QAbstractItemView*>(focus)) {
        const QModelIndex before = view->currentIndex();
        // The arrow really goes to the view, and only a change of the current index counts. At the
        // last row, Down changes nothing, so the press falls through and moves the focus out of
        // the list.
        SendKey(view, arrowFor(key));
        return view->currentIndex() != before;
    }
    // Only Left and Right move a text cursor. At either end, the cursor stays put and the focus
    // leaves.
    if (auto* edit = qobject_cast<QLineEdit*>(focus); edit && !vertical) {
        const int before = edit->cursorPosition();
        SendKey(edit, arrowFor(key));
        return edit->cursorPosition() != before;
    }
    // A slider or spin box keeps every horizontal press, even at its limit; Up and Down always
    // move the focus away from it.
    if (!vertical && (qobject_cast<QAbstractSlider*>(focus) || qobject_cast<QAbstractSpinBox*>(focus))) {
        SendKey(focus, arrowFor(key));
        return true;
    }
    return false;
}

} // namespace

void SendKey(QWidget* to, int key, const QString& text)
{
    if (!to)
        return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &release);
}

QList<QWidget*> FocusableIn(QWidget* window)
{
    QList<QWidget*> out;
    if (!window)
        return out;
    // findChildren searches every level. The window() check drops widgets of nested top-level
    // windows, and a widget with a focus proxy is dropped so that only one of the pair is listed.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() == window && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
            && !w->focusProxy())
            out << w;
    }
    return out;
}

QWidget* NearestInDirection(const QWidget* from, const QList<QWidget*>& candidates, PadKey direction)
{
    if (!from)
        return nullptr;
    const QRect a = globalRect(from);
    QWidget* best = nullptr;
    long long bestScore = std::numeric_limits<long long>::max();
    for (QWidget* w : candidates) {
        if (w == from)
            continue;
        const QRect b = globalRect(w);
        // How far it lies that way, edge to edge, and how far off the line.
        int along = 0, across = 0;
        switch (direction) {
        case PadKey::Up:
            // For Up, along is the gap from b's bottom edge to a's top edge, and across is the
            // sideways gap, which is 0 when the two overlap sideways.
            along = a.top() - b.bottom();
            across = std::max({0, b.left() - a.right(), a.left() - b.right()});
            break;
        case PadKey::Down:
            along = b.top() - a.bottom();
            across = std::max({0, b.left() - a.right(), a.left() - b.right()});
            break;
        case PadKey::Left:
            along = a.left() - b.right();
            across = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
            break;
        case PadKey::Right:
            along = b.left() - a.right();
            across = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
            break;
        default:
            // A press that is not a direction finds nothing.
            return nullptr;
        }
        // Overlapping a little still counts as that way; behind does not.
        const QPoint centres = b.center() - a.center();
        const int lean = direction == PadKey::Up ? -centres.y()
                         : direction == PadKey::Down ? centres.y()
                         : direction == PadKey::Left ? -centres.x()
                                                     : centres.x();
        // Example for Down: a spans (0,0,100x20) and b spans (0,40,100x20). Centres are (49,9) and
        // (49,49), so lean is 40 and b counts. along is 40-19=21, across is 0, and the score is
        // 4*21=84.
        if (lean <= 0)
            continue;
        along = std::max(0, along);
        // Off the line costs more than far along it; centres break ties.
        const long long score = 4LL * along + 8LL * across
                                + (direction == PadKey::Up || direction == PadKey::Down ? std::abs(centres.x())
                                                                                         : std::abs(centres.y()));
        if (score < bestScore) {
            bestScore = score;
            best = w;
        }
    }
    return best;
}

void PadOnMenu(QWidget* popup, PadKey key)
{
    // The menu bar that has the focus, in any top-level window.
    auto bar = []() -> QMenuBar* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = w->findChild<QMenuBar*>(); b && b->isVisible() && b->hasFocus())
                return b;
        return nullptr;
    };
    switch (key) {
    case PadKey::Up:
    case PadKey::Down:
    case PadKey::Left:
    case PadKey::Right:
        SendKey(popup, arrowFor(key));
        break;
    case PadKey::A:
    case PadKey::Start:
        // Nothing chosen yet: the first item, as Down would (Enter would
        // close the menu).
        if (auto* menu = qobject_cast<QMenu*>(popup); menu && !menu->activeAction())
            SendKey(popup, Qt::Key_Down);
        else
            SendKey(popup, Qt::Key_Return);
        break;
    case PadKey::B:
        SendKey(popup, Qt::Key_Escape);
        // Out of the menu bar too when that was its last menu.
        if (!QApplication::activePopupWidget())
            if (QMenuBar* b = bar())
                SendKey(b, Qt::Key_Escape);
        break;
    case PadKey::Back:
        // Closes the topmost popup until none is left.
        while (QWidget* open = QApplication::activePopupWidget())
            open->close();
        if (QMenuBar* b = bar())
            SendKey(b, Qt::Key_Escape);
        break;
    default:
        break;
    }
}

void PadOnDialog(QWidget* dialog, PadKey key)
{
    QWidget* focus = QApplication::focusWidget();
    // The application's focus may sit in another window, so the dialog's own focus widget is used
    // instead.
    if (!focus || focus->window() != dialog)
        focus = dialog->focusWidget();
    // A dialog with keys of its own, or a part of it, is asked first.
    for (QWidget* w = focus ? focus : dialog; w; w = w->parentWidget()) {
        if (auto* target = dynamic_cast<PadTarget*>(w); target && target->padKey(key))
            return;
        // The walk stops at the dialog, so windows behind it are never asked.
        if (w == dialog)
            break;
    }
    if (isDirection(key)) {
        if (focus && movedWithin(focus, key))
            return;
        const QList<QWidget*> all = FocusableIn(dialog);
        // With no focus, or a focus that cannot be reached, the first reachable control takes it
        // and the press does nothing more.
        if (!focus || !all.contains(focus)) {
            if (!all.isEmpty())
                all.first()->setFocus(Qt::TabFocusReason);
            return;
        }
        // When nothing lies that way, the focus stays where it is.
        if (QWidget* next = NearestInDirection(focus, all, key))
            next->setFocus(Qt::TabFocusReason);
        return;
    }
    switch (key) {
    case PadKey::A:
    case PadKey::Start:
        if (auto* button = qobject_cast<QAbstractButton*>(focus)) {
            button->click();
        } else if (auto* combo = qobject_cast<QComboBox*>(focus)) {
            combo->showPopup();
        } else {
            // A list's line, a line of text: as Enter does (the default button).
            SendKey(focus ? focus : dialog, Qt::Key_Return);
        }
        break;
    case PadKey::B:
        // Escape goes to the focused control, so a control that handles Escape itself gets it
        // first.
        SendKey(focus ? focus : dialog, Qt::Key_Escape);
        break;
    default:
        break;
    }
}

} // namespace kz
