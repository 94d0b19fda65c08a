// Whole-window measurements in a real X server: the frame timing of every
// motion played by the real PlayMove, and DrawAthlete with its present.
//   kezora-bench-window frames   (KEZORA_BENCH_DETAIL=1: one line per motion)
//   kezora-bench-window draw
//   kezora-bench-window frames ghost | draw ghost   the same with practice's
//                                ghost running beside the athlete
//   kezora-bench-window split    composition and present apart, after sleeps
//   kezora-bench-window draw4 | frames4   the same on a full-screen board at 4x
//   kezora-bench-window idlepad  processor time of the waiting window at 4x
//                                with a virtual game controller attached
//   kezora-bench-window idlestream  the same at 1x, the controller's node
//                                sending 250 reports a second

#include "Stats.h"
#include "performance/Ghost.h"
#include "performance/Motions.h"
#include "performance/SpriteRenderer.h"
#include "platform/Gamepads.h"
#include "platform/QtPlatform.h"
#include "platform/SdlAudio.h"
#include "shell/Am.h"
#include "shell/Controllers.h"
#include "shell/Display.h"
#include "world/GameState.h"
#include "world/World.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <SDL.h>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

using namespace kz;
using bench::fmt;

namespace {

// The real clock, with a timestamp on both sides of every pause.
class TimedClock final : public Clock {
public:
    struct Pause {
        double start, end;
    };
    std::vector<Pause> pauses;
    double now() const override { return inner_.now(); }
    void pause(double ms) override
    {
        const double start = inner_.now();
        inner_.pause(ms);
        pauses.push_back({start, inner_.now()});
    }
    QDateTime wallClock() const override { return inner_.wallClock(); }

private:
    SteadyClock inner_;
};

// Timestamps of the paint events of the arena view: a frame counts as
// presented when one fell between its draw and its pause.
class PaintStamps final : public QObject {
public:
    explicit PaintStamps(const Clock& clock) : clock_(clock) {}
    std::vector<double> stamps;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            stamps.push_back(clock_.now());
        return false;
    }

private:
    const Clock& clock_;
};

struct Window {
    TimedClock clock;
    QtEventPump pump;
    QtDialogs dialogs;
    SdlAudio audio;
    Trace trace;
    FileStore files;
    QtTicker ticker;
    Platform platform;
    GameState s;
    std::unique_ptr<Am> am;

    // 1: a window at 1x; 2 to 4: full screen at that scale; DisplayControl::kFit:
    // full screen fitted to the screen.
    explicit Window(int scale = 1)
    {
        platform.use(clock, pump, dialogs, audio, trace, files, ticker);
        platform.appDir = QCoreApplication::applicationDirPath();
        installWorld(&s, nullptr, &platform);
        am = std::make_unique<Am>();
        installWorld(&s, am.get(), &platform);
        if (scale > 1) {
            // Full screen, the board at the chosen scale.
            am->display()->setFullScreen(true);
            am->display()->setScaleChoice(scale);
        }
        am->show();
        // Until the window is mapped and has painted once.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 700)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    ~Window()
    {
        am.reset();
        installWorld(nullptr, nullptr, nullptr);
    }
};

// How a run at that choice is named: "", "_4x", "_fit1.8".
std::string scaleSuffix(const Window& w, int scale)
{
    if (scale == DisplayControl::kFit)
        return fmt("_fit%.1f", w.am->boardScale().device);
    return scale > 1 ? "_" + std::to_string(scale) + "x" : "";
}

// A ghost running from the left to the right of the mat and back, a frame
// every 20 ms, so that it lies beside, under and away from the athlete.
void runGhost()
{
    std::vector<GhostFrame> frames;
    for (int i = 0; i < 200000; ++i) {
        const int step = i % 160;
        const int x = 10 + 8 * (step < 80 ? step : 160 - step);
        frames.push_back({20.0 * i, static_cast<std::int16_t>(54 + i % 4), x, 95});
    }
    ArmGhost(std::move(frames));
    StartGhost();
}

int frames(int scale = 1, bool ghost = false)
{
    Window w(scale);
    std::string suffix = scaleSuffix(w, scale);
    if (ghost) {
        runGhost();
        suffix += "_ghost";
    }
    PaintStamps paints(w.clock);
    w.am->BGV->installEventFilter(&paints);
    bool allMet = true;
    for (const int wait : {10, 55}) {
        std::vector<double> deviation, excessPerFrame;
        int presented = 0, total = 0;
        const int rounds = wait == 10 ? 6 : 2;
        for (int round = 0; round < rounds; ++round) {
            for (const Motion& m : MotionTable()) {
                if (m.name.startsWith("END_"))
                    continue; // they set their own 80 ms
                w.s.POS_X = 300;
                w.s.POS_Y = 95;
                w.s.SPEED_X = 8;
                w.s.FRAME_WAIT = static_cast<std::int16_t>(wait);
                w.clock.pauses.clear();
                paints.stamps.clear();
                const double begin = w.clock.now();
                PlayMove(m.name);
                const double end = w.clock.now();
                const auto& ps = w.clock.pauses;
                const int n = static_cast<int>(ps.size());
                double previousEnd = begin;
                for (const auto& p : ps) {
                    // The period is the draw (whatever ran since the last
                    // pause) plus the pause; what it exceeds that by is late waking.
                    const double draw = p.start - previousEnd;
                    const double period = p.end - previousEnd;
                    deviation.push_back(std::fabs(period - (wait + draw)));
                    for (double t : paints.stamps)
                        if (t >= previousEnd && t <= p.start) {
                            ++presented;
                            break;
                        }
                    ++total;
                    previousEnd = p.end;
                }
                excessPerFrame.push_back(((end - begin) - n * wait) / n);
                if (qEnvironmentVariableIsSet("KEZORA_BENCH_DETAIL")) {
                    double over = 0;
                    for (const auto& p : ps)
                        over += p.end - p.start - wait;
                    std::printf("  %s: %d frames, %.3f ms/frame late waking, %.3f ms/frame the rest\n",
                                qPrintable(m.name), n, over / n, ((end - begin) - n * wait - over) / n);
                }
            }
        }
        const auto dev = bench::summarise(deviation);
        // The worst motion counts: each must keep its length.
        const auto ex = bench::summarise(excessPerFrame);
        const bool met = dev.median <= 0.3 && dev.p99 <= 1.5 && ex.max <= 0.5 && presented == total;
        allMet = allMet && met;
        bench::report("frame_timing_" + std::to_string(wait) + "ms" + suffix, "median<=0.3ms,p99<=1.5ms,excess<=0.5ms/frame",
                      fmt("median=%.3fms,p99=%.3fms", dev.median, dev.p99) + fmt(",worst_motion_excess=%.3fms/frame", ex.max), met,
                      fmt("frames=%.0f", total) + fmt(" min-max=%.3f-%.3fms", dev.min, dev.max)
                          + fmt(" motion_excess_median=%.3fms/frame", ex.median) + fmt(" presented=%.0f/%.0f", presented, total));
    }
    return allMet ? 0 : 1;
}

int draw(int scale = 1, bool ghost = false)
{
    Window w(scale);
    if (ghost)
        runGhost();
    const std::string ghostSuffix = ghost ? "_ghost" : "";
    std::vector<double> samples;
    w.s.POS_Y = 95;
    for (int i = 0; i < 3000; ++i) {
        w.s.POS_X = (i * 8) % 740;
        const double t0 = w.clock.now();
        DrawAthlete(static_cast<std::int16_t>(i % 76));
        samples.push_back(w.clock.now() - t0);
        if (i % 50 == 0)
            QCoreApplication::processEvents(); // the server's replies, as the game's yields do
    }
    const auto s = bench::summarise(samples);
    if (scale > 1) {
        const bool met = s.median <= 0.5 && s.p99 <= 2.0;
        bench::report("draw_athlete_window" + scaleSuffix(w, scale) + ghostSuffix, "median<=0.5ms,p99<=2ms",
                      fmt("median=%.3fms", s.median) + fmt(",p99=%.3fms", s.p99), met,
                      fmt("min-max=%.3f-%.3fms", s.min, s.max)
                          + fmt(" board=%.0fx", double(w.am->HAI->width()))
                          + fmt("%.0f", double(w.am->HAI->height())));
        return met ? 0 : 1;
    }
    bench::report("draw_athlete_window" + ghostSuffix, "0.25ms", fmt("%.3fms", s.median), s.median <= 0.25,
                  fmt("p99=%.3fms", s.p99) + fmt(" min-max=%.3f-%.3fms", s.min, s.max));
    return s.median <= 0.25 ? 0 : 1;
}

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The window waiting in the event loop, as in a button wait, at 4x with a
// virtual controller plugged in (looked at on a timer: it has no device file,
// the worst case; a real controller wakes the loop only when pressed).
int idlePad(int scale = 4)
{
    Window w(scale);
    Gamepads pads;
    ConnectGamepads(pads);
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Bench Pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    pads.pump();
    const double t0 = cpuSeconds();
    QElapsedTimer t;
    t.start();
    QEventLoop loop;
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    const double pct = 100.0 * (cpuSeconds() - t0) / (double(t.elapsed()) / 1000.0);
    const bool met = pads.connected() && pct <= 1.0;
    bench::report("idle_cpu_window" + scaleSuffix(w, scale) + "_controller", "1%", fmt("%.2f%%", pct), met,
                  std::string(pads.connected() ? "controller=attached" : "controller=missing") + " over 10s");
    if (index >= 0)
        SDL_JoystickDetachVirtual(index);
    return met ? 0 : 1;
}

double threadCpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The window waiting in the event loop with a controller whose node sends a
// report every 4 ms whether or not anything is pressed, as many pads do
// through hidraw. The node is a pipe fed by a thread of its own (standing in
// for the device); the game's main thread is what is measured.
int idleStream()
{
    Window w;
    Gamepads pads;
    ConnectGamepads(pads);
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Bench Pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    pads.pump();
    int node[2] = {-1, -1};
    if (::pipe2(node, O_CLOEXEC) != 0 || !pads.watchNode(QString("/proc/self/fd/%1").arg(node[0]))) {
        std::fprintf(stderr, "idlestream: no node to watch\n");
        return 1;
    }
    std::atomic<bool> stop{false};
    std::atomic<long> reports{0};
    std::thread device([&] {
        const char report[64] = {};
        auto next = std::chrono::steady_clock::now();
        while (!stop) {
            if (::write(node[1], report, sizeof report) == sizeof report)
                ++reports;
            next += std::chrono::microseconds(4000);
            std::this_thread::sleep_until(next);
        }
    });
    const double t0 = threadCpuSeconds();
    QElapsedTimer t;
    t.start();
    QEventLoop loop;
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    const double seconds = double(t.elapsed()) / 1000.0;
    const double pct = 100.0 * (threadCpuSeconds() - t0) / seconds;
    stop = true;
    device.join();
    ::close(node[1]);
    const bool met = pads.connected() && pct <= 1.0;
    bench::report("idle_cpu_window_streaming_controller", "1%", fmt("%.2f%%", pct), met,
                  fmt("reports=%.0f/s", double(reports) / seconds) + " main thread over 10s");
    if (index >= 0)
        SDL_JoystickDetachVirtual(index);
    return met ? 0 : 1;
}

int split()
{
    Window w;
    std::vector<double> compose, present;
    for (int i = 0; i < 300; ++i) {
        w.clock.pause(10);
        const QPoint at((i * 8) % 740, 95);
        const double t0 = w.clock.now();
        ComposeTile(w.am->Dummy, w.am->BG, w.am->M_CHA, w.am->CHA, at, i % 76);
        {
            QPainter p(&w.am->BGV->image());
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(at, w.am->Dummy);
        }
        const double t1 = w.clock.now();
        w.am->BGV->present(QRect(at, QSize(200, 200)));
        const double t2 = w.clock.now();
        compose.push_back(t1 - t0);
        present.push_back(t2 - t1);
    }
    auto c = bench::summarise(compose), p = bench::summarise(present);
    std::printf("compose median %.3f p99 %.3f; present median %.3f p99 %.3f\n", c.median, c.p99, p.median, p.p99);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const char* what = argc > 1 ? argv[1] : "";
    const bool ghost = argc > 2 && std::strcmp(argv[2], "ghost") == 0;
    if (std::strcmp(what, "frames") == 0)
        return frames(1, ghost);
    if (std::strcmp(what, "split") == 0)
        return split();
    if (std::strcmp(what, "draw") == 0)
        return draw(1, ghost);
    if (std::strcmp(what, "draw4") == 0)
        return draw(4);
    if (std::strcmp(what, "frames4") == 0)
        return frames(4);
    if (std::strcmp(what, "idlepad") == 0)
        return idlePad();
    // Full screen fitted to the screen, whatever its size.
    if (std::strcmp(what, "drawfit") == 0)
        return draw(DisplayControl::kFit);
    if (std::strcmp(what, "framesfit") == 0)
        return frames(DisplayControl::kFit);
    if (std::strcmp(what, "idlepadfit") == 0)
        return idlePad(DisplayControl::kFit);
    if (std::strcmp(what, "idlestream") == 0)
        return idleStream();
    std::fprintf(stderr, "usage: kezora-bench-window frames|draw|split|draw4|frames4|idlepad|idlestream|drawfit|framesfit|idlepadfit [ghost]\n");
    return 2;
}
