#pragma once
// Reading a console transcript or a game file by its lines: find a line, count lines, and the
// history record the console program writes for a move.
#include <string>
#include <string_view>
#include <vector>

#include "core/areas/array.h"

namespace dv::testsupport {

using lines_t = std::vector<std::string>;

// Index of the first line at or after `from` that begins with `prefix`; lines.size() when none.
std::size_t find_line(const lines_t& lines, std::string_view prefix, std::size_t from = 0);
// Number of lines that begin with `prefix`.
std::size_t count_lines(const lines_t& lines, std::string_view prefix);
// The history record of a move (trailing blanks dropped): its text in columns 1-30, the seconds
// it took, both clocks and the move at which the book was left, i6 each.
std::string move_record(std::string_view text, word secs, word mine, word theirs, word left);

// The start-up lines of the console program up to the questions (machine code 8).
extern const lines_t startup_lines;

}  // namespace dv::testsupport
