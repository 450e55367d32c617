#pragma once
// Layout of a packed move, one word:
//   bits 0-6 from-square, 7-13 to-square, 14-16 move type (0 normal, 1 and 2 castling,
//   3 en passant, 4-7 promotion to knight, bishop, rook, queen), 17-19 captured piece type,
//   20 and up moving piece type. A to-square of 100 or more marks the null move.
#include <cstdint>

#include "core/areas/array.h"
#include "core/areas/engcom.h"

namespace dv {

namespace packed {
constexpr int to_shift = 7;
constexpr int type_shift = 14;
constexpr int captured_shift = 17;
constexpr int piece_shift = 20;
constexpr std::uint64_t square_mask = 127;
constexpr std::uint64_t type_mask = 7;
constexpr std::uint64_t captured_mask = 7;

constexpr word field(word m, int shift, std::uint64_t mask) {
    return static_cast<word>((static_cast<std::uint64_t>(m) >> shift) & mask);
}
}  // namespace packed

constexpr word pack_move(word piece, word captured, word to, word from, word type) {
    return piece * (word{1} << packed::piece_shift) + captured * (word{1} << packed::captured_shift) +
           type * (word{1} << packed::type_shift) + to * (word{1} << packed::to_shift) + from;
}

constexpr word move_from(word m) { return packed::field(m, 0, packed::square_mask); }
constexpr word move_to(word m) { return packed::field(m, packed::to_shift, packed::square_mask); }
constexpr word move_type(word m) { return packed::field(m, packed::type_shift, packed::type_mask); }
constexpr word move_captured(word m) { return packed::field(m, packed::captured_shift, packed::captured_mask); }
constexpr word move_piece(word m) { return packed::field(m, packed::piece_shift, ~std::uint64_t{0}); }

// The null move: from- and to-square 127.
constexpr word nullmove = pack_move(0, 0, 127, 127, 0);

// The move in curmove, packed.
inline word packcur() { return pack_move(mpiece, mcapt, mto, mfrom, mtype); }

}  // namespace dv
