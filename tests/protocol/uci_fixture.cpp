/*
 * Connects a UCI state to a pipe and a journal file, so a test can feed it lines from either side
 * and collect what it sends. Replies are read back from the pipe, console lines are popped from
 * the engine queue, and both are used up by reading.
 */
#include "tests/protocol/uci_fixture.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "protocol/output.h"
#include "protocol/reader.h"

namespace dv::test {

// The widths add up to the fixed columns: 17 blanks, depth to 20, marker to 22, two blanks, time
// to 29, score to 38, two blanks, moves from 41.
std::string progress_line(int depth, const char* marker, double score, const char* moves) {
    char line[200];
    std::snprintf(line, sizeof line, "%17s%3d%-2.2s  %5s%9.3f  %s", "", depth, marker, " 0:01", score, moves);
    return line;
}

uci_fixture::uci_fixture() {
    int ends[2];
    // Non-blocking, so that reading an empty pipe in gui_lines returns -1 and ends its loop
    // instead of hanging the test.
    if (pipe2(ends, O_NONBLOCK) != 0) throw std::runtime_error("pipe failed");
    gui_read_ = ends[0];
    st.gui_fd = ends[1];
    st.journal.open(journal_path());
}

uci_fixture::~uci_fixture() {
    close(gui_read_);
    close(st.gui_fd);
}

std::vector<std::string> uci_fixture::gui_lines() {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(gui_read_, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    std::vector<std::string> lines;
    // Text after the last newline is dropped, not kept for the next call.
    for (std::size_t at = 0, nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1)
        lines.push_back(text.substr(at, nl - at));
    return lines;
}

std::vector<std::string> uci_fixture::console_lines() {
    std::vector<std::string> lines;
    while (!st.engine_queue.empty()) lines.push_back(st.engine_queue.pop());
    return lines;
}

void uci_fixture::gui(std::string_view line) { handle_gui_line(st, line); }

void uci_fixture::engine(std::string_view line) { handle_engine_line(st, line); }

std::vector<std::string> uci_fixture::go(std::string_view position, std::string_view go_line) {
    // No console program runs here to answer the stop that a go makes of an earlier search.
    if (st.adapter_state == adapter::searching) st.adapter_state = adapter::idle;
    gui(position);
    gui(go_line);
    return console_lines();
}

}  // namespace dv::test
