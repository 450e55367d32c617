#pragma once
// A fresh UCI state per test: replies to the GUI are captured through a pipe, the journal goes to
// a file in a temporary directory of the test's own, and queued console lines can be taken out.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/ucistate.h"
#include "tests/support/lines.h"
#include "tests/support/temp_dir.h"

namespace dv::test {

using testsupport::file_lines;
using temp_dir = testsupport::plain_temp_dir;  // the current directory stays

// A progress line as the engine prints it: depth in columns 18-20, the two-character marker,
// the time, the score in pawns in columns 30-38 and the moves from column 41.
std::string progress_line(int depth, const char* marker, double score, const char* moves);

class uci_fixture : public ::testing::Test {
protected:
    uci_fixture();
    ~uci_fixture() override;

    // Lines the GUI received since the last call.
    std::vector<std::string> gui_lines();
    // Console lines queued since the last call, taken out of the queue.
    std::vector<std::string> console_lines();
    std::vector<std::string> journal_lines() const { return file_lines(journal_path()); }
    std::filesystem::path journal_path() const { return dir.path() / "journal"; }

    void gui(std::string_view line);     // a line from the GUI
    void engine(std::string_view line);  // a line the console program printed
    // Plays a go, an earlier search counting as answered, and returns what it queued.
    std::vector<std::string> go(std::string_view position, std::string_view go_line = "go");

    temp_dir dir;
    std::unique_ptr<uci_state> owned = std::make_unique<uci_state>();
    uci_state& st = *owned;

private:
    int gui_read_ = -1;
};

}  // namespace dv::test
