#pragma once
// The first occupied square along a line, and the occupied squares a knight or a king reaches,
// found from the occupancy word instead of by stepping over every empty square.
#include <array>
#include <bit>
#include <cstdint>

#include "core/areas/array.h"
#include "core/areas/piece.h"
#include "core/areas/square.h"

namespace dv {

namespace rays_detail {

// The line directions in the order of the direction table: rook 1-4, bishop 5-8.
constexpr std::array<long, 8> line = {10, -10, 1, -1, 11, 9, -11, -9};
// The steps of the knight and the king in the order of the direction table: the forward ones
// rising, then the backward ones falling, so each half is one run over the bits.
constexpr std::array<std::array<long, 8>, 2> step = {
    {{8, 12, 19, 21, -8, -12, -19, -21}, {1, 9, 10, 11, -1, -9, -10, -11}}};

struct tables {
    std::array<std::array<std::uint64_t, 8>, 100> beyond{};  // squares past s along each line
    std::array<std::uint8_t, 64> square{};                   // square of each occupancy bit
    // Per knight (0) and king (1): the squares reached forward and backward from s.
    std::array<std::array<std::uint64_t, 100>, 2> forward{}, backward{};
};

constexpr tables make() {
    tables t{};
    for (long s = first_square; s <= last_square; ++s) {
        if (!real_square(s)) continue;
        t.square[occupancy_bit(s)] = static_cast<std::uint8_t>(s);
        for (int i = 0; i < 8; ++i)
            for (long q = s + line[i]; real_square(q); q += line[i]) t.beyond[s][i] |= square_bit(q);
        for (int k = 0; k < 2; ++k)
            for (const long d : step[k]) {
                if (!real_square(s + d)) continue;
                (d > 0 ? t.forward : t.backward)[k][s] |= square_bit(s + d);
            }
    }
    return t;
}

inline constexpr tables table = make();

}  // namespace rays_detail

// The nearest square past `from` along direction index `dir` (1..8 as in the direction table)
// whose bit is set in `occ`; 0 when the line reaches the edge first. Square numbers grow as the
// bits fall, so the nearest square is the highest bit for a rising direction.
inline word first_occupied(word from, long dir, std::uint64_t occ) {
    const std::uint64_t m = rays_detail::table.beyond[from][dir - 1] & occ;
    if (m == 0) return 0;
    const int bit = rays_detail::line[dir - 1] > 0 ? 63 - std::countl_zero(m) : std::countr_zero(m);
    return rays_detail::table.square[bit];
}

// Every square a knight or king (type `type`) on `from` reaches; the same squares reach it.
inline std::uint64_t step_squares(word type, word from) {
    const int k = type == piece::knight ? 0 : 1;
    return rays_detail::table.forward[k][from] | rays_detail::table.backward[k][from];
}

// Calls visit(q) for each square q in occ that a knight or king (type `type`) on `from` reaches,
// in the order of the piece's direction table entries; stops and answers false as soon as visit
// does. Rising squares have falling bits.
template <typename Visit>
inline bool each_occupied_step(word type, word from, std::uint64_t occ, Visit visit) {
    const int k = type == piece::knight ? 0 : 1;
    for (std::uint64_t m = rays_detail::table.forward[k][from] & occ; m != 0;) {
        const int bit = 63 - std::countl_zero(m);
        if (!visit(word{rays_detail::table.square[bit]})) return false;
        m ^= std::uint64_t{1} << bit;
    }
    for (std::uint64_t m = rays_detail::table.backward[k][from] & occ; m != 0; m &= m - 1)
        if (!visit(word{rays_detail::table.square[std::countr_zero(m)]})) return false;
    return true;
}

}  // namespace dv
