#include "io/seq_records.h"

#include <algorithm>

#include "io/file_bytes.h"
#include "io/io_outcome.h"

namespace dv {
namespace {
constexpr std::size_t chunk = 512;
}  // namespace

iostat read_line(int fd, platform::file_offset& pos, std::string& line) {
    line.clear();
    char buf[chunk];
    for (platform::file_offset at = pos;;) {
        std::size_t got = 0;
        if (const iostat st = read_at(fd, at, buf, chunk, got); st != iostat::ok) return st;
        if (got == 0) {
            if (at == pos) return io_fail(iostat::end, "end of file");
            pos = at;  // a last line without its '\n'
            return iostat::ok;
        }
        const char* nl = std::find(buf, buf + got, '\n');
        line.append(buf, static_cast<std::size_t>(nl - buf));
        if (nl != buf + got) {
            pos = at + (nl - buf) + 1;
            return iostat::ok;
        }
        at += static_cast<platform::file_offset>(got);
    }
}

iostat write_tail(int fd, platform::file_offset& pos, std::string_view text) {
    if (const iostat st = cut_at(fd, pos); st != iostat::ok) return st;
    if (const iostat st = write_at(fd, pos, text); st != iostat::ok) return st;
    pos += static_cast<platform::file_offset>(text.size());
    return iostat::ok;
}

iostat line_before(int fd, platform::file_offset& pos) {
    if (pos == 0) return iostat::ok;
    // The byte before pos ends the record to go back over (or is its last character when the
    // file's last line has no '\n'); the record starts after the '\n' before that.
    platform::file_offset end = pos - 1;
    char buf[chunk];
    while (end > 0) {
        const platform::file_offset from =
            std::max<platform::file_offset>(0, end - static_cast<platform::file_offset>(chunk));
        std::size_t got = 0;
        const auto want = static_cast<std::size_t>(end - from);
        if (const iostat st = read_at(fd, from, buf, want, got); st != iostat::ok) return st;
        for (std::size_t i = got; i-- > 0;) {
            if (buf[i] == '\n') {
                pos = from + static_cast<platform::file_offset>(i) + 1;
                return iostat::ok;
            }
        }
        end = from;
    }
    pos = 0;
    return iostat::ok;
}

}  // namespace dv
