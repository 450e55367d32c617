#include <gtest/gtest.h>

#include "protocol/speed_limit.h"

namespace dv {
namespace {

TEST(SpeedLimit, Rates) {
    EXPECT_EQ(speed_rate(1), 200'000);
    EXPECT_EQ(speed_rate(10), 2'000'000);
    EXPECT_EQ(speed_rate(0), 0);
}

TEST(SpeedLimit, OriginPutsCountedNodesOnSchedule) {
    EXPECT_EQ(speed_origin(10'000'000, 100'000, 200'000), 9'500'000);
    EXPECT_EQ(speed_origin(10'000'000, 100'000, 0), 10'000'000);
}

TEST(SpeedLimit, SleepsUntilTheNodesAreDue) {
    struct {
        std::int64_t nodes, rate, elapsed_us, ms;
    } cases[] = {
        {200'000, 200'000, 500'000, 500},  // x1: 200,000 nodes after half a second
        {200'000, 1'000'000, 500'000, 0},  // x5: behind schedule
        {200'000, 0, 500'000, 0},          // maxi
        {200'200, 200'000, 1'000'000, 0},  // a millisecond ahead: no sleep
        {200'201, 200'000, 999'000, 2},    // whole milliseconds, truncated
    };
    for (auto c : cases) EXPECT_EQ(speed_limit_sleep_ms(c.nodes, c.rate, c.elapsed_us), c.ms) << c.nodes;
}

}  // namespace
}  // namespace dv
