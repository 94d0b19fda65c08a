#pragma once
// What earns and costs points in a routine, told as it happens to whoever
// watches: practice and replays put it on the message line, a tournament
// over the arena when the player asked for 解説. So are the presses that
// were meant for a move and made none: the passes only tell, they decide
// nothing differently for being watched.

#include <QString>

namespace kz {

enum class FaultKind {
    Overrun,     // running on past the mark (forward beyond 500, back below 50)
    FootMash,    // more than three foot presses pending
    HandMash,    // more than five hand presses pending
    OutForward,  // the forward pass ended beyond the mat
    OutReturn,   // the return pass ended beyond the mat
};

// A press that was meant for a move and did not make it, and why.
enum class Miss {
    SwanEarly,           // the second foot counted with the first: the jump took both
    SwanLate,            // the second foot once the athlete was past the swan's height
    SwanOnTheWayOut,     // a second foot in a jump of the forward pass, which has no swan
    BackSomersaultEarly, // a hand counted with the jump's foot: the return jump drops it
    BackSomersaultLate,  // a hand too low on the way down: a back handspring after landing
    FrontSomersaultLate, // a hand too low on the way down: a stance after landing
    HandspringEarly,     // a foot with the hand at once on the way out: a jump, not a stance
    StanceLapsed,        // a stance with no hand (側転) nor foot (ハンド) in its time
    ChainOneShort,       // three hand presses: one 側転2; a fourth makes three
};

class RoutineWatcher {
public:
    virtual ~RoutineWatcher() = default;
    // A motion that earns points, with what it added to 小技 and 大技.
    virtual void movePerformed(const QString& motion, int smallGain, int bigGain) = 0;
    virtual void faultTaken(FaultKind kind, int points) = 0;
    virtual void comboBonus(int smallGain, int bigGain) = 0;
    virtual void moveMissed(Miss miss) = 0;
};

// The watcher of the routine under way, or nullptr.
RoutineWatcher* Watcher();

// Watches while it lives.
class Watching {
public:
    explicit Watching(RoutineWatcher& w);
    ~Watching();
    Watching(const Watching&) = delete;
    Watching& operator=(const Watching&) = delete;

private:
    RoutineWatcher* previous_;
};

} // namespace kz
