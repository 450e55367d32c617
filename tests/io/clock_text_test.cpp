#include <gtest/gtest.h>

#include <string>

#include "console/game/clocks.h"
#include "io/clock_text.h"
#include "io/format.h"
#include "io/format_fields.h"
#include "tests/support/buffer_write.h"

namespace dv {
namespace {

std::string clock_text(word t, word n) {
    const auto c = word_chars(hms(t, n));
    return std::string(c.data(), c.size());
}

TEST(ClockText, Table) {
    struct row {
        word t, n;
        const char* text;
    };
    const row rows[] = {
        {3725, 8, " 1:02:05"},
        {36000, 8, "10:00:00"},
        {150, 5, " 2:30   "},
        {5, 5, " 0:05   "},
        {0, 8, " 0:00:00"},
        {215999, 8, "59:59:59"},
        // Cut lengths: the last n characters, blanks after them, a leading zero blanked.
        {3725, 7, "1:02:05 "},
        {3725, 6, ":02:05  "},
        {3725, 4, "2:05    "},
        {3725, 3, ":05     "},
        {3725, 2, " 5      "},
        {3725, 1, "5       "},
        {3725, 0, "        "},
        {3725, -3, "        "},
        {3725, 12, " 1:02:05"},
        // Minutes of clock-face time shown as hh:mm.
        {754, 5, "12:34   "},
        // Outside the table: clamped to the nearest time it can show.
        {-5, 8, " 0:00:00"},
        {216000, 8, "59:59:59"},
        {999999999, 5, "59:59   "},
    };
    for (const row& r : rows) EXPECT_EQ(clock_text(r.t, r.n), r.text) << r.t << ", " << r.n;
}

TEST(ClockText, PrintedWithA5) {
    word t = 600, n = 5;
    char line[24];
    fwrite_buf(line, sizeof line, "(1x,'time surplus is ',a5)", {hms(t, n)});
    EXPECT_EQ(std::string(line, sizeof line), " time surplus is 10:00  ");
}

}  // namespace
}  // namespace dv
