/*
 * Fills the tables that the board code looks things up in: a bit for each real square, blocker
 * masks for a piece code between two squares, and random position keys. initkey sets the square
 * bits first because the masks are built from them, then draws the keys. The generator's state,
 * xseed, is shared, so the keys depend on its value when initkey starts.
 */
#include "core/board/keys.h"

#include <bit>
#include <utility>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/piece.h"
#include "core/areas/square.h"

namespace dv {
namespace {

constexpr std::uint64_t all_ones = ~std::uint64_t{0};

bool one_of(long d, std::initializer_list<long> steps) {
    for (long x : steps)
        if (d == x) return true;
    return false;
}

// Blocker mask of a slider on s aiming at t along the given directions.
std::uint64_t slider_mask(long s, long t, std::initializer_list<long> directions) {
    // The target itself stays out of the mask, so a neighbouring target gives 0; a rook on 25
    // aiming at 55 gets the bits of 35 and 45.
    for (long dir : directions) {
        std::uint64_t between = 0;
        for (long q = s + dir; real_square(q); q += dir) {
            if (q == t) return between;
            between |= bitsq(q);
        }
    }
    return all_ones;
}

// Zero means that nothing can block the attack; all ones stands for no attack, since any occupied
// square meets that mask.
std::uint64_t attack_mask(long s, long t, long c) {
    if (c == piece::empty || !real_square(s) || !real_square(t) || s == t) return all_ones;
    const long d = t - s;
    switch (piece_type(c)) {
        case piece::pawn: return one_of(c > 0 ? d : -d, {9, 11}) ? 0 : all_ones;
        case piece::knight: return one_of(d, {8, -8, 12, -12, 19, -19, 21, -21}) ? 0 : all_ones;
        case piece::bishop: return slider_mask(s, t, {11, 9, -11, -9});
        case piece::rook: return slider_mask(s, t, {10, -10, 1, -1});
        case piece::queen: return slider_mask(s, t, {10, -10, 1, -1, 11, 9, -11, -9});
        default: return one_of(d, {1, -1, 9, -9, 10, -10, 11, -11}) ? 0 : all_ones;
    }
}

// 16 bits of a generator value: bits 32..47 of the nearest double's bit pattern.
std::uint64_t key_bits() {
    const double nearest = static_cast<double>(static_cast<std::uint64_t>(xrand()));
    return (std::bit_cast<std::uint64_t>(nearest) >> 32) & 0xFFFF;
}

}  // namespace

word xrand() {
    // xseed must not be zero: shifts and XORs of zero give zero again.
    std::uint64_t x = xseed;
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    xseed = x;
    return static_cast<word>(x & 0x3FFFFFFFFFFFFFFFULL);
}

void keyswap() {
    for (long c = piece::pawn; c <= piece::king; ++c)
        for (long s = 1; s <= 100; ++s) std::swap(keytab(s, c), keytab(s, -c));
    // Squares 21 to 60 pair with 100 down to 61, so each pair is swapped once; running on to 100
    // would swap them back.
    for (long c = -piece::king; c <= piece::king; ++c)
        for (long s = 21; s <= 60; ++s) std::swap(keytab(s, c), keytab(121 - s, c));
}

void initkey() {
    occupy = 0;
    for (long s = 1; s <= 100; ++s) {
        bitsq(s) = real_square(s) ? square_bit(s) : 0;
        nbitsq(s) = ~bitsq(s);
    }
    for (long c = -piece::king; c <= piece::king; ++c)
        for (long t = 1; t <= 100; ++t)
            for (long s = 1; s <= 100; ++s) blkmsk(s, t, c) = attack_mask(s, t, c);
    std::uint64_t* keys = keytab.data();
    for (long i = 1; i <= 1300; ++i) {
        // make_normal relies on this: XORing the key of an empty captured square leaves hash
        // unchanged.
        if (i >= 601 && i <= 700) continue;  // the empty-square row stays zero
        std::uint64_t key = 0;
        for (int part = 0; part < 4; ++part) key |= key_bits() << (16 * part);
        keys[i - 1] = key;
    }
    if (mycolor != 1) keyswap();
}

std::uint64_t bitmrg(std::uint64_t& a, std::uint64_t& b, std::uint64_t& m) { return ((a ^ b) & m) ^ b; }

std::uint64_t castlekey(word mover_rights, word other_rights) {
    // Rights of 0 to 3 for each side give cells 1 to 16; 3 and 2 give 1 + 3 + 8 = 12.
    return keytab(1 + mover_rights + 4 * other_rights, -5);
}

std::uint64_t epkey(word column) { return keytab(column, -6); }

}  // namespace dv
