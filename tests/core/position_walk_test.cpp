// Walks the move tree of the perft positions and checks at every node that the incrementally kept
// position data equal what locate derives, that unmaking restores the position block, that the
// board-only pair agrees with the full one, that ilegal and givchk agree with what the next ply's
// generator and attack test find, and that the shortcuts of ilegal in check, of givchk after the
// generation and of the check test after a generated move agree with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <tuple>

#include "core/areas/engcom.h"
#include "core/board/attack.h"
#include "core/board/make_move.h"
#include "core/board/move_gen.h"
#include "core/game/move_text.h"
#include "lab/fen.h"
#include "lab/play.h"
#include "tests/support/position_check.h"

namespace dv {
namespace {

using lab::enter_node;
using lab::play;
using lab::take_back;
using testsupport::derivation_faults;
using testsupport::posblk_diff;

struct walker {
    std::string fault;  // the first fault found, with the moves that lead to it
    std::string path;

    void fail(const std::string& what) {
        if (fault.empty()) fault = what + " after" + path;
    }

    // Generates at the child of the move just made; its king-capture report must match ilegal,
    // its check flag givchk.
    void check_child(word illegal, word check) {
        const std::string faults = derivation_faults();
        if (!faults.empty()) fail("derived fields differ: " + faults);
        enter_node();
        movgen();
        if ((retflag == king_capturable) != (illegal != 0)) fail("king capture and ilegal disagree");
        if ((inchk(ply) != 0) != (check != 0)) fail("check and givchk disagree");
        if (checked_after(side, pfrom(ply - 1), pto(ply - 1), ptype(ply - 1)) != inchk(ply))
            fail("checked_after and the attack test disagree");
    }

    // Which piece and pawn ranges promotions made and taken back may have widened.
    enum class widened { none, mover, both };

    void expect_restored(const posblk_t& before, widened w, const char* what) {
        posblk_t expected = before;
        for (word s = 1; s <= 2; ++s) {
            if (w == widened::none || (w == widened::mover && s != side)) continue;
            expected.lastpc(s) = std::max(before.lastpc(s), lastpc(s));
            expected.pawnfst(s) = std::min(before.pawnfst(s), pawnfst(s));
        }
        if (const auto d = posblk_diff(expected, engcom.posblk); !d.empty()) fail(what + d);
    }

    void walk(int depth) {
        const word p = ply;
        enter_node();
        movgen();
        if (retflag != moves_listed) return fail("king capture in a legal position");
        const bool in_check = attack(-sign, ksq(side)) != 0;
        const std::uint64_t answers = in_check ? check_answers(side) : 0;
        for (word i = lstart(p); i <= lend(p) && fault.empty(); ++i) {
            const word move = mvlist(i);
            mfrom = extrct(move);
            const posblk_t before = engcom.posblk;
            const word illegal = ilegal(side);
            const word check = givchk(side);
            if (in_check && ilegal_in_check(side, answers) != illegal) fail("ilegal in check disagrees");
            if (givchk_generated(side) != check) fail("givchk after the generation disagrees");
            if (const auto d = posblk_diff(before, engcom.posblk); !d.empty()) fail("tests changed " + d);

            quickmv();
            const auto quick_board = board.ref();
            const word quick_king = ksq(side);
            unquick();
            if (const auto d = posblk_diff(before, engcom.posblk); !d.empty()) fail("unquick left " + d);

            const word rights = castrt(p);
            std::string step(1, ' ');
            step += std::to_string(move);
            path += step;
            play(move);
            if (!std::equal(board.ref().v, board.ref().v + board.ref().size, quick_board.v) ||
                ksq(3 - side) != quick_king)
                fail("quickmv and makemv boards differ");
            check_child(illegal, check);
            retflag = before.retflag;  // the child's generation reports through it
            take_back();
            const bool promotion = mtype >= 4 && mtype <= 7;
            expect_restored(before, promotion ? widened::mover : widened::none, "unmakemv left ");
            if (castrt(side) != 0 && castrt(p + 2) != rights) fail("castling copy not restored");

            if (illegal == 0 && depth > 1) {
                const posblk_t node = engcom.posblk;
                play(move);
                walk(depth - 1);
                retflag = node.retflag;
                take_back();
                expect_restored(node, widened::both, "the subtree left ");
            }
            path.resize(path.size() - step.size());
        }
    }
};

struct walk_case {
    const char* fen;
    int depth;
};

const walk_case positions[] = {
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 3},
    {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 2},
    {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 3},
    {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3},
    {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 2},
    // en passant at once, promotions with and without capture for both sides, castling
    {"r3k3/1P4p1/8/3pP3/8/8/1p4P1/4K2R w Kq d6 0 1", 3},
};

// (position, mirrored, program colour)
class PositionWalk : public ::testing::TestWithParam<std::tuple<std::size_t, bool, word>> {};

TEST_P(PositionWalk, EveryNodeConsistent) {
    const auto [index, mirrored, colour] = GetParam();
    const walk_case& c = positions[index];
    const std::string fen = mirrored ? lab::mirror_fen(c.fen) : c.fen;
    lab::place_fen(fen, colour);
    plylim = maxply;
    walker w;
    w.walk(c.depth);
    EXPECT_EQ(w.fault, "") << fen << " program colour " << colour;
}

INSTANTIATE_TEST_SUITE_P(Positions, PositionWalk,
                         ::testing::Combine(::testing::Range<std::size_t>(0, std::size(positions)), ::testing::Bool(),
                                            ::testing::Values(word{1}, word{2})));

}  // namespace
}  // namespace dv
