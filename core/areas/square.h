#pragma once
// Layout of the board: a 10 x 12 mailbox, square 10 x row + column. The real squares have rows
// and columns 2..9, squares 22..99; every other square holds the off-board code. The occupancy
// word has one bit per real square, 63 - (8 (row - 2) + (column - 2)): square 22 is bit 63, 29
// bit 56, 92 bit 7 and 99 bit 0.
#include <cstdint>

#include "core/areas/array.h"

namespace dv {

constexpr word first_square = 22;
constexpr word last_square = 99;
constexpr word first_row = 2;
constexpr word last_row = 9;
constexpr word first_column = 2;
constexpr word last_column = 9;

constexpr bool real_square(word s) {
    return s / 10 >= first_row && s / 10 <= last_row && s % 10 >= first_column && s % 10 <= last_column;
}

// The occupancy bit of real square s, and the word with only that bit set.
constexpr int occupancy_bit(word s) { return 63 - static_cast<int>(8 * (s / 10 - 2) + (s % 10 - 2)); }
constexpr std::uint64_t square_bit(word s) { return std::uint64_t{1} << occupancy_bit(s); }

}  // namespace dv
