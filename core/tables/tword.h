#pragma once
// A word of the hash array (and, narrower, of the tree table's slot summaries). Several processors read and write the
// tables at once: every word is read and written whole as a relaxed atomic (plain moves on x86-64), so a reader sees
// some word that was stored, never a mix of two. An entry of two words can still be torn: a pawn entry detects it (its
// signature is kept XORed with its half), a tree entry tolerates it (a hashed move is validated before it is played).
#include <atomic>
#include <cstdint>

namespace dv {

template <typename T>
struct relaxed {
    T v;

    operator T() const { return std::atomic_ref<T>(const_cast<T&>(v)).load(std::memory_order_relaxed); }
    relaxed& operator=(T x) {
        std::atomic_ref<T>(v).store(x, std::memory_order_relaxed);
        return *this;
    }
    relaxed& operator=(const relaxed& x) { return *this = static_cast<T>(x); }
    relaxed& operator|=(T x) { return *this = static_cast<T>(*this | x); }
};

using tword = relaxed<std::uint64_t>;

static_assert(sizeof(tword) == sizeof(std::uint64_t) &&
              alignof(tword) >= std::atomic_ref<std::uint64_t>::required_alignment);

}  // namespace dv
