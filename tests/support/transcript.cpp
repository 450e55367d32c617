/*
 * Searches transcripts by line prefix and formats expected history records. The searches match the
 * start of a line exactly, leading blanks included.
 */
#include "tests/support/transcript.h"

#include <algorithm>
#include <cstdio>

namespace dv::testsupport {

std::size_t find_line(const lines_t& lines, std::string_view prefix, std::size_t from) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].starts_with(prefix)) return i;
    // Also the result when from is past the end, so compare with size() before indexing.
    return lines.size();
}

std::size_t count_lines(const lines_t& lines, std::string_view prefix) {
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(prefix); }));
}

std::string move_record(std::string_view text, word secs, word mine, word theirs, word left) {
    char numbers[32];
    // Four fields of six take 24 characters and the null one more, within the 32 of the buffer.
    std::snprintf(numbers, sizeof numbers, "%6lld%6lld%6lld%6lld", static_cast<long long>(secs),
                  static_cast<long long>(mine), static_cast<long long>(theirs), static_cast<long long>(left));
    std::string r(text);
    // Pads or cuts to 30 characters, so that seconds of 5 always land in column 36.
    r.resize(30, ' ');
    r += numbers;
    r.erase(r.find_last_not_of(' ') + 1);
    return r;
}

// The extern declaration in the header gives this const external linkage.
const lines_t startup_lines = {" running on a dorn rvw",
                               "",
                               " Dorn Vimbo version 49h",
                               " what is your name?",
                               " are you continuing your last game?",
                               " should I play white?"};

}  // namespace dv::testsupport
