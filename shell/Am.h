#pragma once
// The main window and the widgets of its board: it fills in the form the
// engine addresses by name (world/Form.h).

#include "platform/Surface.h"
#include "world/Form.h"

#include <QAbstractButton>
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <array>

class QAction;
class QButtonGroup;
class QListWidget;
class QMenuBar;
class QMenu;
class QPushButton;

namespace kz {

class TitleWindow;
class DisplayControl;

// The arena view: the athlete is drawn here, and mouse presses over it are
// the hand (left) and foot (right) controls.
class ArenaView final : public Surface {
    Q_OBJECT
public:
    using Surface::Surface;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// A seat's name on the score grid.
class NameLabel final : public QLabel {
    Q_OBJECT
public:
    NameLabel(int seat, QWidget* parent);
    int seat() const { return seat_; }

signals:
    void pressed(int seat);
    void released(int seat, QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // A frame while a controller is on it (it takes the focus only so).
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    int seat_;
};

// A message line: its text in the label's font, or, when a line of it would
// not fit the label's width, in the largest size at which every line does.
class MessageLabel final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A button that is a picture: pressed, checked and focused states are drawn
// over the picture itself.
class PictureButton final : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(const QImage& picture, QWidget* parent);
    void setPicture(const QImage& picture);
    // Drawn enlarged with the board; the layout sets the size.
    void setScale(PixelScale scale);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage source_;
    QPixmap picture_;
    QPixmap sharp_; // at a factor between whole numbers, made when first painted
    PixelScale scale_;
};

// Behind the board: black, with the board centred in it whatever the
// window's size. Tells the window when its size changes.
class BoardHost final : public QWidget {
    Q_OBJECT
public:
    explicit BoardHost(QWidget* parent);
    void setBoard(QWidget* board);
    void centre();

signals:
    void resized(QSize size);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QWidget* board_ = nullptr;
};

// The invisible hot spot over the board.
class HotSpot final : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// The main window: it builds the board and fills in the form the engine
// works on (world/Form.h).
class Am final : public QMainWindow, public Form {
    Q_OBJECT
public:
    explicit Am(QWidget* parent = nullptr);
    ~Am() override;

    // GAME → 練習 and リプレイ, after 開始.
    QAction* practiceAction = nullptr;
    QAction* replayAction = nullptr;

    // The window's outer size in twips, as the layout sets it.
    QSize outerSizeTwips;
    int largeFont = 0; // the layout in use (ApplyLayout)
    // The language whose words the board's pictures show (LanguagePictures).
    QString picturesLanguage = QStringLiteral("ja");

    // The whole board enlarged, a whole number of device pixels per picture
    // pixel: pictures by pixel repetition, text drawn at the larger size, the
    // menu bar, menus and dialogs with it.
    PixelScale boardScale() const override { return scale_; }
    void setBoardScale(PixelScale scale);
    void setFeedbackLine(bool small) override;
    bool feedbackLine() const { return feedbackLine_; }
    BoardHost* host() const { return host_; }
    // The menu bar, also while full screen takes it out of the layout.
    QMenuBar* bar() const { return bar_; }
    DisplayControl* display() const { return display_; }

    // The title window until the game hands over from it.
    QPointer<TitleWindow> atitle;

    void setNameCaption(int seat, const QString& caption) override;
    QString nameCaption(int seat) const override;
    void setNameWhite(int seat, bool white) override;
    bool nameIsWhite(int seat) const override;
    void setMenuStartCaption(const Phrase& caption) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QCursor dragCursor_;
    QImage cursorPicture_, dragPicture_;
    PixelScale scale_;
    bool feedbackLine_ = false;
    BoardHost* host_ = nullptr;
    QMenuBar* bar_ = nullptr;
    DisplayControl* display_ = nullptr;
    void applyCursors();
    void buildBoard();
    void buildMenus();
    void loadPictures();
};

// The real main window, for the shell and the tools (the engine sees only
// the form, am()).
Am& mainWindow();

} // namespace kz
