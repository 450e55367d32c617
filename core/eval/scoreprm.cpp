/*
 * Holds the listing name and initial value of each listed scoring parameter in one constant table,
 * and answers lookups by parameter number. Row k of the table belongs to parameter k + 1, so both
 * lookups index directly instead of searching. That shortcut is sound only while the rows stay in
 * order, which a compile-time check enforces. The evaluation terms use the same numbers as fixed
 * indices into scoreprm, so a number is a contract with that code and not just a label.
 */
#include "core/eval/scoreprm.h"

#include <array>

namespace dv {
namespace {

// One row of the table. The number repeats the row's position so that the check below can detect a
// row that was dropped, doubled or moved. The initial values are magnitudes without a sign: the
// term that uses a parameter decides whether to add or subtract it. For example p81 is 100, and
// pcscore() subtracts it for a trapped program rook but adds it for an opponent rook. Some
// parameters are reached by a computed index: pawnsx() caps its weak-pawn count at 8 and reads p6
// to p14, so those rows must stay together and in order.
struct scoreparm {
    word number;
    std::string_view name;
    word initial;
};

// Columns 41..50 are named by their files as seen with the program black (the start position
// turns 42..49 round when it plays white); 89..108 by their files with the program white.
constexpr std::array<scoreparm, nlistedprm> scoretable = {{
    {1, "bonus for two bishops...................", 250},
    {2, "bishop center tropism...................", 6},
    {3, "bishop king tropism.....................", 3},
    {4, "bishops of opposite color (divisor).....", 2},
    {5, "bishop + wrong rook pawn penalty........", 1100},
    {6, "0 isolated pawn penalty.................", 0},
    {7, "1 isolated pawn penalty.................", 25},
    {8, "2 isolated pawn penalty.................", 100},
    {9, "3 isolated pawn penalty.................", 300},
    {10, "4 isolated pawn penalty.................", 500},
    {11, "5 isolated pawn penalty.................", 700},
    {12, "6 isolated pawn penalty.................", 800},
    {13, "7 isolated pawn penalty.................", 900},
    {14, "8 isolated pawn penalty.................", 900},
    {15, "0 isolated/backward penalty (open file).", 0},
    {16, "1 isolated/backward penalty (open file).", 75},
    {17, "2 isolated/backward penalty (open file).", 200},
    {18, "3 isolated/backward penalty (open file).", 300},
    {19, "4 isolated/backward penalty (open file).", 400},
    {20, "5 isolated/backward penalty (open file).", 500},
    {21, "6 isolated/backward penalty (open file).", 600},
    {22, "7 isolated/backward penalty (open file).", 700},
    {23, "8 isolated/backward penalty (open file).", 800},
    {24, "K and Q pawns not moved penalty.........", 50},
    {25, "K or Q pawn not moved penalty. .........", 30},
    {26, "knight center tropism...................", 6},
    {27, "knight king tropism.....................", 3},
    {28, "knight on outpost.......................", 50},
    {29, "opponent pawn on 9th rank...............", 0},
    {30, "opponent pawn on 8th rank...............", 0},
    {31, "opponent pawn on 7th rank...............", 0},
    {32, "opponent pawn on 6th rank...............", 0},
    {33, "opponent pawn on 5th rank...............", 0},
    {34, "opponent pawn on 4th rank...............", 0},
    {35, "opponent pawn on 3rd rank...............", 0},
    {36, "opponent pawn on 2nd rank...............", 0},
    {37, "opponent pawn on 1st rank...............", 0},
    {38, "........................................", 0},
    {39, "doubled pawn penalty....................", 15},
    {40, "penalty for having eight pawns..........", 50},
    {41, "advancing pawn on XX file...............", 0},
    {42, "advancing pawn on QR file...............", 2},
    {43, "advancing pawn on QN file...............", 4},
    {44, "advancing pawn on QB file...............", 6},
    {45, "advancing pawn on Q  file...............", 8},
    {46, "advancing pawn on K  file...............", 8},
    {47, "advancing pawn on KB file...............", 6},
    {48, "advancing pawn on KN file...............", 4},
    {49, "advancing pawn on KR file...............", 2},
    {50, "advancing pawn on XX file...............", 0},
    {51, "king close to passed pawn bonus.........", 1000},
    {52, "undeveloped piece penalty...............", 10},
    {53, "opposition with passed pawn bonus.......", 1000},
    {54, "outside passed pawn bonus...............", 150},
    {55, "passed pawn bonus.......................", 20},
    {56, "protected passed pawn bonus.............", 5},
    {57, "passed pawn advancement bonus...........", 5},
    {58, "queening bonus (scoring a win)..........", 7000},
    {59, "pawn ram penalty........................", 30},
    {60, "program pawn on 0th rank................", 0},
    {61, "program pawn on 1st rank................", 0},
    {62, "program pawn on 2nd rank................", 0},
    {63, "program pawn on 3rd rank................", 0},
    {64, "program pawn on 4th rank................", 0},
    {65, "program pawn on 5th rank................", 0},
    {66, "program pawn on 6th rank................", 0},
    {67, "program pawn on 7th rank................", 0},
    {68, "program pawn on 8th rank................", 0},
    {69, "tripled pawn penalty....................", 300},
    {70, "won K+P ending score....................", 6000},
    {71, "queen center tropism....................", 6},
    {72, "moving queen too early penalty..........", 100},
    {73, "queen king tropism......................", 4},
    {74, "rook behind passed pawn bonus...........", 10},
    {75, "rook on half-open file bonus............", 30},
    {76, "rook king tropism.......................", 4},
    {77, "rook on 7th rank bonus..................", 100},
    {78, "rook on open file bonus.................", 100},
    {79, "rook pawn may draw penalty..............", 100},
    {80, "rook on a bad square....................", 50},
    {81, "rook trapped (no horiz. mobility).......", 100},
    {82, "king to center of pawns (endgame).......", 8},
    {83, "king holes around king location.........", 3},
    {84, "king tropism to opponents king..........", 0},
    {85, "king luft bonus.........................", 1},
    {86, "king lost castling ability penalty......", 7},
    {87, "king lost castling king-side penalty....", 5},
    {88, "king too many pawns moved around king...", 3},
    {89, "king attack on XX file..................", 0},
    {90, "king attack on KR file..................", 4},
    {91, "king attack on KN file..................", 4},
    {92, "king attack on KB file..................", 4},
    {93, "king attack on K  file..................", 4},
    {94, "king attack on Q  file..................", 4},
    {95, "king attack on QB file..................", 4},
    {96, "king attack on QN file..................", 4},
    {97, "king attack on QR file..................", 4},
    {98, "king attack on XX file..................", 0},
    {99, "king safety on XX file..................", 0},
    {100, "king safety on KR file..................", 4},
    {101, "king safety on KN file..................", 4},
    {102, "king safety on KB file..................", 1},
    {103, "king safety on K  file..................", 1},
    {104, "king safety on Q  file..................", 1},
    {105, "king safety on QB file..................", 1},
    {106, "king safety on QN file..................", 4},
    {107, "king safety on QR file..................", 4},
    {108, "king safety on XX file..................", 0},
    {109, "blocked center pawn penalty.............", 100},
    {110, "trade bonus/penalty.....................", 50},
    {111, "trade pawn window size..................", 100},
    {112, "bking blockade isolated passer..........", 60},
    {113, "bqueen blockade isolated passer.........", 40},
    {114, "brook blockade isolated passer..........", 30},
    {115, "bbishop blockade isolated passer........", 60},
    {116, "bknight blockade isolated passer........", 30},
    {117, "unused..................................", 0},
    {118, "unused..................................", 0},
    {119, "unused..................................", 0},
    {120, "wknight blockade isolated passer........", 30},
    {121, "wbishop blockade isolated passer........", 60},
    {122, "wrook   blockade isolated passer........", 30},
    {123, "wqueen  blockade isolated passer........", 40},
    {124, "wking   blockade isolated passer........", 60},
    {125, "bking   blockade passer.................", 60},
    {126, "bqueen  blockade passer.................", 30},
    {127, "brook   blockade passer.................", 40},
    {128, "bbishop blockade passer.................", 50},
    {129, "bknight blockade passer.................", 60},
    {130, "unused..................................", 0},
    {131, "unused..................................", 0},
    {132, "unused..................................", 0},
    {133, "wknight blockade passer.................", 60},
    {134, "wbishop blockade passer.................", 50},
    {135, "wrook   blockade passer.................", 40},
    {136, "wqueen  blockade passer.................", 30},
    {137, "wking   blockade passer.................", 60},
    {138, "attack weak pawn........................", 50},
    {139, "", 0},
    {140, "", 0},
    {141, "", 0},
    {142, "", 0},
    {143, "", 0},
    {144, "", 0},
    {145, "", 0},
}};

// Being consteval, this runs only during compilation and costs nothing at run time. It compares
// each row with its position and its name with the listing width, and stops at the first row that
// does not fit. It checks form only: a wrong initial value, or a name attached to the wrong
// parameter, still passes.
consteval bool table_well_formed() {
    for (std::size_t k = 0; k < scoretable.size(); ++k) {
        const scoreparm& p = scoretable[k];
        // Rows count from 0 and parameters from 1, so row 53 must carry number 54. Two swapped
        // rows fail here, and so does a table with too few rows, since the array fills the rest
        // with zeroed rows whose number is 0. Too many rows already fail to compile against the
        // array's fixed size.
        if (p.number != static_cast<word>(k) + 1) return false;
        // A name has to fill the listing width exactly, trailing dots included, so a label edited
        // by one letter needs its dots adjusted as well. An empty name is accepted only from 139
        // on; a row there may also be given a full 40-character name without changing this test.
        if (p.name.size() != scorenamelen && !(p.name.empty() && p.number >= 139)) return false;
    }
    return true;
}
// A malformed table breaks the build here, so the lookups below can rely on row order without
// testing it again. A change to nlistedprm needs matching rows in the table and a new range in
// this message.
static_assert(table_well_formed(), "parameters numbered 1..145, names of 40 characters");

}  // namespace

// The view points into a string literal, so it stays valid for the whole run and the caller has
// nothing to free. The dots are part of the result; a caller that wants the bare label has to
// strip them itself.
std::string_view scorename(word i) {
    // The lower limit matters as much as the upper one: for i = 0 the subtraction gives -1, which
    // becomes a huge index once cast to size_t.
    DV_BOUND(i, 1, nlistedprm);
    return scoretable[static_cast<std::size_t>(i - 1)].name;
}

// Accepts a wider range than scorename(), so that a loop over all 200 words of scoreprm can ask
// for each one without treating the unlisted tail separately.
word scoreinitial(word i) {
    DV_BOUND(i, 1, nscoreprm);
    // Numbers 146 to 200 have no row, so the comparison must come before the table access.
    // Parameter 145 reads the last row, index 144, while 146 yields 0 without touching the table.
    return i <= nlistedprm ? scoretable[static_cast<std::size_t>(i - 1)].initial : 0;
}

}  // namespace dv
