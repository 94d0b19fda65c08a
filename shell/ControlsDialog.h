#pragma once
// 操作設定: the hand's and the foot's keys (pressed to bind them, up to three
// each), the mouse buttons the other way round, the controller's hand, foot
// and Start buttons (or the layout with A and B swapped), and the defaults
// back. Usable with the keyboard, the mouse or a controller alone (moved
// through like every dialog, shell/PadNavigation; while it waits for a
// button to bind, the controller's presses come here as they are). What is
// chosen takes effect and is kept when the dialog is left with OK.

#include "services/ControlBindings.h"

#include <QDialog>
#include <QString>
#include <vector>

class QAbstractButton;
class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;

namespace kz {

class ControlsDialog final : public QDialog {
public:
    ControlsDialog(const ControlBindings& start, QWidget* parent);
    ~ControlsDialog() override;

    const ControlBindings& bindings() const { return b_; }
    // The last explanation shown (a refused key, a key already in use).
    QString message() const;

    // Waits for up to three keys (or controller buttons) for the hand, the
    // foot or (buttons only) Start; the first press replaces the old ones.
    // Enter (Back on a controller) ends it early, Esc gives up.
    void listenForKeys(Control c);
    void listenForButtons(Control c);
    bool listening() const { return listen_ != Listen::Nothing; }
    // A key as the dialog hears it while listening: its place (0: unknown)
    // and Qt key. False when it was not taken in (refused, in use, not listening).
    bool takeKey(int place, int qtKey);
    // A controller's button (SDL's number) while listening for buttons.
    void padButton(int button);
    void swapFaceButtons();
    void resetToDefaults();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Listen { Nothing, Keys, Buttons };
    void refresh();
    void say(const QString& text);
    void finish(bool keep);

    ControlBindings b_;
    Listen listen_ = Listen::Nothing;
    Control listenFor_ = Control::None;
    std::vector<int> heard_;
    QPushButton* keys_[2] = {};
    QPushButton* buttons_[3] = {};
    QCheckBox* mouse_ = nullptr;
    QPushButton* swap_ = nullptr;
    QLabel* message_ = nullptr;
};

// Adds 操作設定 to a menu (before `before`, or at the end); it opens the
// dialog while nothing is under way.
QAction* AddControlsMenuItem(QMenu* menu, QAction* before);
QAction* ControlsAction();
// Whether 操作設定 can be chosen now (when the menu opens).
void RefreshControlsItem();

} // namespace kz
