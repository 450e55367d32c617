#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/commands/processor_commands.h"
#include "core/areas/gamcom.h"
#include "core/areas/splitcom.h"
#include "core/search/processors.h"
#include "lab/bench_positions.h"
#include "lab/fen.h"
#include "lab/search_root.h"
#include "tests/console_support/console_command.h"
#include "tests/support/lines.h"

namespace dv {
namespace {

// The number in columns [from, from + width) of a line (columns from 0), which must hold nothing
// else but blanks.
double field(const std::string& line, std::size_t from, std::size_t width) {
    const std::string f = line.substr(from, width);
    std::size_t used = 0;
    const double v = std::stod(f, &used);
    EXPECT_EQ(f.find_first_not_of(' ', used), std::string::npos) << "'" << f << "' in '" << line << "'";
    return v;
}

// The counts after "label=" in a line, i7 each.
long count_after(const std::string& line, const std::string& label) {
    const std::size_t at = line.find(label + "=");
    EXPECT_NE(at, std::string::npos) << line;
    return static_cast<long>(field(line, at + label.size() + 1, 7));
}

class Statistics : public testsupport::console_command {
protected:
    void TearDown() override {
        end_all_processors();
        console_command::TearDown();
    }
};

TEST_F(Statistics, ColumnsAfterAParallelSearch) {
    const auto& p = lab::bench_positions[0];
    lab::place_fen(p.fen, lab::fen_colour(p.fen));
    lab::fresh_search();
    ASSERT_TRUE(lab::rootlist());
    constexpr word n = 4;
    run("mp=" + std::to_string(n), cmd_mp);
    lab::search_depth(4);
    const std::vector<std::string> l = testsupport::lines_of(testsupport::trimmed(run("dmp", cmd_dm)));
    ASSERT_GE(l.size(), 1u + n + 3 + 5);
    // One row per processor: its number, idle seconds (f7.2), nodes (i10), a bar of dashes
    // whose length is its share of the most nodes.
    long total = 0, most = 0;
    for (word i = 1; i <= n; ++i) {
        const std::string& row = l[static_cast<std::size_t>(i)];
        EXPECT_EQ(field(row, 1, 2), i);
        EXPECT_GE(field(row, 3, 10), 0.0);
        const long nodes = static_cast<long>(field(row, 13, 10));
        EXPECT_EQ(nodes, pidnodes(i));
        total += nodes;
        most = std::max(most, nodes);
        EXPECT_EQ(row.substr(23, 3), "   ");
        EXPECT_EQ(row.find_first_not_of('-', 26), std::string::npos) << row;
    }
    EXPECT_EQ(total, nodestot);  // every processor's nodes are in the move's total
    for (word i = 1; i <= n; ++i) {
        const std::size_t length = l[static_cast<std::size_t>(i)].size();
        if (pidnodes(i) == most) {
            EXPECT_EQ(length, 26u + 50u);
        }
    }
    const std::string& counts = l[n + 2];
    const long done = count_after(counts, "splits done");
    EXPECT_GE(count_after(counts, "splits attempted"), done);
    EXPECT_GE(done, 1);
    EXPECT_GE(count_after(l[n + 3], "processors assigned"), done);
    // The per-ply rows add up to the counts: splits by ply, seven to a line from column 29.
    long by_ply = 0;
    const std::string& splits = l[n + 4];
    ASSERT_EQ(splits.substr(0, 29), " parallel splits by ply     :");
    for (std::size_t c = 29; c < splits.size(); c += 7) by_ply += static_cast<long>(field(splits, c, 7));
    std::size_t next = n + 5;
    while (next < l.size() && l[next].substr(0, 29) == std::string(29, ' ')) {
        for (std::size_t c = 29; c < l[next].size(); c += 7) by_ply += static_cast<long>(field(l[next], c, 7));
        ++next;
    }
    EXPECT_EQ(by_ply, done);
}

}  // namespace
}  // namespace dv
