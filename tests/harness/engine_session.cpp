/*
 * Runs the engine binary as a child process with its temporary directory and journal under tmp_,
 * so that a test can examine what it leaves there. start must come before reply and scratch_dir,
 * which use the child; the journal and directory checks read only the file system.
 */
#include "tests/harness/engine_session.h"

#include <algorithm>
#include <thread>

#include "tests/support/lines.h"

namespace dv::test {

namespace fs = std::filesystem;

engine_session::engine_session(std::string binary) : binary_(std::move(binary)) {}

void engine_session::start(child_process::environment extra) {
    child_process::environment env{{"TMPDIR", tmp_.path().string()},
                                   {"DVUCI_JOURNAL", (tmp_.path() / "journal").string()}};
    env.insert(env.end(), extra.begin(), extra.end());  // set later, so they win
    child_ = std::make_unique<child_process>(binary_, env);
}

std::optional<std::string> engine_session::reply(std::string_view prefix, std::chrono::milliseconds timeout,
                                                 text_lines* seen) {
    return child_->read_until([&](const std::string& l) { return l.starts_with(prefix); }, timeout, seen);
}

// The name ends in the child's pid, so it changes with each start.
fs::path engine_session::scratch_dir() const { return tmp_.path() / ("dornvimbo_" + std::to_string(child_->pid())); }

bool engine_session::scratch_dirs_left() const {
    for (const auto& e : fs::directory_iterator(tmp_.path()))
        if (e.path().filename().string().starts_with("dornvimbo_")) return true;
    return false;
}

// Reads the default path, even if start was given another DVUCI_JOURNAL.
text_lines engine_session::journal_lines() const { return testsupport::file_lines(tmp_.path() / "journal"); }

bool engine_session::journal_has(std::string_view line) const {
    text_lines j = journal_lines();
    return std::find(j.begin(), j.end(), line) != j.end();
}

// The engine writes from its own process, so the line may come late: 1000 tries 10 ms apart allow
// about 10 s.
bool engine_session::journal_shows(std::string_view line) const {
    for (int i = 0; i < 1000; ++i) {
        if (journal_has(line)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

}  // namespace dv::test
