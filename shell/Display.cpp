#include "shell/Display.h"

#include "shell/Am.h"
#include "shell/Captions.h"
#include "shell/Layout.h"

#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QWindow>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace kz {

namespace {
constexpr QSize kBoard(800, 600);

// A message box wraps its text at a width fixed in pixels: grown text would
// wrap after a few words. Its text may take as much more room as the font
// grew (at most what a box may have on any screen).
void widenMessage(QMessageBox* box, qreal grow)
{
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label || grow <= 1.0)
        return;
    int text = 0;
    for (const QString& line : label->text().split('\n'))
        text = std::max(text, label->fontMetrics().horizontalAdvance(line));
    label->setMinimumWidth(std::min({text, int(500 * grow), 900}));
}
// The pointer this close to the top edge brings the menu bar over the board.
constexpr int kTopEdge = 2;
// 1倍 to 4倍: a whole number chosen.
bool fixedChoice(int choice)
{
    return choice >= 1 && choice <= 4;
}
} // namespace

qreal FitFactor(QSize area, qreal ratio)
{
    const qreal f = std::min(area.width() * ratio / kBoard.width(), area.height() * ratio / kBoard.height());
    return std::max<qreal>(1, f);
}

int ScaleToFit(QSize area, qreal ratio)
{
    for (int k = std::max(1, int(std::floor(area.width() * ratio / kBoard.width() + 1e-6))); k > 1; --k) {
        const QSize board = PixelScale{qreal(k), ratio}.toLogical(kBoard);
        if (board.width() <= area.width() && board.height() <= area.height())
            return k;
    }
    return 1;
}

QRect PlaceWithin(QRect frame, QRect area)
{
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    return QRect(QPoint(x, y), frame.size());
}

DisplayControl::DisplayControl(Am& window, QMenuBar* bar, QAction* before)
    : QObject(&window), a_(window), bar_(bar)
{
    auto* menu = new QMenu(bar);
    menu_ = menu;
    SetCaption(menu, Phrase::translate("Menu", "表示"));
    fullAct_ = menu->addAction(QString());
    SetCaption(fullAct_, Phrase::translate("Menu", "全画面表示"));
    fullAct_->setCheckable(true);
    connect(fullAct_, &QAction::triggered, this, [this](bool on) { setFullScreen(on); });
    menu->addSeparator();
    auto* group = new QActionGroup(menu);
    const Phrase names[6] = {Phrase::translate("Menu", "自動"), Phrase::translate("Menu", "1倍"), Phrase::translate("Menu", "2倍"),
                             Phrase::translate("Menu", "3倍"), Phrase::translate("Menu", "4倍"),
                             Phrase::translate("Menu", "画面に合わせる")};
    for (int c : {kFit, 0, 1, 2, 3, 4}) {
        scaleActs_[std::size_t(c)] = menu->addAction(QString());
        SetCaption(scaleActs_[std::size_t(c)], names[c]);
        scaleActs_[std::size_t(c)]->setCheckable(true);
        group->addAction(scaleActs_[std::size_t(c)]);
        connect(scaleActs_[std::size_t(c)], &QAction::triggered, this, [this, c] { setScaleChoice(c); });
    }
    scaleActs_[kAuto]->setChecked(true);
    connect(menu, &QMenu::aboutToShow, this, [this] { offerChoices(); });
    bar->insertMenu(before, menu);
    barAtOne_ = bar_->sizeHint().height();

    connect(a_.host(), &BoardHost::resized, this, [this] { fit(); });
    cursorTimer_.setSingleShot(true);
    cursorTimer_.setInterval(kHideCursorMs);
    connect(&cursorTimer_, &QTimer::timeout, this, [this] { pointerIdle(); });
    qApp->installEventFilter(this);
}

qreal DisplayControl::ratio() const
{
    return a_.devicePixelRatioF();
}

PixelScale DisplayControl::scaleFor(qreal devicePixels) const
{
    return PixelScale{std::max<qreal>(1, devicePixels), ratio()};
}

int DisplayControl::barHeight(qreal devicePixels) const
{
    // The bar's text grows with the board; its margins do not.
    const int grown = QFontMetrics(UiFont(scaleFor(devicePixels))).height();
    return barAtOne_ + grown - QFontMetrics(UiFont(PixelScale{})).height();
}

QSize DisplayControl::windowSize(qreal devicePixels) const
{
    return scaleFor(devicePixels).toLogical(kBoard) + QSize(0, barHeight(devicePixels));
}

int DisplayControl::fitting(QSize area, bool withBar) const
{
    // With the bar at the height each scale gives it: a scale that changes
    // the bar's height is chosen again the same way.
    for (int k = ScaleToFit(area, ratio()); k > 1; --k)
        if (!withBar || windowSize(k).height() <= area.height())
            return k;
    return 1;
}

qreal DisplayControl::fitted(QSize area, bool withBar) const
{
    const qreal most = FitFactor(area, ratio());
    // The bar's height at a factor is foreseen from its font, which the
    // style may round a pixel either way: two pixels to spare.
    const int room = area.height() - 2;
    if (!withBar || windowSize(most).height() <= room)
        return most;
    // The bar grows with the board, so the board and the bar together grow
    // with the factor: the largest that fits, to a hair.
    qreal low = 1, high = most;
    for (int round = 0; round < 40 && high - low > 1e-6; ++round) {
        const qreal mid = (low + high) / 2;
        (windowSize(mid).height() <= room ? low : high) = mid;
    }
    return low;
}

QMargins DisplayControl::frameMargins() const
{
    // Known once the desktop has framed the window.
    if (!a_.isVisible() || full_)
        return {};
    const QRect inner = a_.geometry(), outer = a_.frameGeometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

bool DisplayControl::fitsScreen(qreal devicePixels) const
{
    const QScreen* screen = a_.screen();
    if (!screen)
        return true;
    if (full_) {
        const QSize board = scaleFor(devicePixels).toLogical(kBoard);
        return board.width() <= screen->geometry().width() && board.height() <= screen->geometry().height();
    }
    const QMargins m = frameMargins();
    const QSize outer = windowSize(devicePixels) + QSize(m.left() + m.right(), m.top() + m.bottom());
    const QRect room = screen->availableGeometry();
    return outer.width() <= room.width() && outer.height() <= room.height();
}

int DisplayControl::largestFitting() const
{
    int k = 4;
    while (k > 1 && !fitsScreen(k))
        --k;
    return k;
}

void DisplayControl::offerChoices()
{
    // 1倍 always: the smallest the board can be.
    for (int c = 2; c <= 4; ++c)
        scaleActs_[std::size_t(c)]->setEnabled(fitsScreen(c));
}

bool DisplayControl::filled() const
{
    return full_ || a_.isMaximized();
}

void DisplayControl::showChoice()
{
    scaleActs_[std::size_t(scaleChoice())]->setChecked(true);
}

void DisplayControl::fit()
{
    // Decided on the room for the board and the bar together.
    const QSize area = full_ ? a_.host()->size() : QSize(a_.host()->width(), a_.height());
    const int choice = scaleChoice();
    qreal scale = 1;
    if (choice == kFit) {
        scale = fitted(area, !full_);
    } else {
        const int fits = fitting(area, !full_);
        scale = choice == kAuto ? fits : std::min(choice, fits);
    }
    if (scaleFor(scale) != a_.boardScale())
        a_.setBoardScale(scaleFor(scale));
    else
        a_.host()->centre();
}

void DisplayControl::setChoices(int window, int full)
{
    fullChoice_ = std::clamp(full, 0, int(kFit));
    setScaleChoice(filled() ? fullChoice_ : window);
    if (filled())
        choice_ = std::clamp(window, 0, int(kFit));
}

void DisplayControl::setScaleChoice(int choice)
{
    (filled() ? fullChoice_ : choice_) = std::clamp(choice, 0, int(kFit));
    showChoice();
    if (!filled() && fixedChoice(choice_)) {
        // A chosen scale sizes the window to fit the board and the bar grown
        // with it exactly.
        a_.setBoardScale(scaleFor(choice_));
        a_.resize(windowSize(choice_));
    }
    fit();
    emit changed();
}

void DisplayControl::placeOnScreen(std::optional<QPoint> kept)
{
    QScreen* screen = kept ? QGuiApplication::screenAt(*kept) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    a_.setScreen(screen);
    const QRect room = screen->availableGeometry();
    qreal scale = choice_;
    if (fixedChoice(choice_) && !fitsScreen(choice_)) {
        // Kept on a larger screen: the largest that fits this one.
        choice_ = largestFitting();
        scale = choice_;
        showChoice();
    } else if (choice_ == kAuto) {
        // Room for the desktop's own frame and panels.
        scale = fitting(room.size() * 9 / 10, true);
    } else if (choice_ == kFit) {
        scale = fitted(room.size() * 9 / 10, true);
    }
    a_.setBoardScale(scaleFor(scale));
    a_.resize(windowSize(scale));
    const QMargins m = frameMargins();
    const QSize outer = a_.size().grownBy(m);
    const QPoint centred = room.topLeft() + QPoint((room.width() - outer.width()) / 2, (room.height() - outer.height()) / 2);
    a_.move(PlaceWithin(QRect(kept.value_or(centred), outer), room).topLeft());
}

void DisplayControl::keepOnScreen()
{
    if (full_ || a_.isMaximized() || !a_.isVisible())
        return;
    const QScreen* screen = a_.screen();
    if (!screen)
        return;
    if (fixedChoice(choice_) && !fitsScreen(choice_))
        setScaleChoice(largestFitting());
    const QRect room = screen->availableGeometry();
    QRect frame = a_.frameGeometry();
    if (frame.width() > room.width() || frame.height() > room.height()) {
        // Larger than the screen (自動 on a window kept larger): as large as it can be.
        const QMargins m = frameMargins();
        a_.resize(std::min(a_.width(), room.width() - m.left() - m.right()),
                  std::min(a_.height(), room.height() - m.top() - m.bottom()));
        frame = a_.frameGeometry();
    }
    const QRect placed = PlaceWithin(frame, room);
    if (placed.topLeft() != frame.topLeft())
        a_.move(placed.topLeft());
}

QPoint DisplayControl::normalPosition() const
{
    return full_ && normalGeometry_.isValid() ? normalGeometry_.topLeft() : a_.pos();
}

void DisplayControl::setFullScreen(bool on)
{
    fullAct_->setChecked(on);
    if (on == full_)
        return;
    full_ = on;
    wasFilled_ = filled();
    if (on) {
        normalGeometry_ = a_.geometry();
        // The menu bar leaves the layout and shows over the board on demand.
        a_.layout()->setMenuBar(nullptr);
        bar_->hide();
        track(true);
        a_.showFullScreen();
        // Without a window manager nobody carries the request out: cover the
        // screen ourselves.
        QTimer::singleShot(250, this, [this] {
            const QScreen* screen = a_.screen();
            if (full_ && screen && a_.geometry() != screen->geometry())
                a_.setGeometry(screen->geometry());
        });
        cursorTimer_.start();
    } else {
        cursorTimer_.stop();
        showCursor();
        track(false);
        a_.layout()->setMenuBar(bar_);
        bar_->show();
        a_.showNormal();
        if (normalGeometry_.isValid())
            a_.setGeometry(normalGeometry_);
    }
    showChoice();
    fit();
    emit changed();
}

void DisplayControl::showBar(bool on)
{
    if (!full_ || bar_->isVisible() == on)
        return;
    if (on) {
        bar_->setGeometry(0, 0, a_.width(), bar_->sizeHint().height());
        bar_->raise();
    }
    bar_->setVisible(on);
}

void DisplayControl::openMenus()
{
    if (QApplication::activePopupWidget())
        return;
    showBar(true);
    const auto actions = bar_->actions();
    for (QAction* act : actions)
        if (act->isVisible() && act->isEnabled() && act->menu()) {
            bar_->setActiveAction(act);
            break;
        }
}

void DisplayControl::track(bool on)
{
    // Moves reach the filter without a button held only with tracking on.
    a_.setMouseTracking(on);
    for (auto* w : a_.findChildren<QWidget*>())
        w->setMouseTracking(on);
}

void DisplayControl::pointerIdle()
{
    // Never over a question or an open menu: the player is about to answer.
    if (!full_ || cursorHidden_ || QApplication::overrideCursor() || QApplication::activePopupWidget()
        || QApplication::activeModalWidget())
        return;
    cursorHidden_ = true;
    QApplication::setOverrideCursor(Qt::BlankCursor);
}

void DisplayControl::showCursor()
{
    if (!cursorHidden_)
        return;
    cursorHidden_ = false;
    QApplication::restoreOverrideCursor();
}

bool DisplayControl::eventFilter(QObject* obj, QEvent* ev)
{
    auto* w = qobject_cast<QWidget*>(obj);
    switch (ev->type()) {
    case QEvent::WindowStateChange:
        // Maximised or back: the choice for that room.
        if (obj == &a_ && filled() != wasFilled_) {
            wasFilled_ = filled();
            showChoice();
            fit();
        }
        break;
    case QEvent::Polish:
        // Dialogs and menus as they open: at the board's size, like the bar.
        if (w && w->isWindow() && (qobject_cast<QDialog*>(w) || qobject_cast<QMenu*>(w))) {
            w->setFont(UiFont(a_.boardScale()));
            if (auto* box = qobject_cast<QMessageBox*>(w))
                widenMessage(box, a_.boardScale().logical());
        }
        break;
    case QEvent::Show:
        if (obj == &a_ && !shownOnce_) {
            shownOnce_ = true;
            if (QWindow* window = a_.windowHandle())
                connect(window, &QWindow::screenChanged, this, [this] {
                    fit();
                    keepOnScreen();
                });
            // Once the desktop has framed it.
            QTimer::singleShot(0, this, [this] { keepOnScreen(); });
            if (fullOnShow_)
                QTimer::singleShot(0, this, [this] { setFullScreen(true); });
        } else if (w && w->isWindow() && w != &a_) {
            // A question or a menu comes up: the pointer shows for it.
            showCursor();
        }
        break;
    case QEvent::Hide:
        // The last menu closed without the pointer at the top (a controller's
        // choice): the bar leaves the board again.
        if (full_ && qobject_cast<QMenu*>(obj))
            QTimer::singleShot(0, this, [this] {
                const QPoint at = QCursor::pos() - a_.geometry().topLeft();
                if (!QApplication::activePopupWidget() && !bar_->activeAction() && at.y() > bar_->height())
                    showBar(false);
            });
        break;
    case QEvent::KeyPress: {
        if (!w || w->window() != &a_)
            break;
        auto* key = static_cast<QKeyEvent*>(ev);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & Qt::AltModifier)) {
            if (!key->isAutoRepeat())
                setFullScreen(!full_);
            return true;
        }
        if (key->key() == Qt::Key_F11) {
            if (!key->isAutoRepeat())
                setFullScreen(!full_);
            return true;
        }
        if (key->key() == Qt::Key_Escape && full_ && !QApplication::activePopupWidget()) {
            setFullScreen(false);
            return true;
        }
        if (key->key() == Qt::Key_Alt && full_)
            showBar(true);
        break;
    }
    case QEvent::MouseMove:
        // Anywhere over the game's windows: each window sees the move first,
        // whether or not the widget under the pointer tracks moves.
        if (full_ && (w || qobject_cast<QWindow*>(obj)))
            showCursor();
        if (full_ && w && w->window() == &a_) {
            cursorTimer_.start();
            const QPoint at = static_cast<QMouseEvent*>(ev)->globalPosition().toPoint() - a_.geometry().topLeft();
            if (at.y() <= kTopEdge)
                showBar(true);
            else if (at.y() > bar_->height() && !QApplication::activePopupWidget() && !bar_->activeAction())
                showBar(false);
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace kz
