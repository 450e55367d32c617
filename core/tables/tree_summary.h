#pragma once
// Slot summaries of the tree table: for every slot of each side, the top signature bits of its
// word A, its aged bit and the draft of its B half, in a small array of their own. The probe and
// the slot choice scan the summaries and read a word A only where the signature bits agree: a
// probe that misses reads no word A, and the slot choice reads the words of little more than the
// slot it writes.
//
// A summary only filters: a match is always confirmed by the full signature of word A. Every
// writer of a tree word rewrites its summary. With several processors a summary can briefly lag
// its words; that can only cost a probe its hit or a store the better slot.
#include <cstdint>

#include "core/areas/array.h"
#include "core/areas/gamcom.h"
#include "core/tables/htable.h"
#include "core/tables/tree_entry.h"
#include "core/tables/tword.h"

namespace dv::tree {

// Bits 0-7 signature bits 32-39, 8-14 draft field, 15 aged.
using summary = std::uint16_t;
constexpr summary sumsigmask = 0xFF;
constexpr int sumsigshift = 32;
constexpr int sumdraftshift = 8;
constexpr summary sumdraftmask = 0x7F << sumdraftshift;
constexpr summary sumaged = 0x8000;

// Slots per side of the largest tree that fits into the array.
constexpr word maxslots = htdefault + htspare;
static_assert(htextent(2 * htdefault, 2, 2) > htwords, "a larger tree needs more summaries");

// Side 1's summaries at 1..maxslots, side 2's at maxslots + 1 .. 2 maxslots, by slot index.
alignas(64) inline arr<relaxed<summary>, 1, 2 * maxslots> sums;

inline summary sumsig(std::uint64_t sig) { return static_cast<summary>((sig >> sumsigshift) & sumsigmask); }

inline word sumdraft(summary s) { return static_cast<word>((s & sumdraftmask) >> sumdraftshift) - draftbias; }

// The summary of word A `a` and its B half `h`.
inline summary summarize(std::uint64_t a, std::uint64_t h) {
    return static_cast<summary>(sumsig(a & sigmask) | (((h >> draftshift) << sumdraftshift) & sumdraftmask) |
                                ((a & aged) ? sumaged : 0));
}

// The summary of the word A at index `aslot` of either side.
inline relaxed<summary>& sumat(word aslot) { return sums(aslot > htoff2 ? aslot - htoff2 + maxslots : aslot); }

// Writes an entry, word A at hslot and this side's half of the B word at hslotb, with its summary.
inline void put(std::uint64_t a, std::uint64_t h) {
    htable(hslot) = a;
    sethalf(h);
    sumat(hslot) = summarize(a, h);
}

}  // namespace dv::tree
