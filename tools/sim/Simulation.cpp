#include "Autoplayer.h"
#include "Simulation.h"
#include "game/ReplayKeeper.h"
#include "game/TournamentLog.h"
#include "game/Tournament.h"
#include "platform/KeyPlaces.h"
#include "platform/Virtual.h"
#include "shell/Am.h"
#include "shell/Controllers.h"
#include "shell/EntryPoints.h"
#include "shell/LanguageMenu.h"
#include "shell/PlayerPreferences.h"
#include "shell/PracticeMenus.h"
#include "shell/RecordsMenus.h"
#include "shell/Startup.h"
#include "shell/TitleWindow.h"
#include "shell/Translations.h"
#include "world/GameState.h"
#include "world/World.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <tuple>

namespace kz::sim {

namespace {

// A single object carries the script's pending events, the pass anchors, the one pending button
// press and the title time, and both the pump and the trace side read and change them.
class Driver final : public EventPump, public Trace {
public:
    Driver(const Script& script, VirtualClock& clock, Platform& platform, Outcome& out,
           const std::function<void(const QString&)>& sink)
        : script_(script), clock_(clock), platform_(platform), out_(out), sink_(sink)
    {
        // A copy of the script's events. Each one is erased once it has been delivered.
        for (const Event& e : script.events)
            remaining_.push_back(e);
        const auto seats = script.autoplay;
        const int until = script.autoplayUntil;
        // For example, "autoplay 1 until 3" lets seat 1 play by itself in matches 1 to 3 only.
        player_.playsWell = [seats, until](int match, int seat) {
            return match <= until && std::find(seats.begin(), seats.end(), seat) != seats.end();
        };
    }

    // Trace: keep the line, and watch for the moments scripted times count from.
    bool enabled() const override { return true; }
    void line(const QString& l) override
    {
        out_.transcript << l;
        if (sink_)
            sink_(l);
        // The text after the first space is the event name that the autoplayer and the checks
        // below compare against.
        const QString what = l.section(' ', 1);
        const double now = clock_.now();
        player_.onEvent(what);
        if (what == "pass forward" || what == "pass return") {
            const auto& s = state();
            // Keyed by match, seat and pass, so an InPass event becomes due at this time plus its
            // offset. Entering the same pass again moves the anchor.
            anchors_[{s.MATCH_NO, static_cast<int>(s.CUR_SEAT), what == "pass return"}] = now;
        } else if (what == "wait Are" && script_.areDelay) {
            // Only one press is pending at a time, so a newer wait replaces an older one that has
            // not been delivered yet.
            press_ = Press{now + *script_.areDelay, am().Are};
        } else if (what == "wait Pre" && script_.preDelay) {
            press_ = Press{now + *script_.preDelay, am().Pre};
        } else if (what == "title shown" && script_.titleDelay) {
            titleAt_ = now + *script_.titleDelay;
        }
    }

    // Script input goes first, then the runaway check, then the autoplayer's presses, then timers,
    // and finally Qt's queued events, so that all of them take effect within the same yield.
    void yield() override
    {
        deliverDue();
        endARunaway();
        player_.act();
        ticker_.fireDue();
        QCoreApplication::processEvents();
    }

    VirtualTicker& ticker() { return ticker_; }

    void waitForEvents() override
    {
        // If something is already due, it is delivered without moving the clock.
        if (!hasDue()) {
            const double next = nextTime();
            // With nothing left to wait for the game could never continue, so the run is marked
            // stalled and asked to quit without yielding.
            if (next < 0) {
                out_.stalled = true;
                platform_.note("stall");
                platform_.requestQuit();
                return;
            }
            clock_.advanceTo(next);
        }
        yield();
    }

    // Runs the script's events that no wait will reach (those before and
    // between tournaments). Returns when nothing is left.
    void runIdle()
    {
        while (!platform_.quitRequested) {
            // The idle flag leaves out the pending Are/Pre press, so this loop waits only for
            // script events, the title and ticks.
            const double next = nextTime(/*idle=*/true);
            if (next < 0)
                break;
            // The run stops before the clock is moved past the script's end time.
            if (script_.endAt >= 0 && next > script_.endAt)
                break;
            clock_.advanceTo(next);
            try {
                yield();
            } catch (const QuitRequested&) {
                break;
            }
        }
    }

private:
    // Six hours of virtual time in milliseconds.
    static constexpr double kRunawayMs = 6 * 60 * 60 * 1000.0;
    double lastDelivered_ = 0;

    struct Press {
        double at;
        QAbstractButton* button;
    };

    // An InPass event has no time (-1) until its pass has been entered, so it is neither due nor
    // counted as upcoming. For example, with an anchor at 12000 and an offset of 350, it is due at
    // 12350.
    double timeOf(const Event& e) const
    {
        if (e.when == Event::When::Absolute)
            return e.at;
        const auto it = anchors_.find({e.match, e.seat, e.returnPass});
        return it == anchors_.end() ? -1 : it->second + e.at;
    }

    bool hasDue() const
    {
        const double now = clock_.now();
        for (const Event& e : remaining_) {
            const double t = timeOf(e);
            if (t >= 0 && t <= now)
                return true;
        }
        return press_ && press_->at <= now;
    }

    // Returns the earliest of the event times, the pending press (unless idle), the title time and
    // the next tick, or -1 if there is none.
    double nextTime(bool idle = false) const
    {
        double best = -1;
        for (const Event& e : remaining_) {
            const double t = timeOf(e);
            if (t >= 0 && (best < 0 || t < best))
                best = t;
        }
        if (!idle && press_ && (best < 0 || press_->at < best))
            best = press_->at;
        if (titleAt_ >= 0 && (best < 0 || titleAt_ < best))
            best = titleAt_;
        // Timer ticks only matter while something else is still to come, or
        // until the script's end.
        const double tick = ticker_.nextTick();
        // Ticks are counted only while something else is pending or an end time is set. Otherwise
        // a repeating timer would keep moving the clock and a run with nothing left could never
        // stall.
        if (tick >= 0 && (best >= 0 || script_.endAt >= 0) && (best < 0 || tick < best))
            best = tick;
        return best;
    }

    void deliverDue()
    {
        const double now = clock_.now();
        if (titleAt_ >= 0 && titleAt_ <= now) {
            // The title time is cleared before use, so the title is answered at most once for each
            // time it shows.
            titleAt_ = -1;
            if (TitleWindow* t = mainWindow().atitle) {
                if (script_.titleByKey) {
                    QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
                    QCoreApplication::sendEvent(t->TIT, &key);
                } else {
                    sendMouse(t->TIT, Qt::LeftButton);
                }
            }
        }
        if (press_ && press_->at <= now) {
            QAbstractButton* b = press_->button;
            // The press is cleared before the click, so that any press scheduled by the trace
            // lines the click sets off is not wiped out. A press on a hidden button is dropped.
            press_.reset();
            if (b->isVisible())
                b->click();
        }
        // Everything due at this yield, in script order.
        std::vector<Event> due;
        for (auto it = remaining_.begin(); it != remaining_.end();) {
            const double t = timeOf(*it);
            if (t >= 0 && t <= now) {
                due.push_back(*it);
                it = remaining_.erase(it);
            } else {
                ++it;
            }
        }
        // Events that fall due together, or overdue ones, run in script order whatever anchors
        // they came from.
        std::sort(due.begin(), due.end(), [](const Event& a, const Event& b) { return a.order < b.order; });
        for (const Event& e : due)
            perform(e.action);
        // Only script events restart the runaway count. The title and Are/Pre answers do not.
        if (!due.empty())
            lastDelivered_ = now;
    }

    // Practice left running plays on by itself for ever. When the script has
    // nothing more it can deliver and the game has gone on alone far longer
    // than any tournament lasts (a whole one takes about a quarter of an
    // hour), the run ends as a stall instead of never.
    void endARunaway()
    {
        if (out_.stalled || platform_.quitRequested || press_ || titleAt_ >= 0)
            return;
        for (const Event& e : remaining_)
            if (timeOf(e) >= 0)
                return;
        // For example, with the last delivery at 60000 ms the run becomes a runaway at 21660000
        // ms.
        if (clock_.now() - lastDelivered_ < kRunawayMs)
            return;
        out_.stalled = true;
        out_.runaway = true;
        platform_.note("runaway");
        platform_.requestQuit();
    }

    static QWidget* keyTarget()
    {
        QWidget* w = QApplication::focusWidget();
        // Key events go to the focused widget, or to the main window when nothing has focus.
        return w ? w : &mainWindow();
    }

    static void sendKey(int key, const QString& text)
    {
        QWidget* target = keyTarget();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        // The target is looked up again because the press may have moved the focus.
        QCoreApplication::sendEvent(keyTarget(), &release);
    }

    // The key at a place, as a US keyboard has it, with the place as its scan code.
    static void sendPlace(int place)
    {
        const int key = UsKeyAt(place);
        QWidget* target = keyTarget();
        // The place is passed as the native scan code, with the US key at that place as the Qt
        // key.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, place, 0, 0);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, place, 0, 0);
        QCoreApplication::sendEvent(keyTarget(), &release);
    }

    static void sendMouse(QWidget* w, Qt::MouseButton button, QEvent::Type type = QEvent::MouseButtonPress)
    {
        // Mouse events land at the middle of the widget.
        const QPointF local(w->width() / 2.0, w->height() / 2.0);
        const QPointF global = w->mapToGlobal(local);
        QMouseEvent press(type, local, global, button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
        // A double-click event is sent alone. Only a press gets a matching release.
        if (type == QEvent::MouseButtonPress) {
            QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &release);
        }
    }

    void clickIfVisible(QAbstractButton* b, const QString& what)
    {
        // An invisible button is not clicked, and the transcript notes that the click was ignored.
        if (b->isVisible())
            b->click();
        else
            platform_.note("ignored click " + what);
    }

    void perform(const Action& a)
    {
        auto& w = mainWindow();
        const QString arg0 = a.args.value(0);
        // The second argument as a number, for example the seat count in "menu players 2". It is 0
        // when missing.
        const int n = a.args.value(1).toInt();
        if (a.verb == "hand" || a.verb == "foot" || a.verb == "space" || a.verb == "muhenkan") {
            // These verbs always send Z, X, Space or Muhenkan, whatever the player's bindings say.
            static const std::map<QString, std::pair<int, QString>> keys = {
                {"hand", {Qt::Key_Z, "z"}}, {"foot", {Qt::Key_X, "x"}}, {"space", {Qt::Key_Space, " "}},
                {"muhenkan", {Qt::Key_Muhenkan, ""}}};
            const auto& k = keys.at(a.verb);
            for (int i = 0; i < a.repeat; ++i)
                sendKey(k.first, k.second);
        } else if (a.verb == "press") {
            for (int i = 0; i < a.repeat; ++i)
                sendPlace(PlaceNamed(arg0));
        } else if (a.verb == "pad") {
            for (int i = 0; i < a.repeat; ++i)
                OnPadKey(Gamepads::keyOf(pad::ButtonNamed(arg0)), pad::ButtonNamed(arg0));
        } else if (a.verb == "lmb" || a.verb == "rmb") {
            for (int i = 0; i < a.repeat; ++i)
                sendMouse(w.BGV, a.verb == "lmb" ? Qt::LeftButton : Qt::RightButton);
        } else if (a.verb == "key") {
            // Only "enter" does anything; any other key name is ignored without a note.
            if (arg0 == "enter")
                sendKey(Qt::Key_Return, "\r");
        } else if (a.verb == "menu") {
            // The choice is noted before the action, so it shows in the transcript even when the
            // argument matches no menu item.
            platform_.note("choose " + a.args.join(' '));
            if (arg0 == "start")
                w.MENU1[0]->trigger();
            else if (arg0 == "version")
                w.MENU1[2]->trigger();
            else if (arg0 == "quit")
                w.MENU1[3]->trigger();
            else if (arg0 == "players" && n >= 1 && n <= 4)
                w.MENU2[n - 1]->trigger();
            else if (arg0 == "howto")
                w.MENU3[0]->trigger();
            else if (arg0 == "controls")
                w.MENU3[1]->trigger();
            else if (arg0 == "practice")
                w.practiceAction->trigger();
            else if (arg0 == "replay")
                w.replayAction->trigger();
            else if (arg0 == "highscores")
                HighScoresAction()->trigger();
            else if (arg0 == "statistics")
                StatisticsAction()->trigger();
            else if (arg0 == "language" && LanguageAction(a.args.value(1)))
                LanguageAction(a.args.value(1))->trigger();
        } else if (a.verb == "click") {
            if (arg0 == "start")
                clickIfVisible(w.GM_START, "start");
            else if (arg0 == "are")
                clickIfVisible(w.Are, "are");
            else if (arg0 == "pre")
                clickIfVisible(w.Pre, "pre");
            else if (arg0 == "sel" && n >= 1 && n <= 4)
                clickIfVisible(w.SEL[n - 1], "sel");
            else if (arg0 == "name" && n >= 0 && n <= 3)
                sendMouse(w.L_NM[n], Qt::LeftButton);
        } else if (a.verb == "drag" && a.args.size() == 2) {
            // Press on one name label and let go over another (or off the labels).
            const int from = arg0.toInt();
            if (from < 0 || from > 3)
                return;
            QWidget* src = w.L_NM[from];
            const QPointF local(src->width() / 2.0, src->height() / 2.0);
            QPointF global = src->mapToGlobal(local);
            // "off", or a number out of range, releases at a fixed point on HAI instead of over a
            // name label.
            const int to = a.args[1] == "off" ? -1 : a.args[1].toInt();
            if (to >= 0 && to <= 3)
                global = w.L_NM[to]->mapToGlobal(local);
            else
                global = w.HAI->mapToGlobal(QPointF(700, 200));
            QMouseEvent press(QEvent::MouseButtonPress, local, src->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(src, &press);
            // The release also goes to the label pressed, with the drop point mapped into its
            // coordinates.
            QMouseEvent release(QEvent::MouseButtonRelease, src->mapFromGlobal(global), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(src, &release);
        } else if (a.verb == "dblclick" && arg0 == "hotspot") {
            sendMouse(w.Image1, Qt::LeftButton, QEvent::MouseButtonDblClick);
        } else if (a.verb == "close") {
            w.close();
        } else if (a.verb == "replay" && !a.args.isEmpty()) {
            platform_.note("choose replay " + arg0);
            // The replay file is the rest of the script line, as ParseScript kept it.
            guarded([&] { PlayReplayFile(arg0); });
        }
    }

    const Script& script_;
    VirtualClock& clock_;
    Platform& platform_;
    Outcome& out_;
    std::function<void(const QString&)> sink_;
    std::vector<Event> remaining_;
    std::map<std::tuple<int, int, bool>, double> anchors_;
    std::optional<Press> press_;
    double titleAt_ = -1;
    Autoplayer player_;
    // Declared after clock_, so the clock it gets has already been initialised.
    VirtualTicker ticker_{clock_};
};

// Fifteen significant digits, so 9.8765432 prints whole instead of QString's default 9.87654.
QString num(double v)
{
    return QString::number(v, 'g', 15);
}

} // namespace

// One "state FIELD VALUE" line per field, with per-seat and per-slot fields written as NAME[i] and
// floating-point values written through num.
QStringList DumpState()
{
    const auto& s = state();
    QStringList out;
    auto put = [&](const QString& field, const QString& value) { out << "state " + field + " " + value; };
    auto seat = [&](const char* f, int i, const QString& v) { put(QString("%1[%2]").arg(f).arg(i), v); };
    put("LAST_PLAYER", QString::number(s.LAST_PLAYER));
    for (int i = 0; i < kSeats; ++i) {
        seat("PL_NAME", i, s.PL_NAME[i]);
        seat("PL_STATE", i, QString::number(s.PL_STATE[i]));
        seat("PL_SCORE", i, num(s.PL_SCORE[i]));
        seat("PL_TOTAL", i, num(s.PL_TOTAL[i]));
        seat("PL_RANK", i, QString::number(s.PL_RANK[i]));
        seat("PL_MRANK", i, QString::number(s.PL_MRANK[i]));
    }
    for (int i = 0; i < kSlots; ++i) {
        seat("ATH_NAME", i, s.ATH_NAME[i]);
        seat("ATH_STATE", i, QString::number(s.ATH_STATE[i]));
        seat("ATH_SCORE", i, num(s.ATH_SCORE[i]));
        seat("ATH_TOTAL", i, num(s.ATH_TOTAL[i]));
    }
    put("STOP_FLAG", QString::number(s.STOP_FLAG));
    put("MATCH_NO", QString::number(s.MATCH_NO));
    put("BASE_LEVEL", QString::number(s.BASE_LEVEL));
    put("CUR_SEAT", QString::number(s.CUR_SEAT));
    put("POS_X", QString::number(s.POS_X));
    put("POS_Y", QString::number(s.POS_Y));
    put("SPEED_X", QString::number(s.SPEED_X));
    put("FRAME_WAIT", QString::number(s.FRAME_WAIT));
    put("SMALL_TECH", QString::number(s.SMALL_TECH));
    put("BIG_TECH", QString::number(s.BIG_TECH));
    put("FAULT_SCORE", QString::number(s.FAULT_SCORE));
    put("CHARM", QString::number(s.CHARM));
    put("EVALUATION", num(s.EVALUATION));
    for (int i = 0; i < 7; ++i)
        seat("MOVE_USED", i, QString::number(s.MOVE_USED[i]));
    put("RECORD", num(s.RECORD));
    put("RECORD_NAME", s.RECORD_NAME);
    return out;
}

Outcome RunSimulation(const Script& script, const std::function<void(const QString&)>& sink)
{
    Outcome out;
    VirtualClock clock;
    ScriptedDialogs dialogs;
    RecordingAudio audio;
    FileStore files;
    Platform platform;
    Driver driver(script, clock, platform, out, sink);
    // The driver is handed over twice, once as the event pump and once as the trace.
    platform.use(clock, driver, dialogs, audio, driver, files, driver.ticker());
    // A fresh folder unless the script names one, so that no run sees another's records.
    QTemporaryDir scratch;
    platform.appDir = script.appDir.isEmpty() ? scratch.path() : script.appDir;
    platform.dataDir = script.dataDir;
    platform.keepRecords = script.records;
    if (script.date.isValid())
        clock.setWallClock(script.date);
    dialogs.platform = &platform;
    for (const QString& a : script.answers)
        dialogs.answers.push_back(a);

    Surface::setPresentImmediately(false);
    GameState gameState;
    // The world is installed without a window first, and the global stores are reset, so nothing
    // from an earlier run in the same process carries over.
    installWorld(&gameState, nullptr, &platform);
    ResetTournamentGuards();
    ResetReplayKeeper();
    ResetRecords();
    {
        Am window;
        installWorld(&gameState, &window, &platform);
        // The language is chosen before StartUp, so the game speaks it from the start.
        if (!script.language.isEmpty())
            UseLanguage(script.language);
        StartUp();
        // Applied after StartUp, these settings override whatever preferences it set up.
        ChangePreferences([&](Preferences& p) {
            p.controls = script.controls;
            p.practicePace = script.pace;
            p.practiceGhost = script.ghost;
            p.commentary = script.commentary;
            p.countdown = script.countdown;
        });
        QCoreApplication::processEvents();
        if (script.players > 0)
            window.SEL[script.players - 1]->setChecked(true);
        for (const auto& [seat, name] : script.names) {
            // Applied in script order, so a later name for the same seat wins.
            gameState.PL_NAME[seat] = name;
            window.setNameCaption(seat, name);
        }
        driver.runIdle();
        // Kept routines and records are written out before the stores are reset, which discards
        // what is still held in memory.
        FlushKeptRoutines();
        FlushRecords();
        ResetReplayKeeper();
        ResetRecords();
        // A stall or runaway also requests a quit, so quit counts only as a quit that was not a
        // stall.
        out.quit = platform.quitRequested && !out.stalled;
        DropTranslations();
        // The state dump comes after the run's own lines, in both the transcript and the sink.
        for (const QString& l : DumpState()) {
            out.transcript << l;
            if (sink)
                sink(l);
        }
    }
    installWorld(nullptr, nullptr, nullptr);
    return out;
}

} // namespace kz::sim
