/*
 * Prepares the game at launch. It picks the font size from the primary screen, builds and centres
 * the title window and the main window, and sets default seat names. It then loads opponent names,
 * settings and records before showing the title and starting its wait.
 */
#include "shell/Startup.h"

#include "game/PerformanceTurn.h"
#include "game/RecordBook.h"
#include "game/Settings.h"
#include "platform/Platform.h"
#include "services/Sound.h"
#include "shell/Am.h"
#include "shell/Layout.h"
#include "shell/TitleWindow.h"
#include "world/GameState.h"
#include "world/Phrase.h"
#include "world/World.h"

#include <QGuiApplication>
#include <QScreen>

namespace kz {

namespace {

// Sizes arrive in twips and are divided by twips per pixel: 4770 by 3855 twips at 15 per pixel is
// 318 by 257 pixels, placed at (353, 255) on a 1024 by 768 screen.
void centre(QWidget* w, QSize outerTwips, int tpp, QSize screenPx)
{
    QSize outer(outerTwips.width() / tpp, outerTwips.height() / tpp);
    // An enlarged board: the window's own size.
    if (am().boardScale() != PixelScale{})
        outer = w->size();
    w->move((screenPx.width() - outer.width()) / 2, (screenPx.height() - outer.height()) / 2);
}

} // namespace

void StartUp()
{
    auto& s = state();
    auto& a = mainWindow();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1024 by 768 screen is assumed.
    const QSize screenPx = screen ? screen->size() : QSize(1024, 768);
    const int tpp = TwipsPerPixel();
    s.LARGE_FONT = LargeFontFor(screenPx.width() * tpp, screenPx.height() * tpp);
    PlaySound(20);

    auto* title = new TitleWindow;
    a.atitle = title;
    ApplyLayout();
    centre(title, TitleWindowTwips(s.LARGE_FONT), tpp, screenPx);
    centre(&a, a.outerSizeTwips, tpp, screenPx);

    a.BGV->setImage(a.M_BG);
    a.BG = a.M_BG;
    // The names a new records file starts with, in the language in use;
    // names read from the file are the players' own and stay as they are.
    static const char* const defaults[4] = {QT_TRANSLATE_NOOP("Names", "A選手"), QT_TRANSLATE_NOOP("Names", "B選手"),
                                            QT_TRANSLATE_NOOP("Names", "C選手"), QT_TRANSLATE_NOOP("Names", "D選手")};
    // Captions are blanked first and set again only after LoadRecordBook, which may replace the
    // default names with those read from the file.
    for (int seat = 0; seat < kSeats; ++seat) {
        a.setNameCaption(seat, " ");
        s.PL_NAME[seat] = Phrase::translate("Names", defaults[seat]).text();
    }
    SendDeviceCommand("open sequencer");
    LoadOpponentNames();
    LoadSettings();
    LoadRecordBook();
    for (int seat = 0; seat < kSeats; ++seat)
        a.setNameCaption(seat, s.PL_NAME[seat]);
    PlayMusic(0);
    title->show();
    sys().note("title shown");
    title->beginWaiting();
    s.STOP_FLAG = 1;
}

} // namespace kz
