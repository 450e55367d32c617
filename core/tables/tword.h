#pragma once
// A word of the hash array. Several processors read and write the tables at once: every word is
// read and written whole as a relaxed atomic (plain moves on x86-64), so a reader sees some word
// that was stored, never a mix of two. An entry of two words can still be torn: a pawn entry
// detects it (its signature is kept XORed with its half), a tree entry tolerates it (a hashed
// move is validated before it is played).
#include <atomic>
#include <cstdint>

namespace dv {

struct tword {
    std::uint64_t v;

    operator std::uint64_t() const {
        return std::atomic_ref<std::uint64_t>(const_cast<std::uint64_t&>(v)).load(std::memory_order_relaxed);
    }
    tword& operator=(std::uint64_t x) {
        std::atomic_ref<std::uint64_t>(v).store(x, std::memory_order_relaxed);
        return *this;
    }
    tword& operator=(const tword& x) { return *this = static_cast<std::uint64_t>(x); }
    tword& operator|=(std::uint64_t x) { return *this = *this | x; }
};

static_assert(sizeof(tword) == sizeof(std::uint64_t) &&
              alignof(tword) >= std::atomic_ref<std::uint64_t>::required_alignment);

}  // namespace dv
