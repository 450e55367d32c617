/*
 * Prepares positions for the evaluation and offers a fixed list of FEN texts to prepare.
 * eval_position returns nothing: its result is the state it leaves in the engine's shared areas,
 * so each call replaces the position of the one before.
 */
#include "lab/evalpos.h"

#include <array>

#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/eval/evprep.h"
#include "core/tables/htable.h"
#include "lab/fen.h"

namespace dv::lab {

namespace {

// The size is part of the type: a 41st text would not compile, while removing one without lowering
// the 40 would leave an empty text at the end.
constexpr std::array<std::string_view, 40> fens = {
    // Openings and middle games.
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2",
    "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3",
    "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4",
    "r1bq1rk1/pppp1ppp/2n2n2/2b1p3/2B1P3/2NP1N2/PPP2PPP/R1BQK2R w KQ - 1 6",
    "rnbqkb1r/ppp2ppp/4pn2/3p4/2PP4/2N5/PP2PPPP/R1BQKBNR w KQkq - 2 4",
    "r2q1rk1/pp2bppp/2n1pn2/2pp4/3P4/2PBPN2/PP1N1PPP/R2QK2R w KQ - 0 9",
    "r1bq1rk1/ppp2ppp/2np1n2/2b1p3/2B1P3/2NP1N2/PPP2PPP/R1BQ1RK1 b - - 0 7",
    "2kr3r/ppp2ppp/2n1bn2/2b1p3/4P3/2N2N2/PPP1BPPP/R1B2RK1 w - - 4 10",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "r3k2r/pppq1ppp/2npbn2/2b1p3/2B1P3/2NPBN2/PPPQ1PPP/R3K2R w KQkq - 6 8",
    "r1b2rk1/2q1bppp/p2p1n2/np2p3/3PP3/2P2N1P/PPB2PP1/RNBQR1K1 w - - 0 12",
    "2r3k1/1q3ppp/p3p3/1p1n4/3P4/P1N1Q2P/1P3PP1/2R3K1 w - - 0 25",
    "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3",
    "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1",
    "3r2k1/pp3ppp/8/8/8/8/PP3PPP/3R2K1 b - - 0 25",
    "6k1/pp4pp/8/3N4/8/8/PP4PP/6K1 w - - 0 30",
    "r5k1/5ppp/8/8/8/8/P4PPP/R5K1 w - - 0 30",
    // Endings with pawns.
    "8/5pk1/6p1/8/3P4/6P1/5PK1/8 w - - 0 40",
    "8/8/4k3/8/2P5/8/3K4/8 w - - 0 50",
    "k7/8/8/8/8/8/P7/4K3 w - - 0 1",
    "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 30",
    "2b3k1/5ppp/8/8/8/8/5PPP/2B3K1 w - - 0 30",
    "8/2p2kpp/8/8/8/8/2P2KPP/8 w - - 0 40",
    "8/1p4k1/p5p1/P7/1P6/6P1/6K1/8 w - - 0 45",
    "4k3/4p3/8/8/8/8/4P3/4K3 w - - 0 1",
    "8/P7/8/8/8/8/7p/K6k w - - 0 1",
    "5k2/8/8/8/8/8/2pp4/2N1K3 w - - 0 1",
    "8/4P3/8/8/8/8/k7/4K3 b - - 0 1",
    "6k1/5p2/6p1/8/8/6P1/5P2/2N3K1 w - - 0 1",
    "7k/8/6K1/8/8/8/7P/5B2 w - - 0 1",
    "8/8/8/8/8/1k6/7p/7K b - - 0 1",
    // Endings without pawns.
    "8/8/8/4k3/8/8/8/4K3 w - - 0 1",
    "8/8/8/4k3/8/8/8/2B1K3 b - - 0 1",
    "7k/8/8/8/8/4K3/8/5BN1 w - - 0 1",
    "8/8/8/3k4/8/8/8/R3K3 w - - 0 1",
    "8/8/3k4/8/8/8/8/3QK3 b - - 0 1",
    "8/8/1k6/1r6/8/8/8/K5R1 w - - 0 1",
    "8/8/8/8/8/2k5/8/K1n1n3 w - - 0 1",
    "4k3/8/8/8/8/8/8/4K2R w K - 0 1",
};

}  // namespace

// Empties the tables at their present size; unlike eval_position it sets no geometry and leaves
// the position alone.
void clear_tables() { htclear(); }

void eval_position(std::string_view fen, word colour) {
    // Comes first, because the steps below work on the position and the ply it sets.
    place_fen(fen, colour);
    evprep();
    // Carries the castling rights on to the same side's next ply, as make_at does in the book
    // positions before a move.
    castrt(ply + 2) = castrt(ply);
    // Goes back to the default sizes, so that sizes chosen by an earlier caller do not carry over
    // into this position.
    htgeom(htdefault, pdefault, kdefault);
    // Follows the geometry so that the clearing applies to the sizes just set, and entries from an
    // earlier position cannot serve this one.
    htclear();
}

// The span points into a constant array that lasts for the whole run, so callers may keep it.
std::span<const std::string_view> eval_fens() { return fens; }

}  // namespace dv::lab
