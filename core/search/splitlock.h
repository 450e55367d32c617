#pragma once
// The one lock of the split-point search, and the word that wakes sleeping idle processors.
// Order: the split lock before any lock of the protocol layer or the output; never the other way.
#include <atomic>
#include <thread>

#include "core/areas/array.h"
#include "platform/thread.h"

namespace dv {

// A lock that spins: the steps it guards are short, and a processor put to sleep on a contended
// lock loses far more than the wait. A waiter that has spun long (on a loaded machine the holder
// may have lost its core) gives its core away between tries. It fills a cache line of its own, so
// that the words polled nearby do not slow its holder.
class alignas(64) spin_lock {
public:
    void lock() {
        int spins = 0;
        while (held_.exchange(true, std::memory_order_acquire)) {
            while (held_.load(std::memory_order_relaxed)) {
                if (++spins < spins_before_yield) platform::cpu_relax();
                else std::this_thread::yield();
            }
        }
    }
    void unlock() { held_.store(false, std::memory_order_release); }

private:
    static constexpr int spins_before_yield = 1000;
    std::atomic<bool> held_{false};
};

// Held for every step that reads or writes the blocks, their counts and other processors' words.
inline spin_lock splitlock;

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
