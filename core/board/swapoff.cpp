#include "core/board/swapoff.h"

#include <array>
#include <bit>
#include <limits>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/move_type.h"
#include "core/areas/piece.h"
#include "core/board/rays.h"

namespace dv {
namespace {

constexpr int maxattackers = 10;
constexpr word promogain = 8000;  // a queen for the pawn

// One side's pieces that can capture on the square, counted by type in byte t of a word (pawns
// 1 .. king 6). The exchange uses them cheapest type first, and at most maxattackers of them
// (more only after several promotions).
using attackers = std::uint64_t;

constexpr attackers one(word type) { return attackers{1} << (8 * type); }

// Only the cheapest maxattackers, and a queen once however many the lines show.
attackers trimmed(attackers a) {
    if ((a >> (8 * piece::queen) & 0xFF) > 1) a = (a & ~(attackers{0xFF} << (8 * piece::queen))) | one(piece::queen);
    if ((a * 0x0101010101010101) >> 56 <= maxattackers) return a;  // the sum of the bytes
    int kept = 0;
    for (word t = piece::pawn; t <= piece::king; ++t) {
        const int n = static_cast<int>(a >> (8 * t) & 0xFF);
        const int k = n < maxattackers - kept ? n : maxattackers - kept;
        a -= static_cast<attackers>(n - k) << (8 * t);
        kept += k;
    }
    return a;
}

// Both sides' knights on the squares of mask.
void count_knights(std::uint64_t mask, attackers& own, attackers& opp) {
    for (; mask != 0; mask &= mask - 1) {
        const word c = board(rays_detail::table.square[std::countr_zero(mask)]);
        if (c == piece::knight) own += one(piece::knight);
        else if (c == -piece::knight) opp += one(piece::knight);
    }
}

// The square of each occupancy bit, with an off-board square at index 0: `shifted` one place up
// for the lines that rise (their squares have falling bits and never bit 63), `plain` for those
// that fall (never bit 0). The nearest bit is then found without a test for an empty line.
struct edge_squares {
    std::array<std::uint8_t, 64> shifted{}, plain{};
};

constexpr edge_squares make_edge_squares() {
    constexpr std::uint8_t edge = 21;  // the board holds the off-board code there
    edge_squares e{};
    e.shifted[0] = e.plain[0] = edge;
    for (int bit = 1; bit < 64; ++bit) {
        e.shifted[bit] = rays_detail::table.square[bit - 1];
        e.plain[bit] = rays_detail::table.square[bit];
    }
    return e;
}

constexpr edge_squares edged = make_edge_squares();

// The nearest of the squares m of a line in direction D, or an off-board square.
template <long D>
word nearest(std::uint64_t m) {
    if constexpr (D > 0) return edged.shifted[std::countl_zero(m << 1 | 1) ^ 63];
    else return edged.plain[std::countl_zero((m & -m) | 1) ^ 63];
}

// What the nearest piece on a line adds to each side, at twice the low six bits of its code, plus
// one when it stands next to the square: sliders of the line, and next to the square a king, or on
// a diagonal the pawn that takes on the square. The off-board code lands apart from the pieces'
// and adds nothing. Byte 0 of own, unused by the counts, is set when the walk goes on past the
// piece: past a slider of the line, an emptied square or such a pawn.
struct line_entry {
    attackers own = 0, opp = 0;
};
using line_table = std::array<line_entry, 128>;

constexpr std::uint64_t low_bits(word code) { return static_cast<std::uint64_t>(code) & 63; }

// pawn is the code of the pawns that take along the line, 0 on a straight line.
constexpr line_table make_line_table(word slider, word pawn) {
    line_table t{};
    for (int next = 0; next < 2; ++next)
        for (word c = -piece::king; c <= piece::king; ++c) {
            line_entry& e = t[2 * low_bits(c) + next];
            const word type = piece_type(c);
            const bool taking_pawn = next == 1 && c != piece::empty && c == pawn;
            const bool through = c == piece::empty || type == slider || type == piece::queen || taking_pawn;
            const bool counted =
                type == slider || type == piece::queen || taking_pawn || (next == 1 && type == piece::king);
            (c > 0 ? e.own : e.opp) = counted ? one(type) : 0;
            e.own |= through ? 1 : 0;
        }
    return t;
}

constexpr line_table straight_lines = make_line_table(piece::rook, piece::empty);
// The opponent's pawns stand above the square, on the rising diagonals.
constexpr line_table rising_diagonals = make_line_table(piece::bishop, -piece::pawn);
constexpr line_table falling_diagonals = make_line_table(piece::bishop, piece::pawn);

// Sliders along direction Dir (1..8), seen through each other: bishops on a diagonal, rooks on a
// line, queens on both; next to the square also a king, and on a diagonal the pawn that takes on
// the square, which does not hide the pieces behind it. The nearest piece is counted from a table,
// without a branch on what it is; the walk goes on only past a slider, an emptied square or such
// a pawn, which most lines do not have. own collects the walk flags in byte 0.
template <long Dir>
void count_line(word sq, std::uint64_t occ, attackers& own, attackers& opp) {
    constexpr long d = rays_detail::line[Dir - 1];
    constexpr const line_table& table = Dir <= 4 ? straight_lines : d > 0 ? rising_diagonals : falling_diagonals;
    word s = nearest<d>(rays_detail::table.beyond[sq][Dir - 1] & occ);
    const line_entry* e = &table[2 * low_bits(board(s)) + static_cast<std::uint64_t>(s == sq + d)];
    own += e->own;
    opp += e->opp;
    while ((e->own & 1) != 0) {
        s = nearest<d>(rays_detail::table.beyond[s][Dir - 1] & occ);
        e = &table[2 * low_bits(board(s))];
        own += e->own;
        opp += e->opp;
    }
}

}  // namespace

word swapoff_on(word sq, word target, std::uint64_t occ) {
    if (target == piece::empty) return 0;
    attackers own = 0, opp = 0;
    count_knights(step_squares(piece::knight, sq) & occ, own, opp);
    count_line<5>(sq, occ, own, opp);
    count_line<6>(sq, occ, own, opp);
    count_line<7>(sq, occ, own, opp);
    count_line<8>(sq, occ, own, opp);
    count_line<1>(sq, occ, own, opp);
    count_line<2>(sq, occ, own, opp);
    count_line<3>(sq, occ, own, opp);
    count_line<4>(sq, occ, own, opp);
    own &= ~attackers{0xFF};  // the walk flags

    const bool programfirst = target < 0;
    if ((programfirst ? own : opp) == 0) return 0;  // nothing to capture with

    // The exchange, the first side capturing at odd steps. g is its balance after n captures;
    // since either side may stop before any capture of its own, the outcome is g clamped to
    // [low, high], and it is settled once the bounds meet.
    attackers turn[2] = {trimmed(programfirst ? own : opp), trimmed(programfirst ? opp : own)};
    word g = 0, low = 0, high = std::numeric_limits<word>::max();
    word v = pcval(piece_type(target));
    for (int n = 1;; ++n) {
        const bool firstside = n % 2 == 1;
        attackers& a = turn[firstside ? 0 : 1];
        if (a == 0) return firstside ? low : high;
        const word type = std::countr_zero(a) / 8;
        a -= one(type);
        word gain = v;
        v = pcval(type);
        if (type == piece::pawn && (firstside == programfirst ? sq >= 90 : sq <= 30)) {
            gain += promogain;
            v = pcval(piece::queen);
        }
        if (firstside) {
            g += gain;
            if (g < high) high = g;
            if (g <= low) return low;
        } else {
            g -= gain;
            if (g > low) low = g;
            if (g >= high) return high;
        }
    }
}

word swapoff(word sq) { return swapoff_on(sq, board(sq), occupy); }

word swapoff_after() {
    std::uint64_t occ = occupy & nbitsq(mfrom);
    if (mtype == movetype::en_passant) occ &= nbitsq(mto - 10 * sign);  // the pawn taken en passant
    return swapoff_on(mto, mtype >= movetype::promote_knight ? sign * mpromo : board(mfrom), occ);
}

}  // namespace dv
