#pragma once
// Runs console commands directly in a test: fresh areas, a scratch directory with the game log
// open on unit 3, the line put into cmdline, the console output captured.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/areas/array.h"
#include "tests/support/temp_dir.h"

namespace dv::testsupport {

// cmdline := text, blank-filled to 80 columns.
void set_cmdline(std::string_view text);
// cmdline as text, trailing blanks dropped.
std::string cmdline_text();

// Text with the trailing blanks of every line dropped.
std::string trimmed(const std::string& text);

// The records of a text file of the current directory, trailing blanks kept.
std::vector<std::string> file_records(const std::string& name);
void write_file(const std::string& name, std::string_view text);

class console_command : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts `line` into cmdline, runs `routine` and returns what it printed on the console.
    std::string run(std::string_view line, void (*routine)());
    // Puts `line` into cmdline and gives it to the command interpreter with the busy flag given;
    // returns the command result, the console output in *out.
    word interpret(std::string_view line, word busy = 0, std::string* out = nullptr);
    // The records of the game log, trailing blanks dropped.
    std::vector<std::string> log() const;

    temp_dir dir_;
};

}  // namespace dv::testsupport
