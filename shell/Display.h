#pragma once
// How the board meets the screen: the 表示 menu (全画面表示; 画面に合わせる,
// 自動 and 1倍 to 4倍), full screen with F11 or Alt+Enter (Esc leaves), the
// menu bar over the board and the pointer hidden after 3 s in full screen,
// and the window kept wholly on its screen. Nothing here touches the game:
// the board only grows, by a number of device pixels per picture pixel
// (PixelScale), whole or, fitted to the room, any factor of at least 1.

#include "platform/PixelScale.h"

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <array>
#include <optional>

class QAction;
class QMenu;
class QMenuBar;

namespace kz {

class Am;

// The largest whole number of device pixels per picture pixel at which the
// 800 x 600 board fits the area (logical pixels, `ratio` device pixels
// each). At least 1.
int ScaleToFit(QSize area, qreal ratio = 1.0);

// The largest factor, whole or not and at least 1, at which the board fits
// the area (logical pixels, `ratio` device pixels each), in device pixels per
// picture pixel.
qreal FitFactor(QSize area, qreal ratio = 1.0);

// The frame moved as little as it can to lie wholly within the area (its
// top-left corner at the area's when it is larger).
QRect PlaceWithin(QRect frame, QRect area);

class DisplayControl final : public QObject {
    Q_OBJECT
public:
    DisplayControl(Am& window, QMenuBar* bar, QAction* before);

    // 0 (自動): the largest whole number that fits the window; 1 to 4: that
    // many device pixels per picture pixel (as far as it fits the window);
    // kFit (画面に合わせる): the largest factor that fits, whole or not.
    static constexpr int kAuto = 0, kFit = 5;
    // The choice in force: the window's, or the one for full screen and a
    // maximised window (画面に合わせる unless the player chose otherwise).
    int scaleChoice() const { return filled() ? fullChoice_ : choice_; }
    void setScaleChoice(int choice);
    int windowChoice() const { return choice_; }
    int fullChoice() const { return fullChoice_; }
    // Both at once, as kept in the preferences.
    void setChoices(int window, int full);
    // Full screen or a maximised window: the screen is the room.
    bool filled() const;
    // The board's scale for that many device pixels on this window's screen.
    PixelScale scaleFor(qreal devicePixels) const;
    // The menu bar's height when the board is at that scale.
    int barHeight(qreal devicePixels) const;
    // The window's inner size for the board at that scale, with its menu bar.
    QSize windowSize(qreal devicePixels) const;
    // Whether the window at that scale lies wholly on its screen (the board
    // alone in full screen). A scale that does not is shown, not offered.
    bool fitsScreen(qreal devicePixels) const;
    bool fullScreen() const { return full_; }
    void setFullScreen(bool on);
    // Full screen when the window is first shown (a kept preference).
    void setFullScreenOnShow(bool on) { fullOnShow_ = on; }
    // The window's place in normal (not full-screen) mode.
    QPoint normalPosition() const;
    // Puts the window on the screen of the kept place (else the primary one)
    // at the choice, or the largest scale that fits there when it does not
    // (自動: what fits 90 % of the screen), at the kept place moved to lie
    // wholly on the screen, else centred.
    void placeOnScreen(std::optional<QPoint> kept);
    // What 3 s without movement does in full screen: hides the pointer,
    // unless a dialog or a menu is open.
    void pointerIdle();
    bool pointerHidden() const { return cursorHidden_; }
    // Opens the menu bar's first menu, as Alt and Enter would (a controller's
    // Back); in full screen the bar shows over the board while a menu is open.
    void openMenus();

    QAction* fullScreenAction() const { return fullAct_; }
    QMenu* menu() const { return menu_; }
    QAction* scaleAction(int choice) const { return scaleActs_[std::size_t(choice)]; }

    static constexpr int kHideCursorMs = 3000;

signals:
    void changed();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void fit();
    void showBar(bool on);
    void showCursor();
    void track(bool on);
    qreal ratio() const;
    QMargins frameMargins() const;
    int largestFitting() const;
    // The largest scale whose board (and bar, grown with it) fits the area.
    int fitting(QSize area, bool withBar) const;
    // The largest factor at which they fit.
    qreal fitted(QSize area, bool withBar) const;
    void showChoice();
    void offerChoices();
    void keepOnScreen();

    Am& a_;
    QMenuBar* bar_;
    QMenu* menu_ = nullptr;
    QAction* fullAct_ = nullptr;
    std::array<QAction*, 6> scaleActs_{};
    int choice_ = kAuto;
    int fullChoice_ = kFit;
    bool wasFilled_ = false;
    bool full_ = false;
    bool fullOnShow_ = false;
    bool shownOnce_ = false;
    bool cursorHidden_ = false;
    int barAtOne_ = 0; // the menu bar's height at the desktop's font
    QRect normalGeometry_;
    QTimer cursorTimer_;
};

} // namespace kz
