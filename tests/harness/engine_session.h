#pragma once
// The engine binary (or a stand-in) run as a GUI runs it, with its temporary directory and its
// journal inside a directory of the test's own, removed at the end.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/harness/child_process.h"
#include "tests/support/temp_dir.h"

namespace dv::test {

using text_lines = std::vector<std::string>;

class engine_session {
public:
    explicit engine_session(std::string binary);
    engine_session(const engine_session&) = delete;
    engine_session& operator=(const engine_session&) = delete;

    // Starts the program with TMPDIR and DVUCI_JOURNAL pointing into the test's directory; `extra`
    // adds variables or replaces those two.
    void start(child_process::environment extra = {});
    child_process& process() { return *child_; }
    void send(std::string_view line) { child_->send(line); }
    // The next line starting with `prefix`; every line read is added to `seen`.
    std::optional<std::string> reply(std::string_view prefix,
                                     std::chrono::milliseconds timeout = std::chrono::seconds(30),
                                     text_lines* seen = nullptr);

    const std::filesystem::path& tmp() const { return tmp_.path(); }
    std::filesystem::path scratch_dir() const;
    bool scratch_dirs_left() const;

    text_lines journal_lines() const;
    bool journal_has(std::string_view line) const;
    // Waits (boundedly) until the journal holds the line: the layer's threads write it.
    bool journal_shows(std::string_view line) const;

private:
    std::string binary_;
    testsupport::plain_temp_dir tmp_;
    std::unique_ptr<child_process> child_;  // after tmp_: the program ends before its directory goes
};

}  // namespace dv::test
