#pragma once
// Runs the whole console program in a child process, as the protocol layer would: its console
// lines come from the test hooks' queue, its working directory is a scratch directory (book files
// included) that outlives each run, so a continued game can run twice in the same one, and
// everything it prints is captured.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temp_dir.h"

namespace dv::testsupport {

// What one run left behind.
struct console_transcript {
    int status = -1;  // exit code; 3 when the queued lines ran out; 128 + n when signal n ended it
    std::string out;  // everything written to descriptor 1
    std::string err;  // everything written to descriptor 2

    // `out` cut at each '\n', trailing blanks dropped (a last line left open by a prompt is kept).
    std::vector<std::string> lines() const;
};

class console_run {
public:
    using program = void (*)();

    // `entry` is the console program's entry point (dv::runmain).
    explicit console_run(program entry);
    console_run(const console_run&) = delete;
    console_run& operator=(const console_run&) = delete;

    // One run with these console lines. `setup` runs in the child before the program starts (set
    // the clock, place a file, ...). A run that takes longer than `seconds` is killed (SIGALRM).
    console_transcript run(const std::vector<std::string>& lines, const std::function<void()>& setup = {},
                           unsigned seconds = 300) const;

    const std::filesystem::path& dir() const { return dir_.path(); }
    bool exists(std::string_view name) const;
    // The whole content of a file of the scratch directory ("" when there is none).
    std::string file(std::string_view name) const;
    // Its lines (the records of a text file), trailing blanks dropped.
    std::vector<std::string> records(std::string_view name) const;

private:
    program entry_;
    plain_temp_dir dir_;
};

}  // namespace dv::testsupport
