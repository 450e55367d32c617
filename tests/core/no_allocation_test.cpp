// Generation, the tests and make/unmake must not allocate: every allocation of the process is
// counted by the test support's operator new.
#include <gtest/gtest.h>

#include <new>

#include "lab/alloccount.h"
#include "lab/fen.h"
#include "lab/perft.h"

namespace dv {
namespace {

TEST(MoveRoutines, DoNotAllocate) {
    const auto start = lab::allocations();
    ::operator delete(::operator new(8));       // a direct call, which the compiler may not leave out
    ASSERT_EQ(lab::allocations() - start, 1U);  // the counter sees them
    lab::place_fen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 2);
    const auto before = lab::allocations();
    const std::uint64_t leaves = lab::perft(3);
    const auto during = lab::allocations() - before;
    EXPECT_EQ(leaves, 97862u);
    EXPECT_EQ(during, 0U);
}

}  // namespace
}  // namespace dv
