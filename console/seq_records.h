#pragma once
// Sequential text records on disk: one line per record, each ending in '\n'.
#include <sys/types.h>

#include <string>
#include <string_view>

#include "console/format.h"

namespace dv {

// Reads the record at pos (without its '\n') and moves pos past it; end at the end of the file.
iostat read_line(int fd, off_t& pos, std::string& line);
// A sequential write ends the file: `text` becomes the file's content from pos on, and pos moves
// past it.
iostat write_tail(int fd, off_t& pos, std::string_view text);
// Moves pos back to the start of the record that ends just before it (stays at the file's start).
iostat line_before(int fd, off_t& pos);

}  // namespace dv
