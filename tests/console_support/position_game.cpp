#include "tests/console_support/position_game.h"

#include <gtest/gtest.h>

#include <utility>

#include "console/game/main_program.h"
#include "console/game/startup.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/board/make_move.h"
#include "core/board/position.h"
#include "core/search/repeat.h"
#include "io/word.h"
#include "lab/fen.h"

namespace dv::testsupport {
namespace {

// What the next run of position_game sets up (the child process gets a copy).
std::string position;
game_setup setup;

// The position after the opponent's Ke1-d1 stands twice already among the game positions with
// the same side to move.
void prepare_repetition() {
    ply = side = 2;
    sign = -1;
    mfrom = lab::square("e1", mycolor);
    mto = lab::square("d1", mycolor);
    mpiece = 6;
    mcapt = mtype = mpromo = 0;
    castrt(4) = castrt(2);
    makemv();
    const std::uint64_t after = hash;
    unmakemv();
    hlen = 4;
    replist(1) = replist(3) = after;
    replist(2) = replist(4) = 1;
}

}  // namespace

void position_game() {
    initareas();
    startup();
    // The position replaces the start position; the settings of the start-up stay.
    const ctlcom_t control = ctlcom;
    const gamcom_t game = gamcom;
    cominit();
    lab::place_position(position, mycolor);
    ctlcom = control;
    gamcom = game;
    locate();
    hlen = setup.hlen_before;
    mymoves = oppmoves = setup.moves_before;
    if (setup.repeat) prepare_repetition();
    prevval = setup.previous_value;
    textwords(setup.slot1, &progcmd(1, 1), 5);
    textwords(setup.slot2, &progcmd(1, 2), 5);
    gameloop();
}

console_transcript play_from(console_run& run, std::string fen, const lines_t& moves, const game_setup& g) {
    position = std::move(fen);
    setup = g;
    lines_t lines = {"dv", "no", "no", g.depth};
    lines.insert(lines.end(), moves.begin(), moves.end());
    console_transcript t = run.run(lines);
    EXPECT_EQ(t.status, 3) << t.err;  // waiting for a line when they ran out
    return t;
}

}  // namespace dv::testsupport
