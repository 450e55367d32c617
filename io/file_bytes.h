#pragma once
// Byte access to an open file descriptor, with the failures turned into statement outcomes.
#include <cstddef>
#include <string_view>

#include "io/format.h"
#include "platform/files.h"

namespace dv {

iostat size_of(int fd, platform::file_offset& size);
// Reads up to n bytes at `at`; `got` < n only at the end of the file.
iostat read_at(int fd, platform::file_offset at, char* buf, std::size_t n, std::size_t& got);
iostat write_at(int fd, platform::file_offset at, std::string_view bytes);
iostat cut_at(int fd, platform::file_offset size);
// Writes all of `bytes` to a descriptor without a position (a pipe or terminal).
iostat write_all(int fd, std::string_view bytes);

}  // namespace dv
