/*
 * Replaces the global allocation functions with malloc and free plus an atomic count, which
 * allocations() reads.
 */
#include "lab/alloccount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> calls{0};
}

namespace dv::lab {
std::size_t allocations() { return calls.load(); }
}  // namespace dv::lab

void* operator new(std::size_t n) {
    calls.fetch_add(1);
    // malloc(0) may return null, which would look like exhausted memory, so one byte is requested.
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
