#pragma once
// A snapshot of the position with a self-check of the incremental keys; a debugging aid.
#include "core/areas/array.h"

namespace dv {

constexpr word packer_slots = 131072;

// Stores the position into slot id (1..packer_slots) and reports keys that do not match the board.
// Nothing calls it: it is kept to be called while debugging the incremental keys.
void packer(word id);

// Word k (1..8) of slot id of the snapshot store.
std::uint64_t packed_word(word id, word k);

// Empties the snapshot store (part of the engine reset).
void packreset();

}  // namespace dv
