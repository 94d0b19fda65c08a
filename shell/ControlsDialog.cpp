/*
 * Edits a copy of the bindings it is given: each setting's button starts listening for keys or
 * controller buttons, and what is heard is collected in heard_ until finish writes it into the
 * copy or drops it. While listening, the app-wide event filter sends key presses to takeKey, and
 * padButton takes controller buttons. refresh redraws every caption from the copy, or from what is
 * being heard. The menu item opens the dialog only while IdleForSession holds, and stores the copy
 * through ChangePreferences only when it is accepted and differs from the current preferences.
 */
#include "shell/ControlsDialog.h"

#include "game/Practice.h"
#include "platform/KeyPlaces.h"
#include "shell/Am.h"
#include "shell/Captions.h"
#include "shell/EntryPoints.h"
#include "shell/PlayerPreferences.h"
#include "world/World.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace kz {

namespace {

// A QPointer, so RefreshControlsItem sees null once the menu that owns the action has been
// destroyed.
QPointer<QAction> gAction;

// Control::None, and any value not listed, gives an empty name.
QString controlName(Control c)
{
    switch (c) {
    case Control::Hand: return QCoreApplication::translate("Controls", "手");
    case Control::Foot: return QCoreApplication::translate("Controls", "足");
    case Control::Start: return QCoreApplication::translate("Controls", "スタート");
    case Control::None: break;
    }
    return {};
}

// An empty list gives an empty string, so a control with no keys shows a blank button.
QString keyList(const std::vector<int>& places)
{
    QStringList names;
    for (int p : places)
        names << KeyNameOnLayout(p);
    return names.join(QCoreApplication::translate("Controls", "、"));
}

QString buttonList(const std::vector<int>& buttons)
{
    QStringList names;
    for (int b : buttons)
        names << pad::ButtonLabel(b);
    return names.join(QCoreApplication::translate("Controls", "、"));
}

// The order matches keys_ and buttons_: index 0 is the hand and 1 the foot, and Start is
// buttons_[2]. finish relies on this order when it puts the focus back.
constexpr Control kKeyControls[2] = {Control::Hand, Control::Foot};
constexpr Control kPadControls[3] = {Control::Hand, Control::Foot, Control::Start};

} // namespace

ControlsDialog::ControlsDialog(const ControlBindings& start, QWidget* parent)
    : QDialog(parent), b_(start)
{
    setWindowTitle(QCoreApplication::translate("Controls", "操作設定"));
    auto* layout = new QVBoxLayout(this);

    auto* keyboard = new QGroupBox(QCoreApplication::translate("Controls", "キーボードとマウス"), this);
    auto* keyGrid = new QGridLayout(keyboard);
    for (int i = 0; i < 2; ++i) {
        const Control c = kKeyControls[i];
        keyGrid->addWidget(new QLabel(controlName(c), keyboard), i, 0);
        keys_[i] = new QPushButton(keyboard);
        // Not auto-default, so a focused setting does not become the default button that Enter
        // presses.
        keys_[i]->setAutoDefault(false);
        keyGrid->addWidget(keys_[i], i, 1);
        connect(keys_[i], &QPushButton::clicked, this, [this, c] { listenForKeys(c); });
    }
    mouse_ = new QCheckBox(QCoreApplication::translate("Controls", "マウスの左右のボタンを入れ替える（左で足、右で手）"), keyboard);
    keyGrid->addWidget(mouse_, 2, 0, 1, 2);
    // Writes straight into the copy; refresh sets the box back from b_ with its signals blocked.
    connect(mouse_, &QCheckBox::toggled, this, [this](bool on) { b_.mouseSwapped = on; });
    layout->addWidget(keyboard);

    auto* controller = new QGroupBox(QCoreApplication::translate("Controls", "コントローラー"), this);
    auto* padGrid = new QGridLayout(controller);
    for (int i = 0; i < 3; ++i) {
        const Control c = kPadControls[i];
        padGrid->addWidget(new QLabel(controlName(c), controller), i, 0);
        buttons_[i] = new QPushButton(controller);
        buttons_[i]->setAutoDefault(false);
        padGrid->addWidget(buttons_[i], i, 1);
        connect(buttons_[i], &QPushButton::clicked, this, [this, c] { listenForButtons(c); });
    }
    swap_ = new QPushButton(QCoreApplication::translate("Controls", "A/B 入れ替え配置にする"), controller);
    swap_->setAutoDefault(false);
    padGrid->addWidget(swap_, 3, 0, 1, 2);
    connect(swap_, &QPushButton::clicked, this, [this] { swapFaceButtons(); });
    layout->addWidget(controller);

    message_ = new QLabel(this);
    message_->setWordWrap(true);
    // Two lines always: a message that wraps differently never moves the
    // buttons under the pointer.
    message_->setFixedHeight(2 * message_->fontMetrics().lineSpacing() + 4);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(message_);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* reset = box->addButton(QCoreApplication::translate("Controls", "初期設定に戻す"), QDialogButtonBox::ResetRole);
    reset->setAutoDefault(false);
    connect(reset, &QPushButton::clicked, this, [this] { resetToDefaults(); });
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);

    say(QCoreApplication::translate("Controls", "変えたい操作のボタンを押してから、キーやボタンを押してください。"));
    refresh();
    // Focus starts on the hand's key setting, so the keyboard alone can begin.
    keys_[0]->setFocus();
    // Keys reach the dialog before Tab, Enter and shortcuts act on them.
    qApp->installEventFilter(this);
}

ControlsDialog::~ControlsDialog()
{
    qApp->removeEventFilter(this);
}

QString ControlsDialog::message() const
{
    return message_->text();
}

void ControlsDialog::say(const QString& text)
{
    message_->setText(text);
}

// The setting being listened for shows the names heard so far followed by an ellipsis, or the
// ellipsis alone before the first press. Every other setting shows its current binding.
void ControlsDialog::refresh()
{
    for (int i = 0; i < 2; ++i) {
        const Control c = kKeyControls[i];
        const bool now = listen_ == Listen::Keys && listenFor_ == c;
        keys_[i]->setText(now ? (heard_.empty() ? QString("…") : keyList(heard_) + "…") : keyList(b_.keys(c)));
    }
    for (int i = 0; i < 3; ++i) {
        const Control c = kPadControls[i];
        const bool now = listen_ == Listen::Buttons && listenFor_ == c;
        buttons_[i]->setText(now ? (heard_.empty() ? QString("…") : buttonList(heard_) + "…") : buttonList(b_.buttons(c)));
    }
    // Blocked so that syncing the box from b_ does not run the toggled slot.
    const QSignalBlocker quiet(mouse_);
    mouse_->setChecked(b_.mouseSwapped);
    // Disabled while the A/B swapped layout is already in place.
    swap_->setEnabled(!FaceButtonsSwapped(b_));
}

// Only the hand and the foot have keys; Start is bound to controller buttons alone. Starting a new
// listen drops anything heard for the previous one without storing it.
void ControlsDialog::listenForKeys(Control c)
{
    if (c != Control::Hand && c != Control::Foot)
        return;
    listen_ = Listen::Keys;
    listenFor_ = c;
    heard_.clear();
    //: %1 the control (hand or foot).
    say(QCoreApplication::translate("Controls", "%1に使うキーを押してください（3つまで。Enter で決まり、Esc でやめます）。").arg(controlName(c)));
    refresh();
}

void ControlsDialog::listenForButtons(Control c)
{
    if (c == Control::None)
        return;
    listen_ = Listen::Buttons;
    listenFor_ = c;
    heard_.clear();
    //: %1 the control (hand, foot or start).
    say(QCoreApplication::translate("Controls", "%1に使うボタンをコントローラーで押してください（3つまで。Back で決まり、Esc でやめます）。").arg(controlName(c)));
    refresh();
}

// Nothing is written when keep is false or nothing was heard, so Enter before the first press
// leaves the old binding. What was heard replaces the binding rather than adding to it.
void ControlsDialog::finish(bool keep)
{
    if (listen_ == Listen::Nothing)
        return;
    const Control c = listenFor_;
    const bool keys = listen_ == Listen::Keys;
    if (keep && !heard_.empty()) {
        (keys ? b_.keys(c) : b_.buttons(c)) = heard_;
        //: %1 the control, %2 its keys or buttons now.
        say(QCoreApplication::translate("Controls", "%1は %2 になりました。").arg(controlName(c), keys ? keyList(heard_) : buttonList(heard_)));
    } else {
        say(QCoreApplication::translate("Controls", "%1は変わっていません。").arg(controlName(c)));
    }
    listen_ = Listen::Nothing;
    listenFor_ = Control::None;
    heard_.clear();
    refresh();
    // Back on the setting just changed, for the keyboard and the controller alike.
    if (c == Control::Start)
        buttons_[2]->setFocus();
    else
        (keys ? keys_ : buttons_)[c == Control::Hand ? 0 : 1]->setFocus();
}

// A place of 0 means the scan code is unknown, so the place comes from UsPlaceOf on the Qt key.
// The checks run in order: refused, out of range, then held by another control. Each refusal says
// why and keeps listening.
bool ControlsDialog::takeKey(int place, int qtKey)
{
    if (listen_ != Listen::Keys)
        return false;
    if (place == 0)
        place = UsPlaceOf(qtKey);
    if (const QString why = RefusedKey(place, qtKey); !why.isEmpty()) {
        //: %1 why the key cannot be a control.
        say(QCoreApplication::translate("Controls", "%1。ほかのキーを押してください。").arg(why));
        return false;
    }
    if (place < place::kLowest || place > place::kHighest) {
        say(QCoreApplication::translate("Controls", "このキーは使えません。ほかのキーを押してください。"));
        return false;
    }
    if (const Control other = KeyTakenBy(b_, place, listenFor_); other != Control::None) {
        //: %1 the key, %2 the control that has it.
        say(QCoreApplication::translate("Controls", "%1 は%2に使われています。ほかのキーを押してください。").arg(KeyNameOnLayout(place), controlName(other)));
        return false;
    }
    // A key pressed again is not added twice, but it still counts as taken in, so true is
    // returned.
    if (std::find(heard_.begin(), heard_.end(), place) == heard_.end())
        heard_.push_back(place);
    refresh();
    // Reaching kMaxPerControl distinct keys ends the listen and keeps them, with no Enter needed.
    if (heard_.size() >= static_cast<std::size_t>(ControlBindings::kMaxPerControl))
        finish(true);
    return true;
}

// Unlike takeKey, there is no out-of-range check and no result. Refusals only change the message.
void ControlsDialog::padButton(int button)
{
    if (listen_ != Listen::Buttons)
        return;
    // Back always ends the listen, keeping what was heard, so Back itself can never be bound here.
    if (button == pad::Back) {
        finish(true);
        return;
    }
    if (const QString why = RefusedButton(button); !why.isEmpty()) {
        say(QCoreApplication::translate("Controls", "%1。").arg(why));
        return;
    }
    if (const Control other = ButtonTakenBy(b_, button, listenFor_); other != Control::None) {
        //: %1 the button, %2 the control that has it.
        say(QCoreApplication::translate("Controls", "%1 は%2に使われています。ほかのボタンを押してください。").arg(pad::ButtonLabel(button), controlName(other)));
        return;
    }
    if (std::find(heard_.begin(), heard_.end(), button) == heard_.end())
        heard_.push_back(button);
    refresh();
    if (heard_.size() >= static_cast<std::size_t>(ControlBindings::kMaxPerControl))
        finish(true);
}

void ControlsDialog::swapFaceButtons()
{
    UseSwappedFaceButtons(b_);
    say(QCoreApplication::translate("Controls", "コントローラーを A/B 入れ替え配置にしました（B・Y・LB で手、A・X・RB で足）。"));
    refresh();
}

void ControlsDialog::resetToDefaults()
{
    // Ends any listen in progress without writing it into bindings that are about to be replaced.
    // The reset message then overwrites the "unchanged" message that finish shows.
    finish(false);
    b_ = ControlBindings::defaults();
    say(QCoreApplication::translate("Controls", "初期設定に戻しました。"));
    refresh();
}

// Only acts while listening, and only on key events aimed at widgets inside this dialog. Releases
// and shortcut overrides are swallowed, so no shortcut, Tab or button fires in the meantime.
bool ControlsDialog::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (listen_ == Listen::Nothing
        || (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride))
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    // Key events for other top-level windows pass through untouched.
    if (!w || w->window() != this)
        return false;
    // While listening every key is the dialog's: no shortcut, no Tab, no button.
    if (type != QEvent::KeyPress)
        return true;
    auto* key = static_cast<QKeyEvent*>(event);
    // Swallowed, so a held key is heard once rather than filling the list.
    if (key->isAutoRepeat())
        return true;
    // Escape gives up and plain Enter keeps what was heard. Enter with a modifier goes to takeKey
    // like any other key. While listening for buttons, every other key is swallowed and ignored.
    if (key->key() == Qt::Key_Escape)
        finish(false);
    else if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier)
        finish(true);
    else if (listen_ == Listen::Keys)
        takeKey(static_cast<int>(key->nativeScanCode()), key->key());
    // Every key press that reaches this point is consumed, whether takeKey accepted it or not.
    return true;
}

// ---- the menu item ----------------------------------------------------------

namespace {

// Does nothing while a session is under way. Cancel, or OK with bindings equal to the current
// ones, stores nothing, so ChangePreferences runs only on a real change.
void openControls()
{
    if (!IdleForSession())
        return;
    ControlsDialog dialog(CurrentPreferences().controls, &mainWindow());
    if (dialog.exec() != QDialog::Accepted || dialog.bindings() == CurrentPreferences().controls)
        return;
    const ControlBindings chosen = dialog.bindings();
    ChangePreferences([&](Preferences& p) { p.controls = chosen; });
}

} // namespace

QAction* AddControlsMenuItem(QMenu* menu, QAction* before)
{
    // Parented to the menu, so it goes with it and gAction then reads null.
    gAction = new QAction(menu);
    SetCaption(gAction, Phrase::translate("Menu", "操作設定"));
    menu->insertAction(before, gAction);
    // The slot runs openControls through guarded rather than calling it directly.
    QObject::connect(gAction, &QAction::triggered, menu, [] { guarded(openControls); });
    return gAction;
}

QAction* ControlsAction()
{
    return gAction;
}

void RefreshControlsItem()
{
    // Disabled while a session is under way; does nothing when the item was never added or its
    // menu has been destroyed.
    if (gAction)
        gAction->setEnabled(IdleForSession());
}

} // namespace kz
