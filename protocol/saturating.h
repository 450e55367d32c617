#pragma once
// Arithmetic on the GUI's numbers that stops at the ends of the 64-bit range instead of wrapping.
#include <cstdint>
#include <limits>

namespace dv {

inline constexpr std::int64_t int64_max = std::numeric_limits<std::int64_t>::max();
inline constexpr std::int64_t int64_min = std::numeric_limits<std::int64_t>::min();

inline std::int64_t sat_add(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? int64_max : int64_min;
    return r;
}

inline std::int64_t sat_mul(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) return (a < 0) == (b < 0) ? int64_max : int64_min;
    return r;
}

}  // namespace dv
