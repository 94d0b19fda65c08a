/*
 * Builds the main window: a black host that centres an 800×600 board surface. On the board sit the
 * arena view, picture buttons, message panels, ranking lists, seat name labels and a hot spot, and
 * the menu bar sits above it. Widget signals reach the game's handlers through guarded lambdas,
 * and the name labels carry a drag of one seat's name onto another. setBoardScale passes one
 * PixelScale to the board, the arena, each PictureButton and the cursors, then reapplies fonts and
 * placement. The constructor's order matters: the palette before any control, the control keys
 * before the display control, and the menu palettes after every menu exists.
 */
#include "shell/Am.h"

#include "game/Practice.h"
#include "game/Tournament.h"
#include "performance/EndingShow.h"
#include "performance/Passes.h"
#include "platform/Platform.h"
#include "presentation/Countdown.h"
#include "services/Sound.h"
#include "shell/Captions.h"
#include "shell/ControlKeys.h"
#include "shell/ControlsDialog.h"
#include "shell/Display.h"
#include "shell/EntryPoints.h"
#include "shell/LanguageMenu.h"
#include "shell/LanguagePictures.h"
#include "shell/Layout.h"
#include "shell/Menus.h"
#include "shell/PlayerPreferences.h"
#include "shell/PracticeMenus.h"
#include "shell/RecordsMenus.h"
#include "shell/ShowOptionsMenu.h"
#include "shell/SoundMenu.h"
#include "shell/Translations.h"
#include "world/GameState.h"
#include "world/World.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <cassert>
#include <cmath>

namespace kz {

// ---- arena view and labels --------------------------------------------------

void ArenaView::mousePressEvent(QMouseEvent* e)
{
    // Buttons other than left and right do nothing; which control each of them gives comes from
    // the current preferences.
    if (e->button() != Qt::LeftButton && e->button() != Qt::RightButton)
        return;
    // A left-handed player may have them the other way round.
    if (MouseControl(CurrentPreferences().controls, e->button() == Qt::LeftButton) == Control::Hand)
        CountHand();
    else
        CountFoot();
}

// The second press of a fast double click arrives as a double click: it
// counts like any other press.
void ArenaView::mouseDoubleClickEvent(QMouseEvent* e)
{
    mousePressEvent(e);
}

NameLabel::NameLabel(int seat, QWidget* parent) : QLabel(parent), seat_(seat)
{
    setTextFormat(Qt::PlainText); // a name is shown as typed, never as markup
}

void NameLabel::mousePressEvent(QMouseEvent* e)
{
    // Only the left button starts a drag; the seat says which label it came from.
    if (e->button() == Qt::LeftButton)
        emit pressed(seat_);
}

void NameLabel::mouseReleaseEvent(QMouseEvent* e)
{
    // Qt delivers the release to the label where the press began, so the global position is passed
    // on for the window to find the label under the pointer.
    if (e->button() == Qt::LeftButton)
        emit released(seat_, e->globalPosition().toPoint());
}

void MessageLabel::paintEvent(QPaintEvent* e)
{
    const QRect room = contentsRect();
    // Each line of a multi-line message is measured separately, and the widest decides.
    const QStringList lines = text().split('\n');
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, fontMetrics().tightBoundingRect(line).width());
    if (widest <= room.width()) {
        QLabel::paintEvent(e);
        return;
    }
    // A long name in a message: smaller, never cut off at the edges.
    QFont smaller = font();
    // The first size is scaled by room over widest; for example 12pt with 300 pixels of room and a
    // 400-pixel line gives 9pt. It then shrinks by 3% per step until every line plus a 2-pixel
    // margin fits, and the loop stops above 1pt with the last size tried.
    for (qreal size = font().pointSizeF() * room.width() / widest; size > 1; size *= 0.97) {
        smaller.setPointSizeF(size);
        const QFontMetrics m(smaller);
        int w = 0;
        for (const QString& line : lines)
            w = std::max(w, m.tightBoundingRect(line).width() + 2);
        if (w <= room.width())
            break;
    }
    QPainter p(this);
    p.setFont(smaller);
    // drawItemText with the label's alignment and colour role keeps the normal look, only in the
    // smaller font.
    style()->drawItemText(&p, room, int(alignment()), palette(), isEnabled(), text(), foregroundRole());
}

void NameLabel::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    if (!hasFocus())
        return;
    QPainter p(this);
    // The frame's width grows with the label: a 48-pixel label gets 4, and it is never thinner
    // than 2.
    p.setPen(QPen(QColor(255, 220, 80), std::max(2, height() / 12)));
    // The inset keeps the thick pen from being clipped at the edges.
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

void NameLabel::focusInEvent(QFocusEvent* e)
{
    QLabel::focusInEvent(e);
    // Repainting on each focus change makes the frame appear or vanish at once.
    update();
}

void NameLabel::focusOutEvent(QFocusEvent* e)
{
    QLabel::focusOutEvent(e);
    update();
}

void HotSpot::mouseDoubleClickEvent(QMouseEvent*)
{
    emit doubleClicked();
}

namespace {

QImage picture(const QString& name, QSize size)
{
    QImage img(":/pictures/" + name + ".png");
    // A picture missing from the resources, or of the wrong size, becomes a white one of the asked
    // size (32×32 when no size is asked), so callers can rely on its dimensions.
    if (img.isNull() || (size.isValid() && img.size() != size)) {
        img = QImage(size.isValid() ? size : QSize(32, 32), QImage::Format_RGB32);
        img.fill(Qt::white);
    }
    return img;
}

QImage rgb(const QImage& img)
{
    return img.convertToFormat(QImage::Format_RGB32);
}

void paintPanel(QWidget* w, QPalette::ColorRole background)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    // The Window role takes the given role's colour, and autoFillBackground fills the panel with
    // it.
    pal.setColor(QPalette::Window, pal.color(background));
    w->setPalette(pal);
}

QFrame* panel(QWidget* parent)
{
    auto* f = new QFrame(parent);
    paintPanel(f, QPalette::Highlight);
    return f;
}

QLabel* messageLabel(QWidget* parent)
{
    auto* l = new MessageLabel(parent);
    l->setTextFormat(Qt::PlainText); // messages carry names
    l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Highlight));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::HighlightedText));
    l->setPalette(pal);
    return l;
}

QListWidget* rankingList(QWidget* parent, const QColor& text, const Phrase& tip)
{
    auto* list = new QListWidget(parent);
    // Several rows can show as selected at once, and NoFocus keeps the keyboard off the list.
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setFrameShape(QFrame::NoFrame);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetToolTip(list, tip);
    list->setUniformItemSizes(true);
    QPalette pal = list->palette();
    // The frame colour of the standard scheme: black behind the lists.
    pal.setColor(QPalette::Base, pal.color(QPalette::WindowText));
    pal.setColor(QPalette::Text, text);
    list->setPalette(pal);
    return list;
}

} // namespace

// ---- the window ---------------------------------------------------------------

PictureButton::PictureButton(const QImage& picture, QWidget* parent) : QAbstractButton(parent)
{
    setPicture(picture);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::setPicture(const QImage& picture)
{
    // The source image is kept so sharp_ can be rebuilt at any factor; clearing sharp_ makes the
    // next paint rebuild it.
    source_ = picture;
    picture_ = QPixmap::fromImage(picture);
    sharp_ = {};
    update();
}

void PictureButton::setScale(PixelScale scale)
{
    scale_ = scale;
    // Clearing sharp_ forces a rebuild at the new factor on the next paint.
    sharp_ = {};
    update();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool sunken = isDown() || isChecked();
    const qreal l = scale_.logical();
    // At whole factors the picture is drawn below through painter scaling; otherwise the prebuilt
    // sharp pixmap is drawn here, unscaled.
    if (!scale_.isWhole()) {
        // Between whole numbers: the picture made sharp at the factor once,
        // then drawn a device pixel to a device pixel.
        if (sharp_.isNull()) {
            sharp_ = QPixmap::fromImage(ScaledSharp(source_, scale_.device));
            sharp_.setDevicePixelRatio(scale_.ratio);
        }
        // The sunken shift is one picture pixel rounded to logical pixels, so a factor of 1.5
        // moves it by 2.
        p.drawPixmap(sunken ? QPointF(std::round(l), std::round(l)) : QPointF(0, 0), sharp_);
    }
    // Drawn at 1x in a scaled painter: the picture grows by pixel repetition.
    p.scale(l, l);
    // r is the button's size in picture pixels: a 162×96 button at factor 2 gives 81×48, so the
    // edges below are placed in picture pixels.
    const QRect r(QPoint(0, 0), (QSizeF(size()) / l).toSize());
    // A pressed or chosen button sinks by one pixel under a darker edge.
    if (scale_.isWhole())
        p.drawPixmap(sunken ? QPoint(1, 1) : QPoint(0, 0), picture_);
    if (sunken) {
        p.setPen(QColor(0, 0, 0, 140));
        p.drawLine(0, 0, r.width() - 1, 0);
        p.drawLine(0, 0, 0, r.height() - 1);
        p.setPen(QPen(QColor(255, 220, 80), 2));
        p.drawRect(r.adjusted(1, 1, -1, -1));
    }
    if (hasFocus()) {
        p.setPen(QPen(QColor(255, 255, 255, 200), 1, Qt::DotLine));
        // The dotted focus frame sits inside the sunken edge, so both can show together.
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

BoardHost::BoardHost(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
}

void BoardHost::setBoard(QWidget* board)
{
    board_ = board;
    centre();
}

void BoardHost::centre()
{
    // Integer halves place the board; a board larger than the host gets a negative offset, e.g.
    // -50 for 800 in 700, and is cut equally on both sides.
    if (board_)
        board_->move((width() - board_->width()) / 2, (height() - board_->height()) / 2);
}

void BoardHost::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    centre();
    // The board is centred before the signal, so anyone listening sees it already in place.
    emit resized(size());
}

void Am::setBoardScale(PixelScale scale)
{
    // The device factor is kept at least 1, so the board never shrinks below its picture size.
    scale.device = std::max<qreal>(1, scale.device);
    scale_ = scale;
    HAI->setScale(scale_);
    // The board's fixed size follows the scale; the host recentres it in the last step.
    HAI->setFixedSize(scale_.toLogical(QSize(800, 600)));
    BGV->setScale(scale_);
    // Every PictureButton in the window, wherever it sits, takes the new scale and drops its sharp
    // pixmap.
    for (auto* b : findChildren<PictureButton*>())
        b->setScale(scale_);
    // Fonts, placement and cursors are all reapplied for the new scale before the board is
    // recentred.
    ApplyFonts(*this, largeFont);
    ApplyUiFonts(*this);
    PlaceControls(*this);
    applyCursors();
    host_->centre();
}

void Am::setFeedbackLine(bool small)
{
    feedbackLine_ = small;
    ApplyFonts(*this, largeFont);
}

void Am::applyCursors()
{
    // The pointer pictures grow with the board, by pixel repetition.
    auto big = [this](const QImage& img) {
        // Whole factors repeat pixels with FastTransformation, and other factors use ScaledSharp
        // at the device factor. The device pixel ratio then shows the pixmap at its logical size.
        QPixmap p = QPixmap::fromImage(
            scale_.isWhole() ? img.scaled(img.size() * scale_.whole(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                             : ScaledSharp(img, scale_.device));
        p.setDevicePixelRatio(scale_.ratio);
        return p;
    };
    const qreal l = scale_.logical();
    // Hot spots scale with the picture: at a logical factor of 2 the pointer's (4,2) becomes
    // (8,4), and the drag cursor's (8,8) becomes (16,16).
    BGV->setCursor(QCursor(big(cursorPicture_), qRound(4 * l), qRound(2 * l)));
    dragCursor_ = QCursor(big(dragPicture_), qRound(8 * l), qRound(8 * l));
}

Am::Am(QWidget* parent) : QMainWindow(parent)
{
    // Before any control: their colours are taken from the window's.
    setPalette(BoardPalette());
    SetWindowCaption(this, Phrase::translate("Window", "ケゾラ"));
    setWindowIcon(QIcon(QPixmap::fromImage(picture("ICON", {}))));
    // Pictures load before the board, which draws M_BG, and the board comes before the fonts and
    // placement of its controls.
    loadPictures();
    buildBoard();
    buildMenus();
    ApplyFonts(*this, 0);
    PlaceControls(*this);
    outerSizeTwips = MainWindowTwips(0);
    // The smallest window shows the board at 1x; larger ones enlarge it.
    setMinimumSize(800, 600 + bar_->sizeHint().height());
    // The window opens at its smallest size, with the board at 1x.
    resize(minimumSize());
    InstallControlKeys(*this);
    // After the control keys: filters installed later see keys first, and
    // Alt+Enter must not reach the focused button.
    display_ = new DisplayControl(*this, bar_, M_MENU[2]->menuAction());
    BuildShowOptionsItems(display_->menu());
    BuildLanguageMenu(display_->menu());
    // The drop-down menus (the menu bar's overflow one too, made by now) are
    // windows of their own and take no colours from this one.
    for (QMenu* m : findChildren<QMenu*>())
        m->setPalette(BoardPalette());
    // A window made while another language is in use shows it from the start.
    ShowLanguagePictures(*this);
}

Am::~Am()
{
}

Am& mainWindow()
{
    Form& form = am();
    // The engine's form must be this window; the assert checks that in debug builds before the
    // unchecked cast.
    assert(dynamic_cast<Am*>(&form));
    return static_cast<Am&>(form);
}

void Am::loadPictures()
{
    M_BG = rgb(picture("M_BG", {786, 300}));
    // The arena background starts as a copy of the menu background.
    BG = M_BG;
    KAO = rgb(picture("KAO", {752, 16}));
    N_FONT = rgb(picture("N_FONT", {200, 16}));
    CHA = rgb(picture("CHA", {760, 160}));
    M_CHA = rgb(picture("M_CHA", {760, 160}));
    // Dummy is a plain white 200×200 image.
    Dummy = QImage(200, 200, QImage::Format_RGB32);
    Dummy.fill(Qt::white);
}

void Am::buildBoard()
{
    host_ = new BoardHost(this);
    setCentralWidget(host_);
    HAI = new Surface({800, 600}, host_);
    HAI->setImage(picture("HAI", {800, 600}));
    // The board starts fixed at 800×600; setBoardScale later resizes it, and the host keeps it
    // centred.
    HAI->setFixedSize(800, 600);
    host_->setBoard(HAI);

    BGV = new ArenaView({786, 300}, HAI);
    BGV->setImage(M_BG);
    // With no context menu, a right press over the arena only counts as a control.
    BGV->setContextMenuPolicy(Qt::PreventContextMenu);
    QPalette arenaPal = BGV->palette();
    arenaPal.setColor(QPalette::ButtonText, Qt::black);
    BGV->setPalette(arenaPal);
    cursorPicture_ = picture("CURSOR", {});
    dragPicture_ = picture("DRAG", {});
    applyCursors();

    Pre = new PictureButton(picture("PRE", {281, 49}), BGV);
    // Both picture buttons start hidden.
    Pre->hide();
    Are = new PictureButton(picture("ARE", {281, 49}), BGV);
    SetToolTip(Are, Phrase::translate("Board", "準備がよければ押して下さい"));
    Are->hide();
    connect(Are, &QAbstractButton::clicked, this, [] { guarded(OnAreClicked); });
    connect(Pre, &QAbstractButton::clicked, this, [] { guarded(OnPreClicked); });
    Countdown = new CountdownLamps(BGV);

    LMES = panel(HAI);
    L_MES1 = messageLabel(LMES);
    LMES2 = panel(HAI);
    L_MES2 = messageLabel(LMES2);

    SELE = panel(HAI);
    SEL_GROUP = new QButtonGroup(this);
    const Phrase tips[4] = {Phrase::translate("Board", "１人用です"), Phrase::translate("Board", "２人用です"),
                            Phrase::translate("Board", "3人用です"), Phrase::translate("Board", "４人でプレイします")};
    for (int k = 0; k < 4; ++k) {
        auto* b = new PictureButton(picture(QString("SEL%1").arg(k), {81, 48}), SELE);
        b->setCheckable(true);
        SetToolTip(b, tips[k]);
        // The button id is the index 0..3 that SelectPlayerCount receives; the group makes the
        // four buttons exclusive.
        SEL_GROUP->addButton(b, k);
        SEL[k] = b;
        connect(b, &QAbstractButton::clicked, this, [k] { guarded([k] { SelectPlayerCount(k); }); });
    }
    // One player is chosen at start.
    SEL[0]->setChecked(true);
    GM_START = new PictureButton(picture("GM_START", {97, 48}), SELE);
    connect(GM_START, &QAbstractButton::clicked, this, [] { guarded(OnStartButton); });

    S_PIC = new QFrame(HAI);
    SLIST = rankingList(S_PIC, palette().color(QPalette::HighlightedText), Phrase::translate("Board", "得点のランキングです"));
    S_PIC->hide();
    Pic = new QFrame(HAI);
    List = rankingList(Pic, QColor(255, 255, 0), Phrase::translate("Board", "総合得点のランキングです"));
    Pic->hide();

    for (int k = 0; k < 4; ++k) {
        auto* l = new NameLabel(k, HAI);
        l->setAlignment(Qt::AlignCenter);
        l->setText(" ");
        L_NM[k] = l;
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(pal);
        // The drag cursor is set only if DragStart made this seat DRAG_FROM, so a refused press
        // leaves the pointer as it was.
        connect(l, &NameLabel::pressed, this, [this](int seat) {
            guarded([seat] { DragStart(seat); });
            if (state().DRAG_FROM == seat)
                QApplication::setOverrideCursor(dragCursor_);
        });
        connect(l, &NameLabel::released, this, [this](int, QPoint global) {
            // Any override cursor is restored on release, whether or not a drag began.
            if (QApplication::overrideCursor())
                QApplication::restoreOverrideCursor();
            int target = -1;
            // The target is the label under the release point; if none contains it, the drag is
            // cancelled, and if labels overlapped the last match would win.
            for (int k = 0; k < 4; ++k)
                if (L_NM[k]->rect().contains(L_NM[k]->mapFromGlobal(global)))
                    target = k;
            guarded([target] {
                if (target >= 0)
                    DropOn(target);
                else
                    CancelDrag();
            });
        });
    }

    auto* hotSpot = new HotSpot(HAI);
    Image1 = hotSpot;
    connect(hotSpot, &HotSpot::doubleClicked, this, [] { guarded(OnHotSpotDoubleClick); });
}

void Am::buildMenus()
{
    bar_ = menuBar();
    // Each item is made with empty text and gets its words through SetCaption.
    M_MENU[0] = bar_->addMenu(QString());
    SetCaption(M_MENU[0], Phrase::translate("Menu", "GAME"));
    MENU1[0] = M_MENU[0]->addAction(QString());
    SetCaption(MENU1[0], Phrase::translate("Menu", "開始"));
    practiceAction = M_MENU[0]->addAction(QString());
    SetCaption(practiceAction, Phrase::translate("Menu", "練習"));
    replayAction = M_MENU[0]->addAction(QString());
    SetCaption(replayAction, Phrase::translate("Menu", "リプレイ"));
    MENU1[1] = M_MENU[0]->addSeparator();
    AddControlsMenuItem(M_MENU[0], MENU1[1]);
    MENU1[2] = M_MENU[0]->addAction(QString());
    SetCaption(MENU1[2], Phrase::translate("Menu", "バージョン"));
    MENU1[3] = M_MENU[0]->addAction(QString());
    SetCaption(MENU1[3], Phrase::translate("Menu", "終了"));
    connect(MENU1[0], &QAction::triggered, this, [] { guarded(OnStartStopMenu); });
    connect(practiceAction, &QAction::triggered, this, [] { guarded(OnPracticeMenu); });
    connect(replayAction, &QAction::triggered, this, [] { guarded(OnReplayMenu); });
    // The game menu is refreshed each time it opens, without going through guarded.
    connect(M_MENU[0], &QMenu::aboutToShow, this, [] { RefreshGameMenu(); });
    connect(MENU1[2], &QAction::triggered, this, [] { guarded([] { ShowInfoPanel("バージョン"); }); });
    connect(MENU1[3], &QAction::triggered, this, [] { guarded(QuitGame); });

    M_MENU[1] = bar_->addMenu(QString());
    SetCaption(M_MENU[1], Phrase::translate("Menu", "参加選手"));
    for (int k = 0; k < 4; ++k) {
        MENU2[k] = M_MENU[1]->addAction(QString());
        const int players = k + 1;
        // %n takes the player count so translations can choose plural forms; k = 2 gives a caption
        // for three players.
        SetCaption(MENU2[k], Phrase::translate("Menu", "%n人", nullptr, players));
        connect(MENU2[k], &QAction::triggered, this, [k] { guarded([k] { SelectPlayerCount(k); }); });
    }
    BuildRecordsMenu(bar_, nullptr);

    M_MENU[2] = bar_->addMenu(QString());
    SetCaption(M_MENU[2], Phrase::translate("Menu", "ヘルプ"));
    MENU3[0] = M_MENU[2]->addAction(QString());
    SetCaption(MENU3[0], Phrase::translate("Menu", "遊び方"));
    MENU3[1] = M_MENU[2]->addAction(QString());
    SetCaption(MENU3[1], Phrase::translate("Menu", "操作方法"));
    MENU3[2] = M_MENU[2]->addAction(QString());
    //: The help menu's item that opens the help page in the browser.
    SetCaption(MENU3[2], Phrase::translate("Menu", "Kez.htm を開く"));
    connect(MENU3[0], &QAction::triggered, this, [] { guarded([] { ShowInfoPanel("遊び方"); }); });
    connect(MENU3[1], &QAction::triggered, this, [] { guarded([] { ShowInfoPanel("操作方法"); }); });
    connect(MENU3[2], &QAction::triggered, this, [] { guarded([] { OpenHelpPage(); }); });
    BuildSoundMenu(bar_, M_MENU[2]->menuAction());
}

void Am::setNameCaption(int seat, const QString& caption)
{
    L_NM[seat]->setText(caption);
    // The trace line carries the seat, the caption and the label's current colour.
    sys().note(QString("label %1 %2 %3").arg(seat).arg(caption, nameIsWhite(seat) ? "white" : "red"));
}

QString Am::nameCaption(int seat) const
{
    return L_NM[seat]->text();
}

void Am::setNameWhite(int seat, bool white)
{
    QPalette pal = L_NM[seat]->palette();
    // Only pure white and pure red are set; nameIsWhite compares against exact white, so any other
    // colour reads as not white.
    pal.setColor(QPalette::WindowText, white ? QColor(255, 255, 255) : QColor(255, 0, 0));
    L_NM[seat]->setPalette(pal);
    sys().note(QString("label %1 %2 %3").arg(seat).arg(nameCaption(seat), white ? "white" : "red"));
}

bool Am::nameIsWhite(int seat) const
{
    return L_NM[seat]->palette().color(QPalette::WindowText) == QColor(255, 255, 255);
}

void Am::setMenuStartCaption(const Phrase& caption)
{
    SetCaption(MENU1[0], caption);
    // The trace records the menu text after translation.
    sys().note("menu " + MENU1[0]->text());
}

void Am::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) {
        // The pictures follow each language change, but the game's words are retranslated only
        // once this window is the installed form.
        ShowLanguagePictures(*this);
        if (isInstalledForm(this))
            RetranslateGame();
    }
    QMainWindow::changeEvent(e);
}

void Am::closeEvent(QCloseEvent* e)
{
    // The close is accepted, then the music pauses and the game quits.
    e->accept();
    PauseMusic();
    QuitGame();
}

} // namespace kz
