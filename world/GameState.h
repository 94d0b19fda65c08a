#pragma once
// The one shared state of the game: seats, athletes, the tournament's
// progress, the routine under way and the record.
// Every procedure reads and writes these fields directly, on the one UI
// thread; names are those of the design. Where a number stands for a state,
// the comment beside the field says what each value means.

#include <QString>
#include <array>
#include <cstdint>

namespace kz {

constexpr int kSeats = 4;
constexpr int kSlots = 100;       // 96 computer opponents + one copy per seat
constexpr int kOpponents = 96;

struct GameState {
    // Seats (room for six, only 0..3 used).
    int LAST_PLAYER = 0; // the last seat in play: players - 1
    std::array<QString, 6> PL_NAME{"A選手", "B選手", "C選手", "D選手", "", ""};
    // 1 in play; 0 failed the match just ranked (only until the announcements
    // of that match); -1 out of the tournament, or the seat is not taken.
    std::array<int, 6> PL_STATE{-1, -1, -1, -1, -1, -1};
    std::array<double, 6> PL_SCORE{}; // 得点: the last match's score
    std::array<double, 6> PL_TOTAL{}; // 総合: the tournament's total
    std::array<int, 6> PL_RANK{};     // line in the overall ranking (List), from 0
    std::array<int, 6> PL_MRANK{};    // line in the last match's ranking (SLIST), from 0

    // Athlete table: slots 0..95 opponents, 96 + seat the seats' copies.
    std::array<QString, kSlots> ATH_NAME;
    // How an opponent's name reads, in kana: other languages show it in Latin
    // letters. Empty for the seats' slots, whose names are never translated.
    std::array<QString, kSlots> ATH_READING;
    std::array<int, kSlots> ATH_STATE{}; // 1 still in the tournament, 0 eliminated
    std::array<double, kSlots> ATH_SCORE{};
    // The ranking pass under way: -1 still to be placed, else its place.
    std::array<int, kSlots> ATH_MARK{};
    std::array<double, kSlots> ATH_TOTAL{};

    // Tournament progress.
    int STOP_FLAG = 1;  // 0 a tournament runs; 1 none runs, or a stop was asked for
    int MATCH_NO = 0;   // 1..10; 0 before the first match, 11 once it is over
    int BASE_LEVEL = 0; // the B.L.: 60 + 2 × MATCH_NO, at most 95
    std::int16_t CUR_SEAT = 0;  // whose turn; also the score grid's row
    std::int16_t JUDGE_NO = 0;  // the judge giving a mark, 1..10; also the grid's column
    std::int16_t ATH_NO = 0;    // the slot the opponents' scoring or a ranking pass is on

    // The routine under way.
    int HAND_CNT = 0; // presses of the hand control not yet taken by a pass
    int FOOT_CNT = 0; // the same for the foot
    // What the athlete does: 0 runs, 1 a hand move (HAND_STEP), 2 a jump (JUMP_STEP).
    int MOVE_MODE = 0;
    // The jump's frame: 0 on the ground, 1 crouching, 2 taking off, 3..50 in the air.
    int JUMP_STEP = 0;
    // The hand move. Forward: 0 none, 1 crouch, 2..30 the crouch held (a hand
    // press goes to 51, a foot press to 55), 31 and up gives up; 51 側転,
    // 52..54 each further cartwheel of a chain, 55 ハンド. Backwards: 1 バク転.
    int HAND_STEP = 0;
    int COMBO_CNT = 0; // somersaults in this jump; four earn a bonus
    int POS_X = 10;    // the left edge of the athlete's tile, growing to the right
    int POS_Y = 95;    // the tile's top edge: 95 on the floor, smaller is higher
    // Pixels per frame, positive to the right. Also the pass marker: the
    // forward pass runs while it is 0 or more, the return pass while 0 or less.
    int SPEED_X = 1;
    int SPEED_Y = 0; // -5 rising, 5 falling, 0 on the floor
    std::int16_t FRAME_WAIT = 0; // ms each frame rests: the match's pace
    // Kinds 0..5 (側転, 側転2, ハンド, バク転, 前宙, 後宙): 1 once performed;
    // kind 6 counts the swans.
    std::array<int, 11> MOVE_USED{};
    std::int16_t SMALL_TECH = 0;   // 小技
    std::int16_t BIG_TECH = 5;     // 大技, never below 5
    std::int16_t FAULT_SCORE = 10; // 減点: 10 less the deductions
    std::int16_t CHARM = 0;        // 魅力: the variety of moves
    double EVALUATION = 0;         // 評価: the mean of the four
    double JUDGE_SUM = 0;          // the ten judges' marks added up: the match score

    // The record.
    double RECORD = 400;
    QString RECORD_NAME = "Morel";

    // Private to the ranking passes.
    int TIE_COUNT = 0;

    // The music device's mode as last queried.
    QString MUSIC_MODE;

    // 1 on the screens the smaller fonts and windows were made for; set once at start.
    int LARGE_FONT = 0;

    // The records file: its spare line as it stands, and whether the user
    // declined the file for this run.
    QString SPARE_VALUE;
    int NO_SAVE = 0;

    // A name label being dragged onto another.
    int DRAG_FROM = -1;
    QString DRAG_NAME;
    int DROP_TO = -1;
    QString DROP_NAME;
};

} // namespace kz
