#pragma once
// Words that several processors read and write while they search. Each access is a whole-word
// atomic (a plain move on x86-64), so one processor never reads half of another's store; the
// two hand-offs of a filled block to an attached processor use release and acquire.
#include <atomic>

#include "io/word.h"

namespace dv {

inline word seen(const word& w) { return std::atomic_ref<word>(const_cast<word&>(w)).load(std::memory_order_relaxed); }
inline void post(word& w, word v) { std::atomic_ref<word>(w).store(v, std::memory_order_relaxed); }
// Adds 1 as one step, so that two processors counting at once lose neither count; the new value.
inline word count_up(word& w) { return std::atomic_ref<word>(w).fetch_add(1, std::memory_order_relaxed) + 1; }

inline word seen_acquire(const word& w) {
    return std::atomic_ref<word>(const_cast<word&>(w)).load(std::memory_order_acquire);
}
inline void post_release(word& w, word v) { std::atomic_ref<word>(w).store(v, std::memory_order_release); }

}  // namespace dv
