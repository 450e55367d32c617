#pragma once
// The Vitesse speed limit: the search may count `rate` nodes per second from an origin in time.
#include <cstdint>

namespace dv {

// Rate of a Vitesse factor (n x 200,000 nodes per second); 0 means no limit.
std::int64_t speed_rate(int vitesse);
// The origin that puts `nodes` already counted exactly on schedule at time `now_us`.
std::int64_t speed_origin(std::int64_t now_us, std::int64_t nodes, std::int64_t rate);
// Whole milliseconds to wait so that `nodes` are not counted before their time, `elapsed_us`
// after the origin; 0 when the search is less than a millisecond ahead, or without a limit.
std::int64_t speed_limit_sleep_ms(std::int64_t nodes, std::int64_t rate, std::int64_t elapsed_us);

}  // namespace dv
