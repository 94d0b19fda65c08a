#pragma once
// The signals with which a session or a user asks a program to end: SIGTERM
// (a logout, kill), SIGHUP (the terminal went away) and SIGINT (Ctrl+C).
// The handler only writes the signal's number into a pipe; the event loop
// reads it and calls back, so the program ends from its own code at a point
// where that is safe, as it would from its own menu. A second signal of the
// same kind ends the process at once.

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace kz {

// True from the moment one of them arrived until the event loop took it: a
// sleep it cut short ends there, so the end comes at once.
bool EndSignalPending();

class EndSignals {
public:
    explicit EndSignals(std::function<void(int signal)> onEnd);
    ~EndSignals();
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

private:
    std::function<void(int)> onEnd_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace kz
