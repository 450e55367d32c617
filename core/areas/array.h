#pragma once
// Arrays with the index ranges the engine uses (1-based, or -1-, -6-based), read as a(i) and a(i, j).
// The first index varies fastest. Bounds are checked in checked (sanitizer) builds only.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "io/word.h"

namespace dv {

#ifdef DV_CHECKED
[[noreturn]] inline void index_fault(long long i, long long lo, long long hi) {
    std::fprintf(stderr, "index %lld outside %lld..%lld\n", i, lo, hi);
    std::abort();
}
#define DV_BOUND(i, lo, hi)                                               \
    do {                                                                  \
        if ((i) < (lo) || (i) > (hi)) ::dv::index_fault((i), (lo), (hi)); \
    } while (0)
#else
#define DV_BOUND(i, lo, hi) ((void)0)
#endif

// One-dimensional array with indices Lo..Hi.
template <typename T, long Lo, long Hi>
struct arr {
    static constexpr long lo = Lo;
    static constexpr long hi = Hi;
    static constexpr std::size_t size = static_cast<std::size_t>(Hi - Lo + 1);
    T v[size];

    T& operator()(long i) {
        DV_BOUND(i, Lo, Hi);
        return v[i - Lo];
    }
    const T& operator()(long i) const {
        DV_BOUND(i, Lo, Hi);
        return v[i - Lo];
    }
    T* data() { return v; }
    const T* data() const { return v; }
    // Address of element i, for routines that take a text or a stretch of words.
    T* at(long i) {
        DV_BOUND(i, Lo, Hi);
        return v + (i - Lo);
    }
    const T* at(long i) const {
        DV_BOUND(i, Lo, Hi);
        return v + (i - Lo);
    }
    void fill(const T& x) {
        for (auto& e : v) e = x;
    }
};

// Two-dimensional array with indices (Lo1..Hi1, Lo2..Hi2); the first index varies fastest.
template <typename T, long Lo1, long Hi1, long Lo2, long Hi2>
struct arr2 {
    static constexpr long n1 = Hi1 - Lo1 + 1;
    static constexpr long n2 = Hi2 - Lo2 + 1;
    static constexpr std::size_t size = static_cast<std::size_t>(n1 * n2);
    T v[size];

    T& operator()(long i, long j) {
        DV_BOUND(i, Lo1, Hi1);
        DV_BOUND(j, Lo2, Hi2);
        return v[(i - Lo1) + (j - Lo2) * n1];
    }
    const T& operator()(long i, long j) const {
        DV_BOUND(i, Lo1, Hi1);
        DV_BOUND(j, Lo2, Hi2);
        return v[(i - Lo1) + (j - Lo2) * n1];
    }
    T* data() { return v; }
    const T* data() const { return v; }
    void fill(const T& x) {
        for (auto& e : v) e = x;
    }
};

// Three-dimensional array; the first index varies fastest.
template <typename T, long Lo1, long Hi1, long Lo2, long Hi2, long Lo3, long Hi3>
struct arr3 {
    static constexpr long n1 = Hi1 - Lo1 + 1;
    static constexpr long n2 = Hi2 - Lo2 + 1;
    static constexpr long n3 = Hi3 - Lo3 + 1;
    static constexpr std::size_t size = static_cast<std::size_t>(n1 * n2 * n3);
    // The offset of element (0, 0, 0): with it the index is a plain sum, so the part that one loop
    // keeps fixed is worked out once.
    static constexpr long origin = Lo1 + n1 * Lo2 + n1 * n2 * Lo3;
    T v[size];

    T& operator()(long i, long j, long k) {
        DV_BOUND(i, Lo1, Hi1);
        DV_BOUND(j, Lo2, Hi2);
        DV_BOUND(k, Lo3, Hi3);
        return v[i + n1 * j + n1 * n2 * k - origin];
    }
    const T& operator()(long i, long j, long k) const {
        DV_BOUND(i, Lo1, Hi1);
        DV_BOUND(j, Lo2, Hi2);
        DV_BOUND(k, Lo3, Hi3);
        return v[i + n1 * j + n1 * n2 * k - origin];
    }
    T* data() { return v; }
    const T* data() const { return v; }
    void fill(const T& x) {
        for (auto& e : v) e = x;
    }
};

}  // namespace dv
