#include "core/board/swapoff.h"

#include <array>
#include <bit>
#include <limits>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/board/rays.h"

namespace dv {
namespace {

constexpr int maxattackers = 10;
constexpr word promogain = 8000;  // a queen for the pawn

// The squares from which a program pawn (below) or an opponent pawn (above) takes on each
// square, as occupancy bits.
struct pawn_masks {
    std::array<std::uint64_t, 100> below{}, above{};
};

constexpr pawn_masks make_pawn_masks() {
    using rays_detail::bitof;
    using rays_detail::real_square;
    pawn_masks m{};
    for (long s = 22; s <= 99; ++s) {
        if (!real_square(s)) continue;
        const auto add = [s](std::uint64_t& mask, long q) {
            if (real_square(q)) mask |= std::uint64_t{1} << bitof(q);
        };
        add(m.below[s], s - 9);
        add(m.below[s], s - 11);
        add(m.above[s], s + 9);
        add(m.above[s], s + 11);
    }
    return m;
}

constexpr pawn_masks pawn_takers = make_pawn_masks();

// One side's pieces that can capture on the square, counted by type in byte t of a word (pawns
// 1 .. king 6). The exchange uses them cheapest type first, which is also the order they are
// found in, and at most maxattackers of them (more only after several promotions).
using attackers = std::uint64_t;

constexpr attackers one(word type) { return attackers{1} << (8 * type); }

// Only the cheapest maxattackers, and a queen once however many the lines show.
attackers trimmed(attackers a) {
    if ((a >> 40 & 0xFF) > 1) a = (a & ~(attackers{0xFF} << 40)) | one(5);
    if ((a * 0x0101010101010101) >> 56 <= maxattackers) return a;  // the sum of the bytes
    int kept = 0;
    for (word t = 1; t <= 6; ++t) {
        const int n = static_cast<int>(a >> (8 * t) & 0xFF);
        const int k = n < maxattackers - kept ? n : maxattackers - kept;
        a -= static_cast<attackers>(n - k) << (8 * t);
        kept += k;
    }
    return a;
}

// The pawns of code (1 or -1) on the squares of mask.
attackers pawns_on(std::uint64_t mask, word code) {
    attackers a = 0;
    for (; mask != 0; mask &= mask - 1)
        if (board(rays_detail::table.square[std::countr_zero(mask)]) == code) a += one(1);
    return a;
}

// Both sides' pieces of the type on the squares of mask.
void count_steps(std::uint64_t mask, word type, attackers& own, attackers& opp) {
    for (; mask != 0; mask &= mask - 1) {
        const word c = board(rays_detail::table.square[std::countr_zero(mask)]);
        if (c == type) own += one(type);
        else if (c == -type) opp += one(type);
    }
}

// Sliders along direction Dir (1..8), seen through each other: bishops on a diagonal, rooks on
// a line, queens on both. On a diagonal's first step the pawn that itself attacks the square
// does not hide the pieces behind it.
template <long Dir>
void count_line(word sq, std::uint64_t occ, attackers& own, attackers& opp) {
    constexpr bool diagonal = Dir >= 5;
    constexpr word slider = diagonal ? 3 : 4;
    constexpr word pawn = rays_detail::line[Dir - 1] > 0 ? -1 : 1;
    const word first = sq + rays_detail::line[Dir - 1];
    for (word s = first_occupied(sq, Dir, occ); s != 0; s = first_occupied(s, Dir, occ)) {
        const word c = board(s);
        if (c == slider || c == 5) own += one(c);
        else if (c == -slider || c == -5) opp += one(-c);
        else if (c != 0 && !(diagonal && s == first && c == pawn)) break;
    }
}

}  // namespace

word swapoff_on(word sq, word target, std::uint64_t occ) {
    if (target == 0) return 0;
    attackers own = pawns_on(pawn_takers.below[sq] & occ, 1);   // the program's
    attackers opp = pawns_on(pawn_takers.above[sq] & occ, -1);  // the opponent's
    count_steps(step_squares(2, sq) & occ, 2, own, opp);
    count_line<5>(sq, occ, own, opp);
    count_line<6>(sq, occ, own, opp);
    count_line<7>(sq, occ, own, opp);
    count_line<8>(sq, occ, own, opp);
    count_line<1>(sq, occ, own, opp);
    count_line<2>(sq, occ, own, opp);
    count_line<3>(sq, occ, own, opp);
    count_line<4>(sq, occ, own, opp);
    count_steps(step_squares(6, sq) & occ, 6, own, opp);

    const bool programfirst = target < 0;
    if ((programfirst ? own : opp) == 0) return 0;  // nothing to capture with

    // The exchange, the first side capturing at odd steps. g is its balance after n captures;
    // since either side may stop before any capture of its own, the outcome is g clamped to
    // [low, high], and it is settled once the bounds meet.
    attackers turn[2] = {trimmed(programfirst ? own : opp), trimmed(programfirst ? opp : own)};
    word g = 0, low = 0, high = std::numeric_limits<word>::max();
    word v = pcval(target < 0 ? -target : target);
    for (int n = 1;; ++n) {
        const bool firstside = n % 2 == 1;
        attackers& a = turn[firstside ? 0 : 1];
        if (a == 0) return firstside ? low : high;
        const word type = std::countr_zero(a) / 8;
        a -= one(type);
        word gain = v;
        v = pcval(type);
        if (type == 1 && (firstside == programfirst ? sq >= 90 : sq <= 30)) {
            gain += promogain;
            v = pcval(5);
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
    if (mtype == 3) occ &= nbitsq(mto - 10 * sign);  // the pawn taken en passant
    return swapoff_on(mto, mtype >= 4 ? sign * mpromo : board(mfrom), occ);
}

}  // namespace dv
