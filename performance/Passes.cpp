/*
 * Runs a routine's two passes across the mat as loops over the game state. Each iteration reads
 * HAND_CNT and FOOT_CNT, which nothing here raises. It may start a jump (MOVE_MODE 2) or a hand
 * move (MOVE_MODE 1), and otherwise runs (MOVE_MODE 0). It then applies gravity and landing and
 * decides whether to turn. ForwardPass ends once SPEED_X turns negative beyond the far mark, and
 * ReturnPass ends once it turns positive near the start. Both return at once when STOP_FLAG is 1.
 * Faults, combos and missed moves go to the watcher when one is present.
 */
#include "performance/Passes.h"

#include "performance/Motions.h"
#include "performance/Pace.h"
#include "performance/SpriteRenderer.h"
#include "performance/Tape.h"
#include "performance/Watch.h"
#include "platform/Platform.h"
#include "services/Sound.h"
#include "world/GameState.h"
#include "world/MatZones.h"
#include "world/World.h"

namespace kz {

namespace {

// A frame the pass draws itself, followed by its rest.
void singleFrame(std::int16_t cell)
{
    DrawAthlete(cell);
    RoutinePause(kSingleFramePause);
}

// Back to running: the speed is set to 8, and the step, mode and press counters are cleared, so
// presses made during the move do not start another.
void endHandMove(GameState& s)
{
    s.SPEED_X = 8;
    s.HAND_STEP = 0;
    s.MOVE_MODE = 0;
    s.FOOT_CNT = 0;
    s.HAND_CNT = 0;
}

// COMBO_CNT is cleared when each jump starts, so four somersaults within one jump earn 2 small and
// 1 big point, and the count starts over.
void comboBonus(GameState& s)
{
    if (s.COMBO_CNT == 4) {
        s.SMALL_TECH = static_cast<std::int16_t>(s.SMALL_TECH + 2);
        s.BIG_TECH = static_cast<std::int16_t>(s.BIG_TECH + 1);
        s.COMBO_CNT = 0;
        if (RoutineWatcher* w = Watcher())
            w->comboBonus(2, 1);
    }
}

// One point per call; the checks run every iteration, so an overrun or mashing costs a point for
// each iteration it lasts.
void fault(GameState& s, FaultKind kind)
{
    s.FAULT_SCORE = static_cast<std::int16_t>(s.FAULT_SCORE - 1);
    if (RoutineWatcher* w = Watcher())
        w->faultTaken(kind, 1);
}

void missed(Miss miss)
{
    if (RoutineWatcher* w = Watcher())
        w->moveMissed(miss);
}

// Whether this iteration ended a jump (verticalMoveAndLanding put the athlete
// down), for what the hand still held then.
bool landed(const GameState& s, bool wasJumping)
{
    return wasJumping && s.MOVE_MODE == 0;
}

// POS_Y grows downward with 95 as the floor: passing it puts the athlete down, stops the fall and
// ends the jump.
void verticalMoveAndLanding(GameState& s)
{
    s.POS_Y += s.SPEED_Y;
    if (s.POS_Y > 95) {
        s.POS_Y = 95;
        s.SPEED_Y = 0;
        s.MOVE_MODE = 0;
        s.JUMP_STEP = 0;
    }
}

// The forward hand move as a step machine. Step 1 starts the stance with cleared counters. Steps 2
// to 30 hold the stance one frame each: a hand press leads to the cartwheel chain (51), and a foot
// press to a handspring (55), which wins since it is tested last. After 29 frames with no press,
// the step reaches 31 and the stance lapses. In the chain, HAND_CNT counts the presses since the
// stance began: 2 or more adds a long cartwheel, and exactly 3 after it is reported as one short
// of the next.
void forwardHandMove(GameState& s)
{
    const int step = s.HAND_STEP;
    if (step == 1) {
        s.SPEED_X = 0;
        s.SPEED_Y = 0;
        singleFrame(28);
        s.FOOT_CNT = 0;
        s.HAND_CNT = 0;
        s.HAND_STEP = 2;
    } else if (step >= 2 && step <= 30) {
        s.SPEED_X = 0;
        s.SPEED_Y = 0;
        singleFrame(28);
        s.HAND_STEP += 1;
        TapeYield();
        if (s.HAND_CNT >= 1)
            s.HAND_STEP = 51;
        if (s.FOOT_CNT > 0)
            s.HAND_STEP = 55;
    } else if (step >= 31 && step <= 40) {
        missed(Miss::StanceLapsed);
        endHandMove(s);
    } else if (step == 51) {
        TapeYield();
        PlayMove("側転");
        TapeYield();
        if (s.HAND_CNT >= 2)
            s.HAND_STEP = 52;
        else
            endHandMove(s);
    } else if (step == 52) {
        PlayMove("側転2");
        TapeYield();
        if (s.HAND_CNT == 3)
            missed(Miss::ChainOneShort);
        if (s.HAND_CNT >= 4)
            s.HAND_STEP = 53;
        else
            endHandMove(s);
    } else if (step == 53) {
        PlayMove("側転2");
        TapeYield();
        if (s.HAND_CNT >= 2)
            s.HAND_STEP = 54;
        else
            endHandMove(s);
    } else if (step == 54) {
        PlayMove("側転2");
        TapeYield();
        endHandMove(s);
    } else if (step == 55) {
        PlayMove("ハンド");
        endHandMove(s);
    }
}

} // namespace

void ForwardPass()
{
    auto& s = state();
    // Keeps a swan miss to one report per jump; it is set afresh when each jump starts.
    bool swanTold = false; // once a jump
    while (s.SPEED_X >= 0) {
        if (s.STOP_FLAG == 1)
            return;
        TapeYield();
        if (s.FOOT_CNT >= 1 && s.JUMP_STEP == 0 && s.HAND_STEP == 0) {
            swanTold = s.FOOT_CNT >= 2;
            if (swanTold)
                missed(Miss::SwanOnTheWayOut);
            // The foot is read first: with a hand at the same moment it jumps
            // (the hand makes a 前宙 in the air), no stance, no ハンド.
            if (s.HAND_CNT >= 1)
                missed(Miss::HandspringEarly);
            s.COMBO_CNT = 0;
            s.MOVE_MODE = 2;
            s.JUMP_STEP = 1;
            s.FOOT_CNT = 0;
            s.HAND_STEP = 0;
        }
        // A jump started in this iteration has set JUMP_STEP to 1, so a hand press at the same
        // moment does not also begin a stance.
        if (s.HAND_CNT >= 1 && s.JUMP_STEP == 0 && s.HAND_STEP == 0) {
            s.MOVE_MODE = 1;
            s.HAND_STEP = 1;
            s.HAND_CNT = 0;
        }
        // More than 3 pending foot presses, or more than 5 hand presses, is mashing.
        if (s.FOOT_CNT > 3)
            fault(s, FaultKind::FootMash);
        if (s.HAND_CNT > 5)
            fault(s, FaultKind::HandMash);

        switch (s.MOVE_MODE) {
        case 0:
            s.SPEED_X = 8;
            PlayMove("走る");
            if (s.POS_X > mat::kForwardRunFreeTo)
                fault(s, FaultKind::Overrun);
            break;
        case 1:
            forwardHandMove(s);
            break;
        case 2:
            // A 前宙 needs height (POS_Y above 80 on screen, below 80 in value); it then sets
            // SPEED_Y to 5, and the athlete falls.
            if (s.HAND_CNT >= 1 && s.POS_Y < 80) {
                s.HAND_CNT = 0;
                PlayMove("前宙");
                s.SPEED_Y = 5;
                s.COMBO_CNT += 1;
            }
            if (s.FOOT_CNT >= 1 && s.SPEED_Y <= 0 && !swanTold) {
                swanTold = true;
                missed(Miss::SwanOnTheWayOut);
            }
            comboBonus(s);
            // A jump runs in phases: a crouch frame (9), then takeoff with sound 3, frame 10 and
            // upward speed -5, then airborne frames moving 2 right each. At POS_Y -20 the speed
            // flips to 5, so the athlete comes down.
            if (s.JUMP_STEP == 1) {
                singleFrame(9);
                s.JUMP_STEP = 2;
                s.SPEED_Y = 0;
            } else if (s.JUMP_STEP == 2) {
                PlaySound(3);
                singleFrame(10);
                s.JUMP_STEP = 3;
                s.SPEED_Y = -5;
                s.POS_X += 1;
            } else if (s.JUMP_STEP >= 3 && s.JUMP_STEP <= 50) {
                if (s.POS_Y < -20) {
                    s.SPEED_Y = 5;
                    s.POS_Y = -20;
                }
                singleFrame(10);
                s.POS_X += 2;
                s.JUMP_STEP += 1;
            }
            break;
        default:
            break;
        }

        // Taken before the landing step, so landed() can tell that this very iteration ended the
        // jump.
        const bool jumping = s.MOVE_MODE == 2;
        verticalMoveAndLanding(s);
        if (landed(s, jumping) && s.HAND_CNT >= 1)
            missed(Miss::FrontSomersaultLate);
        // Only while running on the ground: past kForwardStopBeyond the speed becomes -1, which
        // ends the loop; further out it becomes -2.
        if (s.POS_X > mat::kForwardStopBeyond && s.JUMP_STEP == 0 && s.MOVE_MODE == 0)
            s.SPEED_X = -1;
        if (s.POS_X > mat::kForwardFarBeyond && s.JUMP_STEP == 0 && s.MOVE_MODE == 0)
            s.SPEED_X = -2;
    }
}

// Mirrors ForwardPass toward the start; the loop ends when the landing check near kReturnStopBelow
// sets SPEED_X to 1.
void ReturnPass()
{
    auto& s = state();
    bool swanTold = false; // once a jump
    while (s.SPEED_X <= 0) {
        if (s.STOP_FLAG == 1)
            return;
        TapeYield();
        if (s.FOOT_CNT >= 1 && s.JUMP_STEP == 0 && s.HAND_STEP == 0) {
            swanTold = s.FOOT_CNT >= 2;
            if (swanTold)
                missed(Miss::SwanEarly);
            if (s.HAND_CNT >= 1)
                missed(Miss::BackSomersaultEarly);
            // Unlike the forward pass, a hand press at takeoff is cleared here, so it cannot turn
            // into a 後宙 later in the jump.
            s.HAND_CNT = 0;
            s.COMBO_CNT = 0;
            s.MOVE_MODE = 2;
            s.JUMP_STEP = 1;
            s.FOOT_CNT = 0;
            s.HAND_STEP = 0;
        }
        if (s.HAND_CNT >= 1 && s.JUMP_STEP == 0 && s.HAND_STEP == 0) {
            s.MOVE_MODE = 1;
            s.HAND_STEP = 1;
            s.HAND_CNT = 0;
        }
        TapeYield();

        switch (s.MOVE_MODE) {
        case 0:
            s.SPEED_X = -8;
            PlayMove("戻る");
            if (s.POS_X < mat::kReturnRunFreeFrom)
                fault(s, FaultKind::Overrun);
            break;
        case 1:
            // A hand press going back plays the whole back handspring at once and returns straight
            // to running, with no stance.
            if (s.HAND_STEP == 1) {
                PlayMove("バク転");
                s.SPEED_X = -8;
                s.HAND_STEP = 0;
                s.MOVE_MODE = 0;
                s.FOOT_CNT = 0;
                s.HAND_CNT = 0;
            }
            break;
        case 2:
            TapeYield();
            // The swan window: rising (SPEED_Y below 0) with POS_Y from 66 to 94; a foot press
            // that comes higher, at 65 or above on screen, is reported late, once.
            if (s.FOOT_CNT >= 1 && s.SPEED_Y < 0 && s.POS_Y > 65 && s.POS_Y < 95) {
                s.FOOT_CNT = 0;
                PlayMove("スワン");
                s.SPEED_Y = 5;
            }
            if (s.FOOT_CNT >= 1 && s.SPEED_Y < 0 && s.POS_Y <= 65 && !swanTold) {
                swanTold = true;
                missed(Miss::SwanLate);
            }
            // A 後宙 needs POS_Y at 65 or less; unlike a foot press, a hand press outside this
            // height stays pending.
            if (s.HAND_CNT >= 1 && s.POS_Y <= 65) {
                s.HAND_CNT = 0;
                PlayMove("後宙");
                s.SPEED_Y = 5;
                s.COMBO_CNT += 1;
            }
            comboBonus(s);
            if (s.JUMP_STEP == 1) {
                singleFrame(9);
                s.JUMP_STEP = 2;
                s.SPEED_Y = 0;
            } else if (s.JUMP_STEP == 2) {
                PlaySound(3);
                singleFrame(10);
                s.JUMP_STEP = 3;
                s.SPEED_Y = -5;
                s.POS_X -= 2;
            } else if (s.JUMP_STEP >= 3 && s.JUMP_STEP <= 50) {
                if (s.POS_Y < -20) {
                    s.SPEED_Y = 5;
                    s.POS_Y = -20;
                    s.POS_X -= 2;
                }
                singleFrame(10);
                s.JUMP_STEP += 1;
                s.POS_X -= 2;
            }
            break;
        default:
            break;
        }

        const bool jumping = s.MOVE_MODE == 2;
        verticalMoveAndLanding(s);
        if (landed(s, jumping) && s.HAND_CNT >= 1)
            missed(Miss::BackSomersaultLate);
        // Only when running on the ground, with no hand move under way, does passing
        // kReturnStopBelow end the pass.
        if (s.MOVE_MODE == 0 && s.POS_X < mat::kReturnStopBelow && s.JUMP_STEP == 0 && s.HAND_STEP == 0)
            s.SPEED_X = 1;
    }
}

} // namespace kz
