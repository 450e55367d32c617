#pragma once
// Sequential text records on disk: one line per record, each ending in '\n'.
#include <string>
#include <string_view>

#include "io/format.h"
#include "platform/files.h"

namespace dv {

// Reads the record at pos (without its '\n') and moves pos past it; end at the end of the file.
iostat read_line(int fd, platform::file_offset& pos, std::string& line);
// A sequential write ends the file: `text` becomes the file's content from pos on, and pos moves
// past it.
iostat write_tail(int fd, platform::file_offset& pos, std::string_view text);
// Moves pos back to the start of the record that ends just before it (stays at the file's start).
iostat line_before(int fd, platform::file_offset& pos);

}  // namespace dv
