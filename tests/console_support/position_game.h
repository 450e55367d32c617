#pragma once
// The console program from a position put on the board directly: the start-up with the answers
// "dv", "no", "no" (the program plays black), then the position and the game state below, then
// the game loop. Runs in a child process through console_run.
#include <string>

#include "core/areas/array.h"
#include "tests/support/console_run.h"
#include "tests/support/transcript.h"

namespace dv::testsupport {

struct game_setup {
    word hlen_before = 0;          // the fifty-move count
    word moves_before = 0;         // moves made by each side
    bool repeat = false;           // the opponent's Ke1-d1 will repeat a position for the third time
    word previous_value = 0;       // root value of the program's previous move
    std::string slot1{}, slot2{};  // the first two programmed command slots
    std::string depth = "sd=3";    // the first line after the start-up answers
};

// The entry point for console_run.
void position_game();

// Runs position_game in `run` on the position `fen` (white to move, the opponent) with the lines
// `moves` after the start-up answers and g.depth; expects the program to wait for a line at the
// end (exit code 3).
console_transcript play_from(console_run& run, std::string fen, const lines_t& moves, const game_setup& g = {});

}  // namespace dv::testsupport
