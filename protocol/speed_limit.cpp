/*
 * Converts node counts into the time they are due at a given rate.
 */
#include "protocol/speed_limit.h"

namespace dv {

std::int64_t speed_rate(int vitesse) { return static_cast<std::int64_t>(vitesse) * 200'000; }

std::int64_t speed_origin(std::int64_t now_us, std::int64_t nodes, std::int64_t rate) {
    return rate == 0 ? now_us : now_us - nodes * 1'000'000 / rate;
}

std::int64_t speed_limit_sleep_ms(std::int64_t nodes, std::int64_t rate, std::int64_t elapsed_us) {
    if (rate == 0) return 0;
    std::int64_t due = nodes * 1'000'000 / rate;
    // At 200,000 nodes per second, 100,000 nodes are due at 500,000 us; after 400,000 us the wait
    // is 100 ms.
    return due > elapsed_us + 1'000 ? (due - elapsed_us) / 1'000 : 0;
}

}  // namespace dv
