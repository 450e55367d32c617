#pragma once
// Layout of a tree-table entry and the probe of one position, shared by lookup and the stores.
//
// Word A (one per side):  bits 0-39 signature (signature.h), 40-61 value + 2,000,000,
//                         62 single-reply flag, 63 aged.
// B half (32 bits of the B word shared by both sides at the slot):
//                         bits 0-22 move (16383, the null move, reads as none),
//                         23-24 kind, 25-31 draft + 64 (127 for a mate value).
#include <cstdint>

#include "core/areas/array.h"
#include "core/areas/engcom.h"
#include "core/areas/packed_move.h"
#include "core/areas/score.h"
#include "core/tables/htable.h"
#include "core/tables/signature.h"

namespace dv::tree {

constexpr int valshift = 40;
constexpr std::uint64_t valmask = 0x3FFFFFULL;
constexpr std::uint64_t aged = std::uint64_t{1} << 63;
constexpr word valbias = 2000000;

constexpr std::uint64_t halfmask = 0xFFFFFFFFULL;
constexpr std::uint64_t movemask = 0x7FFFFFULL;
constexpr int kindshift = 23;
constexpr int draftshift = 25;
constexpr word draftbias = 64;
constexpr word matedraft = 127;
constexpr word nomove = nullmove;  // the null move as a stored move

// Kinds of an entry.
constexpr word exact = 1;
constexpr word upper = 2;  // normal exit: the side to move can do no better
constexpr word lower = 3;  // cutoff: the side to move can do at least as well

constexpr int slots = 8;

// The slots of the position at the current ply, for the side to move.
struct probe {
    std::uint64_t sig;  // signature of the probe key
    word home;          // index of slot 1 within a tree area
    word step;          // distance between slots, odd
    word aoff;          // offset of this side's A area (0 or htoff2)
    int shift;          // bit offset of this side's B half
};

// Computes the probe key into hashbd, the side's work words hwork and the slots.
probe begin();

// Starts the loads of every slot of the probe in the area at offset `area` together: the table is
// far larger than the caches, and the slot loops would otherwise wait for one slot after another.
inline void prefetch_slots(const probe& pr, word area) {
    for (int k = 0; k < slots; ++k) __builtin_prefetch(htable.at(pr.home + k * pr.step + area));
}

// This side's half of a B word.
inline std::uint64_t half(std::uint64_t b, int shift) { return (b >> shift) & halfmask; }

// Replaces this side's half of the B word at hslotb; the other side's half stays.
inline void sethalf(std::uint64_t h) { htable(hslotb) = (htable(hslotb) & hwork(1)) | ((h & halfmask) << hwork(2)); }

inline word draft(std::uint64_t h) { return static_cast<word>(h >> draftshift) - draftbias; }
inline word kind(std::uint64_t h) { return static_cast<word>((h >> kindshift) & 3); }

inline word avalue(std::uint64_t a) { return static_cast<word>((a >> valshift) & valmask) - valbias; }

// Word A of a fresh entry.
inline std::uint64_t worda(std::uint64_t sig, word v, word onerep) {
    return sig + (static_cast<std::uint64_t>(v + valbias) << valshift) + (static_cast<std::uint64_t>(onerep) << 62);
}

// A B half.
inline std::uint64_t halfb(word kd, word draftfield, word move) {
    return static_cast<std::uint64_t>(move) + (static_cast<std::uint64_t>(kd) << kindshift) +
           (static_cast<std::uint64_t>(draftfield) << draftshift);
}

inline bool mate(word v) {
    const word a = score_size(v);
    return a > mate_min && a <= mate_test_max;
}

}  // namespace dv::tree
