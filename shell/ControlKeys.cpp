#include "shell/ControlKeys.h"

#include "game/Practice.h"
#include "performance/Passes.h"
#include "services/ControlBindings.h"
#include "shell/Am.h"
#include "shell/PlayerPreferences.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

namespace kz {

namespace {

// The event is counted where it is first delivered and nowhere on its way up.
class ControlKeys final : public QObject {
public:
    explicit ControlKeys(Am* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        const QEvent::Type type = ev->type();
        if (ReplayRunning() && (type == QEvent::KeyPress || type == QEvent::MouseButtonPress
                                || type == QEvent::MouseButtonDblClick)) {
            // Any key or click stops a replay, and does nothing else.
            auto* w = qobject_cast<QWidget*>(obj);
            if (!w || w->window() != window_)
                return false;
            StopSession();
            return true;
        }
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
            return false;
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w || w->window() != window_)
            return false;
        auto* key = static_cast<QKeyEvent*>(ev);
        // A hidden button may still hold the focus: Space and Enter never press it.
        const bool buttonKey = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool swallow = buttonKey && !w->isVisible();
        if (ev->type() == QEvent::KeyRelease)
            return swallow;
        QWidget* first = QApplication::focusWidget();
        if (!first || first->window() != window_)
            first = window_;
        if (w != first)
            return swallow;
        const Control control = KeyControl(CurrentPreferences().controls, static_cast<int>(key->nativeScanCode()), key->key());
        if (control == Control::Hand || control == Control::Foot) {
            control == Control::Hand ? CountHand() : CountFoot();
            // Space as a control still presses a focused button that is shown.
            return key->key() == Qt::Key_Space ? swallow : true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && !swallow) {
                if (!key->isAutoRepeat())
                    b->click();
                return true;
            }
        }
        return swallow;
    }

private:
    Am* window_;
};

} // namespace

void InstallControlKeys(Am& window)
{
    qApp->installEventFilter(new ControlKeys(&window));
}

} // namespace kz
