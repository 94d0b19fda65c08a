#include "platform/Gamepads.h"
#include "platform/QtPlatform.h"
#include "platform/SdlAudio.h"
#include "platform/SingleInstance.h"
#include "services/DataPaths.h"
#include "shell/Am.h"
#include "shell/BoardDialogs.h"
#include "shell/CommandLine.h"
#include "shell/Controllers.h"
#include "shell/Display.h"
#include "shell/EndBySignal.h"
#include "shell/EntryPoints.h"
#include "shell/OneCopy.h"
#include "shell/SoundMenu.h"
#include "shell/Startup.h"
#include "shell/TitleWindow.h"
#include "shell/Translations.h"
#include "world/GameState.h"
#include "world/World.h"

#include <QApplication>
#include <QLocale>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <cstdio>

namespace {

// Brings the window the player would expect to the front: an open question
// first, else the title while it shows, else the board.
void raiseGame(kz::Am& window)
{
    QWidget* w = QApplication::activeModalWidget();
    if (!w)
        w = window.atitle && window.atitle->isVisible() ? static_cast<QWidget*>(window.atitle) : &window;
    if (w->isMinimized())
        w->showNormal();
    w->raise();
    // X takes a focus request only when its time is newer than the last focus
    // change, and the last event this copy saw may be old. Touching a property
    // brings a fresh server time back before the window asks for the keyboard.
    w->setWindowRole(QStringLiteral("kezora"));
    QPointer<QWidget> target(w);
    QTimer::singleShot(100, w, [target] {
        if (target)
            target->activateWindow();
    });
}

} // namespace

int main(int argc, char** argv)
{
    // --version and --help answer without a display.
    if (const auto said = kz::AnswerCommandLine(argc, argv)) {
        std::fputs(said->text.toLocal8Bit().constData(), said->toError ? stderr : stdout);
        return said->exitCode;
    }

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("kezora");
    QCoreApplication::setApplicationVersion(KEZORA_VERSION);
    // Wayland and the desktop match the window to its desktop entry by this.
    QGuiApplication::setDesktopFileName(KEZORA_APP_ID);
    // The player's language, else the desktop's, from the start: the title,
    // the board and any message before them speak it.
    const QString kept = kz::ReadPreferences(kz::PreferencesPath()).language;
    kz::UseLanguage(kz::GameLanguages().contains(kept) ? kept
                                                       : kz::LanguageForDesktop(QLocale::system().uiLanguages()));
    const QString appDir = QCoreApplication::applicationDirPath();
    const kz::DataLocation data = kz::ResolveDataLocation(appDir, kz::UserDataDir());
    // One copy per data folder. A second copy ends at once, before it shows
    // or plays anything, and only asks the running one to come to the front;
    // a start that cannot make the lock says why and ends.
    kz::SingleInstance instance(data.dataDir, qEnvironmentVariable("XDG_RUNTIME_DIR"));
    if (const auto rc = kz::SettleOneCopy(instance))
        return *rc;
    kz::EndBySignal ending;

    kz::SteadyClock clock;
    kz::QtEventPump pump;
    kz::BoardDialogs dialogs;
    kz::SdlAudio audio;
    kz::Trace trace;
    kz::FileStore files;
    kz::QtTicker ticker;
    kz::Platform platform;
    platform.use(clock, pump, dialogs, audio, trace, files, ticker);
    platform.appDir = appDir;
    platform.assetDir = kz::FindAssetDir(platform.appDir);
    platform.dataDir = data.dataDir;
    platform.migrateFrom = data.migrateFrom;
    platform.keepRecords = true;

    kz::GameState state;
    kz::installWorld(&state, nullptr, &platform);
    int rc = 0;
    {
        kz::Am window;
        dialogs.setParent(&window);
        kz::installWorld(&state, &window, &platform);
        instance.onRaise([&window] { raiseGame(window); });
        kz::LoadPreferences(kz::PreferencesPath());
        const kz::Preferences& prefs = kz::CurrentPreferences();
        kz::DisplayControl& display = *window.display();
        display.setChoices(prefs.scale, prefs.fullScale);
        display.setFullScreenOnShow(prefs.fullScreen);
        // The scale before the title, which is made as large as the board.
        display.placeOnScreen(prefs.position);
        // A game controller, once the window is there to steer.
        kz::Gamepads pads;
        kz::ConnectGamepads(pads);
        kz::StartUp();
        // Start-up centred the window: to the kept place, wholly on the screen.
        display.placeOnScreen(prefs.position);
        QObject::connect(&display, &kz::DisplayControl::changed, &window, [&display] {
            kz::KeepDisplayPreferences(display.windowChoice(), display.fullChoice(), display.fullScreen(), std::nullopt);
        });
        // A logout first asks what is to be kept; the game keeps what 終了
        // keeps, in case the session ends it without asking again. It is
        // not started again with the next session.
        QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, [&display](QSessionManager& session) {
            session.setRestartHint(QSessionManager::RestartNever);
            kz::SaveGameNow();
            kz::KeepDisplayPreferences(display.windowChoice(), display.fullChoice(), display.fullScreen(),
                                       display.normalPosition());
        });
        ending.gameRunning();
        // Ended before the game ran, nothing was changed that needs keeping.
        if (!ending.endedDuringStart()) {
            rc = app.exec();
            kz::KeepDisplayPreferences(display.windowChoice(), display.fullChoice(), display.fullScreen(),
                                       display.normalPosition());
        }
        instance.onRaise(nullptr);
        dialogs.setParent(nullptr);
    }
    kz::installWorld(nullptr, nullptr, nullptr);
    return rc;
}
