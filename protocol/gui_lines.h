#pragma once
// The GUI's lines as the UCI input thread reads them: the input in blocks, cut at line feeds. A
// line longer than the limit is dropped whole, so that no part of it is taken for a command.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dv {

class gui_line_reader {
public:
    // Reads at most n bytes into the buffer; 0 or less at the end of the input or on an error.
    using source = std::function<std::int64_t(char* buffer, std::size_t n)>;
    // Characters of a line, its line feed not counted: room for a position command of some 190,000
    // moves, ten times the longest game that the 75-move rule lets run.
    static constexpr std::size_t max_line = std::size_t{1} << 20;
    static constexpr std::size_t block = std::size_t{1} << 16;

    explicit gui_line_reader(source read, std::size_t limit = max_line);
    // The next line without its line feed, valid until the next call; nothing at the end of the
    // input. An unfinished last line counts as a line.
    std::optional<std::string_view> next();

private:
    // False at the end of the input.
    bool fill();

    source read_;
    std::size_t limit_;
    std::vector<char> block_;
    std::size_t at_ = 0, end_ = 0;  // the bytes of the block not yet taken
    bool ended_ = false;
    std::string line_;
};

}  // namespace dv
