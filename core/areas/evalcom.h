#pragma once
// The evaluation block: the scoring parameters, the piece-square tables built from them before
// each search, and the fixed square tables.
#include "core/areas/array.h"

namespace dv {

struct evalcom_t {
    arr<word, 1, 200> scoreprm;  // scoring parameters p1..p200
    // Piece-square tables by square and table: 1..6 the opponent's king, queen, rook, bishop,
    // knight, pawn; 7..12 the program's in the same order. The king tables stay 0.
    arr2<word, 1, 100, 1, 12> pcsq;
    // Fixed square tables (0 off the real board).
    arr<word, 1, 100> bcentr;    // centre: bishops, queens, the ending king
    arr<word, 1, 100> ncentr;    // centre: knights
    arr<word, 1, 100> outpost1;  // outpost squares of the program's knights
    arr<word, 1, 100> outpost2;  // outpost squares of the opponent's knights
    arr<word, 1, 100> sqcolor;   // square colour, 1 or 2
    arr<word, 1, 100> kbnka;     // mating table of K+B+N v K, bishop on square 22's colour
    arr<word, 1, 100> kbnkb;     // the same, bishop on the other colour
};

// The pcsq table of piece code c, -6..6 but not 0.
constexpr long pcsq_table(word c) { return c < 0 ? 7 + c : 13 - c; }

inline evalcom_t evalcom;
// Fills e with the initial image of the block; evalreset() restores the global block to it.
void make_evalini(evalcom_t& e);
void evalreset();

inline auto& scoreprm = evalcom.scoreprm;
inline auto& pcsq = evalcom.pcsq;
inline auto& bcentr = evalcom.bcentr;
inline auto& ncentr = evalcom.ncentr;
inline auto& outpost1 = evalcom.outpost1;
inline auto& outpost2 = evalcom.outpost2;
inline auto& sqcolor = evalcom.sqcolor;
inline auto& kbnka = evalcom.kbnka;
inline auto& kbnkb = evalcom.kbnkb;

}  // namespace dv
