#pragma once
// The positions of the search bench with their depths, shared by the benchmarks and the tests
// that compare searches.

#include "core/areas/array.h"

namespace dv::lab {

struct bench_position {
    const char* name;
    const char* fen;
    word depth;
};

inline constexpr bench_position bench_positions[] = {
    {"qgd", "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 1", 6},
    {"slav", "r2q1rk1/pp1nbppp/2p1pn2/3p4/2PP1B2/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 1", 6},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 5},
    {"open", "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 0 1", 6},
    {"black", "rnbqkb1r/pp3ppp/4pn2/2pp4/3P4/2P1PN2/PP3PPP/RNBQKB1R b KQkq - 0 1", 6},
    {"pawns", "8/5pk1/6p1/3P4/1p3P2/1P4K1/8/8 w - - 0 1", 9},
    {"rooks", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 8},
    {"backrank", "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", 8},
    {"minors", "4k3/2p5/3n4/8/2B5/8/3PK3/8 w - - 0 1", 8},
};

// The colour of the side to move in a FEN: the program plays it.
word fen_colour(const char* fen);

}  // namespace dv::lab
