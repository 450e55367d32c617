/*
 * Cuts a stream of blocks into lines: next() takes bytes up to a line feed, calls fill() once the
 * block is used up, and gathers in line_ a line that spans blocks.
 */
#include "protocol/gui_lines.h"

#include <cstring>
#include <utility>

namespace dv {

gui_line_reader::gui_line_reader(source read, std::size_t limit)
    : read_(std::move(read)), limit_(limit), block_(block) {}

bool gui_line_reader::fill() {
    // The end is final: the source is not read again after it.
    if (ended_) return false;
    std::int64_t n = read_(block_.data(), block_.size());
    if (n <= 0) {
        ended_ = true;
        return false;
    }
    at_ = 0;
    end_ = static_cast<std::size_t>(n);
    return true;
}

std::optional<std::string_view> gui_line_reader::next() {
    line_.clear();
    bool overlong = false;
    while (at_ < end_ || fill()) {
        const char* from = block_.data() + at_;
        const auto* feed = static_cast<const char*>(std::memchr(from, '\n', end_ - at_));
        std::size_t length = feed != nullptr ? static_cast<std::size_t>(feed - from) : end_ - at_;
        at_ += length;
        // With a limit of 4, pieces of 3 and 2 characters make 5, so the line is dropped and its
        // later pieces are skipped.
        if (!overlong && line_.size() + length > limit_) {
            overlong = true;
            line_.clear();
        }
        if (!overlong) line_.append(from, length);
        // at_ has reached end_, so the loop condition refills the block.
        if (feed == nullptr) continue;
        ++at_;
        if (!overlong) return line_;
        overlong = false;  // the dropped line has ended; the next one starts here
    }
    if (overlong || line_.empty()) return std::nullopt;
    return line_;
}

}  // namespace dv
