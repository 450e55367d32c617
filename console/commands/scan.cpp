/*
 * Turns columns of cmdline into numbers: scan() reads one column at a time and moves the caller's
 * column along, while scan_at() works on its own copy.
 */
#include "console/commands/scan.h"

#include <cstdint>

#include "console/commands/cmdchar.h"
#include "core/areas/ctlcom.h"
#include "io/format.h"
#include "io/unit_numbers.h"

namespace dv {

word scan(word& col) {
    if (col > console_line) return 0;
    // Unsigned, so that a run of digits too long for a word wraps instead of overflowing.
    std::uint64_t groups = 0;
    std::uint64_t v = 0;
    std::uint64_t s = 1;
    const auto result = [&] { return static_cast<word>(s * (60 * groups + v)); };
    for (; col <= console_line; ++col) {
        const char c = cmdchar(col);
        if (c == ' ' || c == ',') return result();
        if (c >= '0' && c <= '9') {
            v = 10 * v + static_cast<std::uint64_t>(c - '0');
        } else if (c == '+') {
            s = 1;
        } else if (c == '-') {
            // All ones is -1 modulo 2**64, so the product in result() comes out negated; the last
            // sign read wins.
            s = ~std::uint64_t{0};
        } else if (c == ':') {
            // For 1:02:03 groups goes 1, then 60 * 1 + 2 = 62, and result() adds the open group:
            // 60 * 62 + 3 = 3723.
            groups = 60 * groups + v;
            v = 0;
        } else {
            fwrite(console_out, "(1x,'illegal numeric input - (',a1,') try again')", {cmdline(col)});
            return result();
        }
    }
    return result();
}

bool value_given() { return cmdchar(3) != ' '; }

word scan_at(word col) { return scan(col); }

word log2up(word n) {
    // Counting starts at 1, so an n of 1 or less gives 1 as well; 5 gives 3.
    for (word i = 1; i <= 30; ++i) {
        if ((word{1} << i) >= n) return i;
    }
    return 31;
}

}  // namespace dv
