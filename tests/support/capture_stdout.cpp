/*
 * Points descriptor 1 at a temporary file for the object's lifetime, reads that file back on
 * request and restores the old descriptor at the end.
 */
#include "tests/support/capture_stdout.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace dv::testsupport {
namespace {
[[noreturn]] void give_up(const char* what) {
    std::perror(what);
    std::abort();
}
}  // namespace

capture_stdout::capture_stdout() {
    // A file rather than a pipe: a large capture cannot block the writer.
    char name[] = "/tmp/dv_stdout_XXXXXX";
    file_ = mkstemp(name);
    if (file_ < 0) give_up("capture_stdout: mkstemp");
    // The open descriptor keeps the nameless file alive until it is closed.
    unlink(name);
    // Text buffered earlier would otherwise land in the capture.
    std::fflush(stdout);
    saved_ = dup(STDOUT_FILENO);
    if (saved_ < 0 || dup2(file_, STDOUT_FILENO) < 0) give_up("capture_stdout: dup");
}

capture_stdout::~capture_stdout() {
    std::fflush(stdout);
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
    close(file_);
}

std::string capture_stdout::text() const {
    std::fflush(stdout);
    std::string all;
    char buf[4096];
    for (off_t at = 0;;) {
        // Descriptor 1 shares its offset with file_; pread leaves it alone, so later output still
        // appends.
        const ssize_t n = pread(file_, buf, sizeof buf, at);
        if (n <= 0) break;
        all.append(buf, static_cast<std::size_t>(n));
        at += n;
    }
    return all;
}

}  // namespace dv::testsupport
