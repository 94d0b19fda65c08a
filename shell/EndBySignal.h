#pragma once
// A logout, kill, a closed terminal or Ctrl+C end the game as 終了 does: the
// records, any routine still waiting to be written, and (as the program
// returns) the preferences and the window's place are saved, and the lock
// and socket removed. Until the game's event loop runs nothing has been
// changed, and nothing may be written yet (the records question may still be
// open): a signal then only closes what is open, and the start ends there.

#include "platform/EndSignals.h"

namespace kz {

class EndBySignal {
public:
    EndBySignal();
    // From now on a signal ends the game as 終了 does.
    void gameRunning() { running_ = true; }
    // A signal came before the game ran: the start ends without it.
    bool endedDuringStart() const { return early_; }

private:
    void ended();
    bool running_ = false;
    bool early_ = false;
    EndSignals signals_;
};

} // namespace kz
