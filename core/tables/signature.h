#pragma once
// The signature of a table entry: the top 40 bits of the position's 64-bit key, held in bits 0-39
// of the entry's first word. The tree, king-safety and pawn tables check a probe by it; the key's
// low bits chose the slot.
#include <cstdint>

namespace dv {

constexpr int sigshift = 24;
constexpr std::uint64_t sigmask = 0xFFFFFFFFFFULL;
static_assert(sigmask == ~std::uint64_t{0} >> sigshift, "the signature is every key bit above the shift");

constexpr std::uint64_t signature(std::uint64_t key) { return key >> sigshift; }

}  // namespace dv
