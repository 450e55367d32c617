/*
 * Moves whole blocks of bytes through POSIX descriptors, hiding partial transfers and interrupted
 * calls from the caller. Failures come back as an iostat whose message is built from errno.
 */
#include "console/file_bytes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "console/io_outcome.h"

namespace dv {
namespace {
// Must run directly after the failed call, before another call can change errno.
iostat os_fault(const char* what) {
    return io_fail(iostat::error, std::string(what) + ": " + std::strerror(errno));
}

// Repeats a write operation until every byte is written.
template <typename Op>
iostat write_loop(std::string_view bytes, Op op) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t r = op(bytes.data() + done, bytes.size() - done, done);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return os_fault("write failed");
        // A write may take only part of the bytes; the next round goes on behind them.
        done += static_cast<std::size_t>(r);
    }
    return iostat::ok;
}
}  // namespace

iostat size_of(int fd, off_t& size) {
    struct stat st {};
    if (fstat(fd, &st) != 0) return os_fault("cannot get the file size");
    size = st.st_size;
    return iostat::ok;
}

// End of file is not an error: the result is ok with got smaller than n, so the caller has to
// compare the two.
iostat read_at(int fd, off_t at, char* buf, std::size_t n, std::size_t& got) {
    got = 0;
    while (got < n) {
        const ssize_t r = pread(fd, buf + got, n - got, at + static_cast<off_t>(got));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return os_fault("read failed");
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    return iostat::ok;
}

iostat write_at(int fd, off_t at, std::string_view bytes) {
    return write_loop(bytes, [&](const char* p, std::size_t n, std::size_t done) {
        return pwrite(fd, p, n, at + static_cast<off_t>(done));
    });
}

// A size beyond the present end lengthens the file with zero bytes.
iostat cut_at(int fd, off_t size) {
    if (ftruncate(fd, size) != 0) return os_fault("cannot cut the file");
    return iostat::ok;
}

// Writes at the descriptor's own position and moves it, unlike write_at.
iostat write_all(int fd, std::string_view bytes) {
    return write_loop(bytes, [&](const char* p, std::size_t n, std::size_t) { return write(fd, p, n); });
}

}  // namespace dv
