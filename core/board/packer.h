#pragma once
// A snapshot of the position with a self-check of the incremental keys; a debugging aid.
#include "core/areas/array.h"

namespace dv {

constexpr word packer_slots = 131072;

// The snapshot store: eight words per slot, four board words (two rows each), the castle key, the
// en-passant key, hash and hashbd.
extern arr2<std::uint64_t, 1, packer_slots, 1, 8> pstore;

// Stores the position into slot id (1..packer_slots) and reports keys that do not match the board.
// Nothing calls it: it is kept to be called while debugging the incremental keys.
void packer(word id);

// Empties the snapshot store (part of the engine reset).
void packreset();

}  // namespace dv
