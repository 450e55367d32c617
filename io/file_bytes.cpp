/*
 * Wraps the platform's file calls, which may move fewer bytes than asked or be interrupted by a
 * signal, in loops that carry on from the bytes already done. A failure ends the loop and becomes
 * an error outcome with the system's message.
 */
#include "io/file_bytes.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "io/io_outcome.h"
#include "platform/files.h"

namespace dv {
namespace {
// Reads errno, so it has to run before another call can change it.
iostat os_fault(const char* what) { return io_fail(iostat::error, std::string(what) + ": " + std::strerror(errno)); }

// Repeats a write operation until every byte is written.
template <typename Op>
iostat write_loop(std::string_view bytes, Op op) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // If 6 of 10 bytes were taken, the next call gets the last 4 and done = 6, which write_at
        // adds to its offset and write_all ignores.
        const std::int64_t r = op(bytes.data() + done, bytes.size() - done, done);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return os_fault("write failed");
        done += static_cast<std::size_t>(r);
    }
    return iostat::ok;
}
}  // namespace

iostat size_of(int fd, platform::file_offset& size) {
    if (!platform::file_size(fd, size)) return os_fault("cannot get the file size");
    return iostat::ok;
}

iostat read_at(int fd, platform::file_offset at, char* buf, std::size_t n, std::size_t& got) {
    got = 0;
    while (got < n) {
        const std::int64_t r =
            platform::read_some_at(fd, at + static_cast<platform::file_offset>(got), buf + got, n - got);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return os_fault("read failed");
        // The end of the file is no error here; callers compare got with n.
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    return iostat::ok;
}

iostat write_at(int fd, platform::file_offset at, std::string_view bytes) {
    return write_loop(bytes, [&](const char* p, std::size_t n, std::size_t done) {
        return platform::write_some_at(fd, at + static_cast<platform::file_offset>(done), p, n);
    });
}

iostat cut_at(int fd, platform::file_offset size) {
    if (!platform::truncate_file(fd, size)) return os_fault("cannot cut the file");
    return iostat::ok;
}

iostat write_all(int fd, std::string_view bytes) {
    return write_loop(bytes, [&](const char* p, std::size_t n, std::size_t) { return platform::write_some(fd, p, n); });
}

}  // namespace dv
