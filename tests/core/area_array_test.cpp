#include <gtest/gtest.h>

#include "core/areas/array.h"
#include "core/areas/ctlcom.h"

namespace dv {
namespace {

// The first index varies fastest: walking the indices in that order must reach the elements one
// after the other from the first, whatever the bounds. The element of a(i, j, k) is counted
// here, not computed, so a wrong index sum in the accessor shows.
template <typename T, long Lo1, long Hi1, long Lo2, long Hi2, long Lo3, long Hi3>
void expect_elements_in_order(arr3<T, Lo1, Hi1, Lo2, Hi2, Lo3, Hi3>& a) {
    long expected = 0;
    for (long k = Lo3; k <= Hi3; ++k)
        for (long j = Lo2; j <= Hi2; ++j)
            for (long i = Lo1; i <= Hi1; ++i, ++expected)
                ASSERT_EQ(&a(i, j, k) - a.data(), expected) << "(" << i << ", " << j << ", " << k << ")";
    EXPECT_EQ(expected, static_cast<long>(a.size));
}

TEST(AreaArray, ThreeIndicesFirstFastest) {
    static arr3<int, -1, 2, 0, 3, 5, 6> small;
    expect_elements_in_order(small);
    expect_elements_in_order(blkmsk);  // the blocker masks, read in the attack tests' inner loop
}

}  // namespace
}  // namespace dv
