#include "platform/EndSignals.h"

#include <cerrno>
#include <csignal>
#include <iterator>
#include <fcntl.h>
#include <unistd.h>

namespace kz {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
int gPipe[2] = {-1, -1};
volatile std::sig_atomic_t gPending = 0;
struct sigaction gBefore[std::size(kSignals)];

// Only what is safe inside a signal handler: one write, errno kept.
void onSignal(int signal)
{
    const int saved = errno;
    gPending = 1;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t n = ::write(gPipe[1], &number, 1);
    errno = saved;
}

} // namespace

bool EndSignalPending()
{
    return gPending != 0;
}

EndSignals::EndSignals(std::function<void(int)> onEnd) : onEnd_(std::move(onEnd))
{
    if (::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // no pipe: the signals keep their usual meaning
    notifier_ = std::make_unique<QSocketNotifier>(gPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        unsigned char number = 0;
        gPending = 0;
        while (::read(gPipe[0], &number, 1) == 1)
            if (onEnd_)
                onEnd_(number);
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted calls go on; a second signal of the kind is not caught.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        ::sigaction(kSignals[i], nullptr, &gBefore[i]);
        // One the program was started to ignore (nohup, a background job) stays ignored.
        if (gBefore[i].sa_handler != SIG_IGN)
            ::sigaction(kSignals[i], &action, nullptr);
    }
}

EndSignals::~EndSignals()
{
    if (!notifier_)
        return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &gBefore[i], nullptr);
    notifier_.reset();
    ::close(gPipe[0]);
    ::close(gPipe[1]);
    gPipe[0] = gPipe[1] = -1;
}

} // namespace kz
