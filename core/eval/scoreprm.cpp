/*
 * Expands the header's parameter list into a table that is checked at compile time, so scorename
 * and scoreinitial reach a row by its number without a search. Only turn_pawn_columns touches the
 * live weights in scoreprm.
 */
#include "core/eval/scoreprm.h"

#include <array>
#include <utility>

#include "core/areas/evalcom.h"
#include "core/areas/piece.h"

namespace dv {
namespace {

struct scoreparm {
    word number;
    std::string_view name;
    word initial;
};

constexpr std::array<scoreparm, nlistedprm> scoretable = {{
#define DV_SCORE_ROW(number, name, listing, initial) {number, listing, initial},
    DV_SCORE_PARAMETERS(DV_SCORE_ROW)
#undef DV_SCORE_ROW
}};

consteval bool table_well_formed() {
    for (std::size_t k = 0; k < scoretable.size(); ++k) {
        const scoreparm& p = scoretable[k];
        // The accessors index with i - 1, so row k must carry number k + 1.
        if (p.number != static_cast<word>(k) + 1) return false;
        if (p.name.size() != scorenamelen && !(p.name.empty() && p.number >= 139)) return false;
    }
    return true;
}
static_assert(table_well_formed(), "parameters numbered 1..145, names of 40 characters");

// Each range runs without a gap to its last named entry.
static_assert(weak_pawns(8) == weak_pawns_8 && open_weak_pawns(8) == open_weak_pawns_8);
static_assert(opponent_pawn_row(9) == opponent_pawn_row_9 && program_pawn_row(9) == program_pawn_row_9);
static_assert(pawn_column(10) == pawn_column_10);
static_assert(king_attack_column(10) == king_attack_column_10 && king_safety_column(10) == king_safety_column_10);
static_assert(blockade_isolated(-piece::king) == blockade_isolated_opponent_king &&
              blockade_isolated(piece::king) == blockade_isolated_program_king);
static_assert(blockade_connected(-piece::king) == blockade_connected_opponent_king &&
              blockade_connected(piece::king) == blockade_connected_program_king);

}  // namespace

std::string_view scorename(word i) {
    DV_BOUND(i, 1, nlistedprm);
    return scoretable[static_cast<std::size_t>(i - 1)].name;
}

word scoreinitial(word i) {
    DV_BOUND(i, 1, nscoreprm);
    // Numbers 146..200 have no row, so they get 0 instead of a read past the table.
    return i <= nlistedprm ? scoretable[static_cast<std::size_t>(i - 1)].initial : 0;
}

void turn_pawn_columns() {
    // Stopping at 5 swaps each pair once: 2 with 9, 3 with 8, 4 with 7, 5 with 6. Running on to 9
    // would undo the swaps. A second call restores the order.
    for (word c = 2; c <= 5; ++c) std::swap(scoreprm(pawn_column(c)), scoreprm(pawn_column(11 - c)));
}

}  // namespace dv
