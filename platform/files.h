#pragma once
// Files on disk through their descriptors. Failures give -1 (or false) and leave errno set.
#include <cstddef>
#include <cstdint>

namespace dv::platform {

using file_offset = std::int64_t;

inline constexpr int stdout_fd = 1;

// Opens `name` for reading and writing, not inherited by child processes; `create` makes it when
// missing, `exclusive` with it fails when it exists. New files get mode 0666 less the umask.
int open_file(const char* name, bool create, bool exclusive);
void close_file(int fd);
bool file_size(int fd, file_offset& size);
bool truncate_file(int fd, file_offset size);
// One read or write of at most n bytes at `at`; the bytes moved, or -1.
std::int64_t read_some_at(int fd, file_offset at, char* buffer, std::size_t n);
std::int64_t write_some_at(int fd, file_offset at, const char* bytes, std::size_t n);
// One write of at most n bytes at the descriptor's own position (a pipe or terminal).
std::int64_t write_some(int fd, const char* bytes, std::size_t n);

}  // namespace dv::platform
