#include "shell/Display.h"

#include "shell/Am.h"

#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>

namespace kz {

namespace {
constexpr QSize kBoard(800, 600);
// The pointer this close to the top edge brings the menu bar over the board.
constexpr int kTopEdge = 2;
} // namespace

int ScaleToFit(QSize area)
{
    return std::max(1, std::min(area.width() / kBoard.width(), area.height() / kBoard.height()));
}

DisplayControl::DisplayControl(Am& window, QMenuBar* bar, QAction* before)
    : QObject(&window), a_(window), bar_(bar)
{
    auto* menu = new QMenu("表示", bar);
    fullAct_ = menu->addAction("全画面表示");
    fullAct_->setCheckable(true);
    connect(fullAct_, &QAction::triggered, this, [this](bool on) { setFullScreen(on); });
    menu->addSeparator();
    auto* group = new QActionGroup(menu);
    const char* names[5] = {"自動", "1倍", "2倍", "3倍", "4倍"};
    for (int c = 0; c < 5; ++c) {
        scaleActs_[c] = menu->addAction(names[c]);
        scaleActs_[c]->setCheckable(true);
        group->addAction(scaleActs_[c]);
        connect(scaleActs_[c], &QAction::triggered, this, [this, c] { setScaleChoice(c); });
    }
    scaleActs_[0]->setChecked(true);
    bar->insertMenu(before, menu);

    connect(a_.host(), &BoardHost::resized, this, [this] { fit(); });
    cursorTimer_.setSingleShot(true);
    cursorTimer_.setInterval(kHideCursorMs);
    connect(&cursorTimer_, &QTimer::timeout, this, [this] { hideCursor(); });
    qApp->installEventFilter(this);
}

int DisplayControl::startingScale(QSize screen) const
{
    if (choice_ > 0)
        return choice_;
    // Room for the menu bar and the desktop's own frame and panels.
    return ScaleToFit(QSize(screen.width() * 9 / 10, screen.height() * 9 / 10 - bar_->sizeHint().height()));
}

void DisplayControl::fit()
{
    const int fits = ScaleToFit(a_.host()->size());
    const int scale = choice_ == 0 ? fits : std::min(choice_, fits);
    if (scale != a_.boardScale())
        a_.setBoardScale(scale);
    else
        a_.host()->centre();
}

void DisplayControl::setScaleChoice(int choice)
{
    choice_ = std::clamp(choice, 0, 4);
    scaleActs_[std::size_t(choice_)]->setChecked(true);
    if (!full_ && choice_ > 0 && !a_.isMaximized()) {
        // A chosen scale sizes the window to fit the board exactly.
        a_.resize(kBoard.width() * choice_, kBoard.height() * choice_ + bar_->sizeHint().height());
    }
    fit();
    emit changed();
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

void DisplayControl::track(bool on)
{
    // Moves reach the filter without a button held only with tracking on.
    a_.setMouseTracking(on);
    for (auto* w : a_.findChildren<QWidget*>())
        w->setMouseTracking(on);
}

void DisplayControl::hideCursor()
{
    if (!full_ || cursorHidden_ || QApplication::overrideCursor() || QApplication::activePopupWidget())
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
    case QEvent::Show:
        if (obj == &a_ && !shownOnce_) {
            shownOnce_ = true;
            if (fullOnShow_)
                QTimer::singleShot(0, this, [this] { setFullScreen(true); });
        }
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
        if (full_ && w && w->window() == &a_) {
            showCursor();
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
