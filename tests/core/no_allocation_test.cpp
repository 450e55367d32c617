// Generation, the tests and make/unmake must not allocate: every allocation of the process is
// counted here.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/support/fen.h"
#include "tests/support/perft.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace dv {
namespace {

TEST(MoveRoutines, DoNotAllocate) {
    const long start = allocations.load();
    ::operator delete(::operator new(8));  // a direct call, which the compiler may not leave out
    ASSERT_EQ(allocations.load() - start, 1);  // the counter sees them
    testsupport::place_fen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 2);
    const long before = allocations.load();
    const std::uint64_t leaves = testsupport::perft(3);
    const long during = allocations.load() - before;
    EXPECT_EQ(leaves, 97862u);
    EXPECT_EQ(during, 0);
}

}  // namespace
}  // namespace dv
