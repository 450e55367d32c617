/*
 * Passes file work straight to POSIX calls, one call each, so a short transfer is the caller's to
 * continue. The positioned calls leave the descriptor's own offset alone.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dv::platform {

int open_file(const char* name, bool create, bool exclusive) {
    int flags = O_RDWR | O_CLOEXEC;
    if (create) flags |= O_CREAT;
    // O_EXCL has a defined meaning only together with O_CREAT, so `exclusive` without `create` is
    // ignored.
    if (create && exclusive) flags |= O_EXCL;
    return ::open(name, flags, 0666);
}

void close_file(int fd) { ::close(fd); }

bool file_size(int fd, file_offset& size) {
    struct stat st {};
    // On failure `size` keeps its old value.
    if (fstat(fd, &st) != 0) return false;
    size = st.st_size;
    return true;
}

bool truncate_file(int fd, file_offset size) { return ftruncate(fd, static_cast<off_t>(size)) == 0; }

std::int64_t read_some_at(int fd, file_offset at, char* buffer, std::size_t n) {
    return pread(fd, buffer, n, static_cast<off_t>(at));
}

std::int64_t write_some_at(int fd, file_offset at, const char* bytes, std::size_t n) {
    return pwrite(fd, bytes, n, static_cast<off_t>(at));
}

std::int64_t write_some(int fd, const char* bytes, std::size_t n) { return write(fd, bytes, n); }

}  // namespace dv::platform
