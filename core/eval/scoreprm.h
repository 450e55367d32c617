/*
 * Keeps the number, code name, listing name and initial value of each scoring weight together in
 * one macro list that is expanded more than once. Here the list becomes an enum of indices into
 * scoreprm; scoreprm.cpp expands it again into the table behind scorename and scoreinitial. The
 * small functions after the enum turn a count, row, column or piece code into such an index by
 * adding it to the first or middle entry of a range. They return the index, not the weight, and
 * check nothing, so the caller must keep the argument in range.
 */
#pragma once
// The scoring parameters, one line each: number, name in the code, listing name and initial
// value. Parameters 1..145 are listed and saved, most of them under a 40-character dotted name;
// 146..200 feed no term. The code reads a parameter by its name, scoreprm(rook_open_file), and
// the ones kept by a count, a row, a column or a piece code through the functions below.
//
// Columns 41..50 are named by their files as seen with the program black (the start position
// turns 42..49 round when it plays white); 89..108 by their files with the program white. The
// blockade parameters 112..124 and 125..137 go by the code -6..6 of the piece in front of the
// passer; the pawn and empty entries of the middle are never read.
#include <cstddef>
#include <string_view>

#include "core/areas/array.h"

namespace dv {

// Numbering starts at 1, so 200 is itself a valid number and 0 is not. This is the upper limit
// scoreinitial states for its argument, and it must not fall below nlistedprm, or listed
// parameters would lie outside that range. The numbers above nlistedprm have neither an enumerator
// nor a table row; their initial value is 0.
constexpr long nscoreprm = 200;           // words of scoreprm
// This is also the size of scoretable, so it has to change together with the list. An added row
// without a higher count gives the array too many initialisers, which does not compile. A higher
// count without a row leaves a zeroed last element: with 146 and only 145 rows, the element at
// index 145 has number 0 where table_well_formed wants 146, and the static_assert stops the build.
constexpr long nlistedprm = 145;          // parameters the listings and parameter files carry
// table_well_formed holds each name to exactly this length, dots included, and lets a name be
// empty only from number 139 on. A reworded name therefore needs its dots adjusted: "bonus for two
// bishops" has 21 characters and takes 19 dots to reach 40. Number 38 has no wording either, but
// it lies below 139 and so is written as forty dots.
constexpr std::size_t scorenamelen = 40;  // width of a listing name

// clang-format off
#define DV_SCORE_PARAMETERS(X) \
    X(  1, bishop_pair,                        "bonus for two bishops...................",  250) \
    X(  2, bishop_centre_tropism,              "bishop center tropism...................",    6) \
    X(  3, bishop_king_tropism,                "bishop king tropism.....................",    3) \
    X(  4, opposite_bishops_divisor,           "bishops of opposite color (divisor).....",    2) \
    X(  5, bishop_wrong_rook_pawn,             "bishop + wrong rook pawn penalty........", 1100) \
    X(  6, weak_pawns_0,                       "0 isolated pawn penalty.................",    0) \
    X(  7, weak_pawns_1,                       "1 isolated pawn penalty.................",   25) \
    X(  8, weak_pawns_2,                       "2 isolated pawn penalty.................",  100) \
    X(  9, weak_pawns_3,                       "3 isolated pawn penalty.................",  300) \
    X( 10, weak_pawns_4,                       "4 isolated pawn penalty.................",  500) \
    X( 11, weak_pawns_5,                       "5 isolated pawn penalty.................",  700) \
    X( 12, weak_pawns_6,                       "6 isolated pawn penalty.................",  800) \
    X( 13, weak_pawns_7,                       "7 isolated pawn penalty.................",  900) \
    X( 14, weak_pawns_8,                       "8 isolated pawn penalty.................",  900) \
    X( 15, open_weak_pawns_0,                  "0 isolated/backward penalty (open file).",    0) \
    X( 16, open_weak_pawns_1,                  "1 isolated/backward penalty (open file).",   75) \
    X( 17, open_weak_pawns_2,                  "2 isolated/backward penalty (open file).",  200) \
    X( 18, open_weak_pawns_3,                  "3 isolated/backward penalty (open file).",  300) \
    X( 19, open_weak_pawns_4,                  "4 isolated/backward penalty (open file).",  400) \
    X( 20, open_weak_pawns_5,                  "5 isolated/backward penalty (open file).",  500) \
    X( 21, open_weak_pawns_6,                  "6 isolated/backward penalty (open file).",  600) \
    X( 22, open_weak_pawns_7,                  "7 isolated/backward penalty (open file).",  700) \
    X( 23, open_weak_pawns_8,                  "8 isolated/backward penalty (open file).",  800) \
    X( 24, centre_pawns_unmoved,               "K and Q pawns not moved penalty.........",   50) \
    X( 25, centre_pawn_unmoved,                "K or Q pawn not moved penalty. .........",   30) \
    X( 26, knight_centre_tropism,              "knight center tropism...................",    6) \
    X( 27, knight_king_tropism,                "knight king tropism.....................",    3) \
    X( 28, knight_outpost,                     "knight on outpost.......................",   50) \
    X( 29, opponent_pawn_row_1,                "opponent pawn on 9th rank...............",    0) \
    X( 30, opponent_pawn_row_2,                "opponent pawn on 8th rank...............",    0) \
    X( 31, opponent_pawn_row_3,                "opponent pawn on 7th rank...............",    0) \
    X( 32, opponent_pawn_row_4,                "opponent pawn on 6th rank...............",    0) \
    X( 33, opponent_pawn_row_5,                "opponent pawn on 5th rank...............",    0) \
    X( 34, opponent_pawn_row_6,                "opponent pawn on 4th rank...............",    0) \
    X( 35, opponent_pawn_row_7,                "opponent pawn on 3rd rank...............",    0) \
    X( 36, opponent_pawn_row_8,                "opponent pawn on 2nd rank...............",    0) \
    X( 37, opponent_pawn_row_9,                "opponent pawn on 1st rank...............",    0) \
    X( 38, unnamed_38,                         "........................................",    0) \
    X( 39, doubled_pawns,                      "doubled pawn penalty....................",   15) \
    X( 40, eight_pawns,                        "penalty for having eight pawns..........",   50) \
    X( 41, pawn_column_1,                      "advancing pawn on XX file...............",    0) \
    X( 42, pawn_column_2,                      "advancing pawn on QR file...............",    2) \
    X( 43, pawn_column_3,                      "advancing pawn on QN file...............",    4) \
    X( 44, pawn_column_4,                      "advancing pawn on QB file...............",    6) \
    X( 45, pawn_column_5,                      "advancing pawn on Q  file...............",    8) \
    X( 46, pawn_column_6,                      "advancing pawn on K  file...............",    8) \
    X( 47, pawn_column_7,                      "advancing pawn on KB file...............",    6) \
    X( 48, pawn_column_8,                      "advancing pawn on KN file...............",    4) \
    X( 49, pawn_column_9,                      "advancing pawn on KR file...............",    2) \
    X( 50, pawn_column_10,                     "advancing pawn on XX file...............",    0) \
    X( 51, king_near_passer,                   "king close to passed pawn bonus.........", 1000) \
    X( 52, undeveloped_piece,                  "undeveloped piece penalty...............",   10) \
    X( 53, passer_opposition,                  "opposition with passed pawn bonus.......", 1000) \
    X( 54, outside_passer,                     "outside passed pawn bonus...............",  150) \
    X( 55, passed_pawn,                        "passed pawn bonus.......................",   20) \
    X( 56, protected_passer,                   "protected passed pawn bonus.............",    5) \
    X( 57, passer_advance,                     "passed pawn advancement bonus...........",    5) \
    X( 58, queening,                           "queening bonus (scoring a win)..........", 7000) \
    X( 59, pawn_ram,                           "pawn ram penalty........................",   30) \
    X( 60, program_pawn_row_1,                 "program pawn on 0th rank................",    0) \
    X( 61, program_pawn_row_2,                 "program pawn on 1st rank................",    0) \
    X( 62, program_pawn_row_3,                 "program pawn on 2nd rank................",    0) \
    X( 63, program_pawn_row_4,                 "program pawn on 3rd rank................",    0) \
    X( 64, program_pawn_row_5,                 "program pawn on 4th rank................",    0) \
    X( 65, program_pawn_row_6,                 "program pawn on 5th rank................",    0) \
    X( 66, program_pawn_row_7,                 "program pawn on 6th rank................",    0) \
    X( 67, program_pawn_row_8,                 "program pawn on 7th rank................",    0) \
    X( 68, program_pawn_row_9,                 "program pawn on 8th rank................",    0) \
    X( 69, tripled_pawns,                      "tripled pawn penalty....................",  300) \
    X( 70, won_king_pawn_ending,               "won K+P ending score....................", 6000) \
    X( 71, queen_centre_tropism,               "queen center tropism....................",    6) \
    X( 72, early_queen,                        "moving queen too early penalty..........",  100) \
    X( 73, queen_king_tropism,                 "queen king tropism......................",    4) \
    X( 74, rook_behind_passer,                 "rook behind passed pawn bonus...........",   10) \
    X( 75, rook_half_open_file,                "rook on half-open file bonus............",   30) \
    X( 76, rook_king_tropism,                  "rook king tropism.......................",    4) \
    X( 77, rook_seventh_rank,                  "rook on 7th rank bonus..................",  100) \
    X( 78, rook_open_file,                     "rook on open file bonus.................",  100) \
    X( 79, rook_pawn_draw,                     "rook pawn may draw penalty..............",  100) \
    X( 80, rook_bad_square,                    "rook on a bad square....................",   50) \
    X( 81, rook_trapped,                       "rook trapped (no horiz. mobility).......",  100) \
    X( 82, king_centre_ending,                 "king to center of pawns (endgame).......",    8) \
    X( 83, king_holes,                         "king holes around king location.........",    3) \
    X( 84, king_king_tropism,                  "king tropism to opponents king..........",    0) \
    X( 85, king_luft,                          "king luft bonus.........................",    1) \
    X( 86, castling_lost,                      "king lost castling ability penalty......",    7) \
    X( 87, king_side_castling_lost,            "king lost castling king-side penalty....",    5) \
    X( 88, king_pawns_moved,                   "king too many pawns moved around king...",    3) \
    X( 89, king_attack_column_1,               "king attack on XX file..................",    0) \
    X( 90, king_attack_column_2,               "king attack on KR file..................",    4) \
    X( 91, king_attack_column_3,               "king attack on KN file..................",    4) \
    X( 92, king_attack_column_4,               "king attack on KB file..................",    4) \
    X( 93, king_attack_column_5,               "king attack on K  file..................",    4) \
    X( 94, king_attack_column_6,               "king attack on Q  file..................",    4) \
    X( 95, king_attack_column_7,               "king attack on QB file..................",    4) \
    X( 96, king_attack_column_8,               "king attack on QN file..................",    4) \
    X( 97, king_attack_column_9,               "king attack on QR file..................",    4) \
    X( 98, king_attack_column_10,              "king attack on XX file..................",    0) \
    X( 99, king_safety_column_1,               "king safety on XX file..................",    0) \
    X(100, king_safety_column_2,               "king safety on KR file..................",    4) \
    X(101, king_safety_column_3,               "king safety on KN file..................",    4) \
    X(102, king_safety_column_4,               "king safety on KB file..................",    1) \
    X(103, king_safety_column_5,               "king safety on K  file..................",    1) \
    X(104, king_safety_column_6,               "king safety on Q  file..................",    1) \
    X(105, king_safety_column_7,               "king safety on QB file..................",    1) \
    X(106, king_safety_column_8,               "king safety on QN file..................",    4) \
    X(107, king_safety_column_9,               "king safety on QR file..................",    4) \
    X(108, king_safety_column_10,              "king safety on XX file..................",    0) \
    X(109, blocked_centre_pawn,                "blocked center pawn penalty.............",  100) \
    X(110, trade_amount,                       "trade bonus/penalty.....................",   50) \
    X(111, trade_window,                       "trade pawn window size..................",  100) \
    X(112, blockade_isolated_opponent_king,    "bking blockade isolated passer..........",   60) \
    X(113, blockade_isolated_opponent_queen,   "bqueen blockade isolated passer.........",   40) \
    X(114, blockade_isolated_opponent_rook,    "brook blockade isolated passer..........",   30) \
    X(115, blockade_isolated_opponent_bishop,  "bbishop blockade isolated passer........",   60) \
    X(116, blockade_isolated_opponent_knight,  "bknight blockade isolated passer........",   30) \
    X(117, blockade_isolated_opponent_pawn,    "unused..................................",    0) \
    X(118, blockade_isolated_empty,            "unused..................................",    0) \
    X(119, blockade_isolated_program_pawn,     "unused..................................",    0) \
    X(120, blockade_isolated_program_knight,   "wknight blockade isolated passer........",   30) \
    X(121, blockade_isolated_program_bishop,   "wbishop blockade isolated passer........",   60) \
    X(122, blockade_isolated_program_rook,     "wrook   blockade isolated passer........",   30) \
    X(123, blockade_isolated_program_queen,    "wqueen  blockade isolated passer........",   40) \
    X(124, blockade_isolated_program_king,     "wking   blockade isolated passer........",   60) \
    X(125, blockade_connected_opponent_king,   "bking   blockade passer.................",   60) \
    X(126, blockade_connected_opponent_queen,  "bqueen  blockade passer.................",   30) \
    X(127, blockade_connected_opponent_rook,   "brook   blockade passer.................",   40) \
    X(128, blockade_connected_opponent_bishop, "bbishop blockade passer.................",   50) \
    X(129, blockade_connected_opponent_knight, "bknight blockade passer.................",   60) \
    X(130, blockade_connected_opponent_pawn,   "unused..................................",    0) \
    X(131, blockade_connected_empty,           "unused..................................",    0) \
    X(132, blockade_connected_program_pawn,    "unused..................................",    0) \
    X(133, blockade_connected_program_knight,  "wknight blockade passer.................",   60) \
    X(134, blockade_connected_program_bishop,  "wbishop blockade passer.................",   50) \
    X(135, blockade_connected_program_rook,    "wrook   blockade passer.................",   40) \
    X(136, blockade_connected_program_queen,   "wqueen  blockade passer.................",   30) \
    X(137, blockade_connected_program_king,    "wking   blockade passer.................",   60) \
    X(138, rook_attacks_weak_pawn,             "attack weak pawn........................",   50) \
    X(139, unnamed_139,                        "",                                             0) \
    X(140, unnamed_140,                        "",                                             0) \
    X(141, unnamed_141,                        "",                                             0) \
    X(142, unnamed_142,                        "",                                             0) \
    X(143, unnamed_143,                        "",                                             0) \
    X(144, unnamed_144,                        "",                                             0) \
    X(145, unnamed_145,                        "",                                             0)
// clang-format on

enum score_parameter : long {
// Keeps only the first two fields of a row, so row 4 becomes "opposite_bishops_divisor = 4,". The
// expansion in scoreprm.cpp does the reverse with the name: it drops it and keeps the number,
// listing text and initial value. As the enum is unscoped, its names are visible throughout dv and
// convert to an integer without a cast, which the index functions rely on when they add to them.
// For the same reason a new name must not clash with another one in the namespace.
#define DV_SCORE_NUMBER(number, name, listing, initial) name = number,
    // Each enumerator takes its value from the number column, not from its place in the list. A
    // misplaced row or a number used twice would therefore still compile here; it is the check on
    // scoretable, where place and number must agree, that rejects it. When a row is inserted, the
    // numbers after it have to be shifted by hand, and the column and piece ranges must stay
    // contiguous.
    DV_SCORE_PARAMETERS(DV_SCORE_NUMBER)
#undef DV_SCORE_NUMBER
};

// Weak pawns by their count 0..8: all of them, and those exposed on columns without enemy pawns.
constexpr long weak_pawns(word count) { return weak_pawns_0 + count; }
// The range starts with the entry for no pawns, so the count is added directly, without the - 1 of
// the row and column functions. Two exposed pawns give 15 + 2 = 17, initially 200, while
// weak_pawns(2) gives 8, initially 100. The weights are whole penalties for that count, not
// amounts per pawn. A count of 9 would land on 24, centre_pawns_unmoved, which is an unrelated
// term.
constexpr long open_weak_pawns(word count) { return open_weak_pawns_0 + count; }
// Pawn-table weights by row 1..9 and by column 1..10.
constexpr long opponent_pawn_row(word row) { return opponent_pawn_row_1 - 1 + row; }
// Rows start at 1, hence the - 1: row 1 gives 60 and row 9 gives 68. The listing names count ranks
// differently for the two sides over the same row numbers. Row 8 here is 67, "program pawn on 7th
// rank", but opponent_pawn_row(8) is 36, "opponent pawn on 2nd rank". So the program's rank is the
// row less 1, and the opponent's is 10 less the row. Row 0 would give 59, pawn_ram, and row 10
// would give 69, tripled_pawns.
constexpr long program_pawn_row(word row) { return program_pawn_row_1 - 1 + row; }
// Column 5 gives 45 and column 10 gives 50. Columns 1 and 10 are the XX entries on either side of
// the eight files; turn_pawn_columns leaves them in place and exchanges the others as c and 11 -
// c, so column 3 (number 43) trades with column 8 (number 48). The initial weights 2, 4, 6, 8, 8,
// 6, 4, 2 read the same both ways, so a turn changes nothing until they have been made uneven.
// Column 11 would reach 51, king_near_passer, initially 1000.
constexpr long pawn_column(word column) { return pawn_column_1 - 1 + column; }
// King-attack and king-safety weights by column 1..10.
constexpr long king_attack_column(word column) { return king_attack_column_1 - 1 + column; }
// Column 3 gives 101, initially 4, and column 5 gives 103, initially 1. These weights and the
// attack weights are not exchanged by turn_pawn_columns, so a column number keeps its entry
// whichever colour the program has. The two ranges touch: king_attack_column(11) would be 99, the
// first safety entry, and king_safety_column(0) would be 98, the last attack entry. A column out
// of range thus yields a plausible weight of the wrong kind.
constexpr long king_safety_column(word column) { return king_safety_column_1 - 1 + column; }
// Blockade of a passer by the piece of code -6..6 in front of it, without or with a pawn of its
// side on an adjacent column.
constexpr long blockade_isolated(word code) { return blockade_isolated_empty + code; }
// The base is the middle entry, so a signed piece code indexes both sides without a branch:
// opponent pieces lie below it and program pieces above. An opponent knight, code -2, gives 131 -
// 2 = 129, initially 60, against 116 and 30 from blockade_isolated. The rows must follow the piece
// codes, from king at -6 through empty at 0 to king at 6; the static_asserts compare only the two
// kings, so the order between them has to be kept by hand. Code 7 would reach 138,
// rook_attacks_weak_pawn.
constexpr long blockade_connected(word code) { return blockade_connected_empty + code; }

// Listing name of parameter i (1..145), dots included; empty for the unnamed ones (139..145).
std::string_view scorename(word i);

// Initial value of parameter i (1..200).
word scoreinitial(word i);

// Turns the weights of pawn columns 2..9 end for end, so that each stays with its file when the
// board's columns turn round: at the start with the program white, and at each change of colours.
void turn_pawn_columns();

}  // namespace dv
