/*
 * Feeds gui_line_reader from a string in memory to check how it cuts the input into lines and
 * drops those that are too long. served_input supplies the bytes, and its step sets how finely the
 * text is broken up, so the same text can be tried with line ends falling anywhere in a read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "protocol/gui_lines.h"

namespace dv {
namespace {

using lines = std::vector<std::string>;

// The input served at most `step` bytes a read, counting the reads.
struct served_input {
    std::string text;
    std::size_t step = gui_line_reader::block;
    std::size_t at = 0;
    int reads = 0;

    // The returned function points back to this object, which must stay in place and outlive the
    // reader.
    gui_line_reader::source source() {
        return [this](char* buffer, std::size_t n) -> std::int64_t {
            ++reads;
            // Once the text is used up this is 0, which tells the reader that the input has ended.
            std::size_t k = std::min({n, step, text.size() - at});
            std::memcpy(buffer, text.data() + at, k);
            at += k;
            return static_cast<std::int64_t>(k);
        };
    }
};

lines read_all(served_input& input, std::size_t limit = gui_line_reader::max_line) {
    gui_line_reader reader(input.source(), limit);
    lines out;
    while (auto line = reader.next()) out.emplace_back(*line);
    return out;
}

TEST(GuiLines, LinesEndAtLineFeedsHoweverTheInputArrives) {
    for (std::size_t step : {std::size_t{1}, std::size_t{2}, std::size_t{5}, gui_line_reader::block}) {
        served_input input{"uci\nisready\r\n\n  go depth 2\nquit", step};
        gui_line_reader reader(input.source());
        lines read;
        while (auto line = reader.next()) read.emplace_back(*line);
        // A carriage return stays in the line, an empty line counts as a line, and the last one
        // needs no line feed.
        EXPECT_EQ(read, (lines{"uci", "isready\r", "", "  go depth 2", "quit"})) << step;
        EXPECT_FALSE(reader.next()) << "the end stays the end";
    }
}

// No part of a line longer than the limit is read as a line: neither its start nor its tail.
TEST(GuiLines, AnOverlongLineIsDroppedWhole) {
    // With the limit of 16 used below, a line of 17 bytes is already too long. The first two cases
    // put a command right after the seventeenth byte, where a reader that dropped only the start
    // would run it.
    struct {
        std::string text;
        lines expected;
    } cases[] = {
        {std::string(17, 'x') + "quit\nisready\n", {"isready"}},
        {"debug " + std::string(11, 'y') + "go infinite\nstop\n", {"stop"}},
        {std::string(16, 'x') + "\nisready", {std::string(16, 'x'), "isready"}},  // at the limit
        {std::string(17, 'x') + "\n" + std::string(40, 'y') + "\nuci\n", {"uci"}},
        {"isready\n" + std::string(30, 'x'), {"isready"}},  // an overlong unfinished last line
    };
    for (const auto& c : cases) {
        for (std::size_t step : {std::size_t{1}, std::size_t{7}, gui_line_reader::block}) {
            served_input input{c.text, step};
            EXPECT_EQ(read_all(input, 16), c.expected) << c.text << " in reads of " << step;
        }
    }
}

TEST(GuiLines, TheTailOfALineBeyondTheReadersLimitNeverRuns) {
    served_input input{std::string(gui_line_reader::max_line, 'x') + "quit\n" + "isready\n"};
    EXPECT_EQ(read_all(input), lines{"isready"});
    // Four bytes fewer make the line exactly as long as the limit, and it is kept.
    served_input at_the_limit{std::string(gui_line_reader::max_line - 4, 'x') + "quit\n"};
    lines read = read_all(at_the_limit);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_TRUE(read[0].ends_with("xquit"));
}

TEST(GuiLines, TheInputIsReadInBlocks) {
    served_input input{std::string(100'000, 'x') + "\nisready\n"};
    EXPECT_EQ(read_all(input).back(), "isready");
    // The 3 leaves room for a last partial block and the read that finds the end; reading byte by
    // byte would take over 100,000 calls.
    EXPECT_LE(input.reads, static_cast<int>(100'000 / gui_line_reader::block) + 3);
}

}  // namespace
}  // namespace dv
