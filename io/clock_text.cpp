#include "io/clock_text.h"

#include <algorithm>
#include <array>

#include "io/word.h"

namespace dv {
namespace {

// The 60 two-digit texts 00 to 59.
constexpr std::array<std::array<char, 2>, 60> two_digits = [] {
    std::array<std::array<char, 2>, 60> t{};
    for (int v = 0; v < 60; ++v) t[v] = {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
    return t;
}();

// Longest time the text can show: 59:59:59.
constexpr word last_second = 60 * 3600 - 1;

}  // namespace

word hms(word t, word n) {
    // The digit table covers 0 to 59 in each field: a negative time shows as 00:00:00 and one of
    // 60 hours or more as 59:59:59.
    const word secs = std::clamp<word>(t, 0, last_second);
    const word h = secs / 3600;
    const word r = secs - 3600 * h;
    const word m = r / 60;
    const word s = r - 60 * m;
    char text[8] = {two_digits[h][0], two_digits[h][1], ':', two_digits[m][0], two_digits[m][1], ':',
                    two_digits[s][0], two_digits[s][1]};
    const word k = std::clamp<word>(n, 0, 8);
    std::copy(text + (8 - k), text + 8, text);
    if (n < 8) std::fill(text + k, text + 8, ' ');
    if (text[0] == '0') text[0] = ' ';
    return wordpk(text, 8);
}

}  // namespace dv
