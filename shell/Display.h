#pragma once
// How the board meets the screen: the 表示 menu (全画面表示; 自動 and 1倍 to
// 4倍), full screen with F11 or Alt+Enter (Esc leaves), the menu bar over the
// board and the pointer hidden after 3 s in full screen. Nothing here touches
// the game: the board only grows by whole numbers.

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

// The largest whole scale at which an 800 x 600 board fits the area (at least 1).
int ScaleToFit(QSize area);

class DisplayControl final : public QObject {
    Q_OBJECT
public:
    DisplayControl(Am& window, QMenuBar* bar, QAction* before);

    // 0: the largest that fits the window; 1 to 4: that scale (as far as it fits).
    int scaleChoice() const { return choice_; }
    void setScaleChoice(int choice);
    bool fullScreen() const { return full_; }
    void setFullScreen(bool on);
    // Full screen when the window is first shown (a kept preference).
    void setFullScreenOnShow(bool on) { fullOnShow_ = on; }
    // The window's place in normal (not full-screen) mode.
    QPoint normalPosition() const;
    // The scale a new window starts with: the choice, or what fits the screen.
    int startingScale(QSize screen) const;

    QAction* fullScreenAction() const { return fullAct_; }
    QAction* scaleAction(int choice) const { return scaleActs_[std::size_t(choice)]; }

    static constexpr int kHideCursorMs = 3000;

signals:
    void changed();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void fit();
    void showBar(bool on);
    void hideCursor();
    void showCursor();
    void track(bool on);

    Am& a_;
    QMenuBar* bar_;
    QAction* fullAct_ = nullptr;
    std::array<QAction*, 5> scaleActs_{};
    int choice_ = 0;
    bool full_ = false;
    bool fullOnShow_ = false;
    bool shownOnce_ = false;
    bool cursorHidden_ = false;
    QRect normalGeometry_;
    QTimer cursorTimer_;
};

} // namespace kz
