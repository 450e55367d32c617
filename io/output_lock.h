#pragma once
// Every processor may write a line: the unit table, the template cache and the scratch words
// of the move texts are one processor's at a time. Held for a whole output statement (an input
// statement takes it only to look up its template); a caller that builds a line in scratch words
// first holds it across both. Taken after the split lock, never before it.
#include <mutex>

namespace dv {

inline std::recursive_mutex output_lock;

struct output_guard {
    output_guard() { output_lock.lock(); }
    ~output_guard() { output_lock.unlock(); }
    output_guard(const output_guard&) = delete;
    output_guard& operator=(const output_guard&) = delete;
};

}  // namespace dv
