#pragma once
// The one lock of the split-point search, and the word that wakes sleeping idle processors.
// Order: the split lock before any lock of the protocol layer or the output; never the other way.
#include <atomic>
#include <mutex>

#include "core/areas/array.h"

namespace dv {

// Held for every step that reads or writes the blocks, their counts and other processors' words.
inline std::mutex splitlock;

struct split_guard {
    split_guard() { splitlock.lock(); }
    ~split_guard() { splitlock.unlock(); }
    split_guard(const split_guard&) = delete;
    split_guard& operator=(const split_guard&) = delete;
};

// Bumped whenever an idle processor may have something to do: a search starts, a processor is
// attached, the processor count changes.
inline std::atomic<word> splitwake{0};

inline void wake_processors() {
    splitwake.fetch_add(1);
    splitwake.notify_all();
}

// Sleeps until the wake word differs from `last` (a value read before the idle test).
inline void sleep_until_woken(word last) { splitwake.wait(last); }

}  // namespace dv
