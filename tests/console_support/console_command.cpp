/*
 * Runs console commands in a test process and hands back what they printed or logged. The fixture
 * prepares the shared areas, empty hash tables and a log unit; each run then puts its text into
 * cmdline, starts the capture and calls the routine, so the captured text begins with that
 * routine's output. The log is read back from disk by file name, apart from the unit that writes
 * it.
 */
#include "tests/console_support/console_command.h"

#include <fstream>
#include <sstream>

#include "console/commands/options.h"
#include "console/game/main_program.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/namcom.h"
#include "core/areas/splitcom.h"
#include "core/board/keys.h"
#include "core/tables/htable.h"
#include "io/unit_numbers.h"
#include "io/units.h"
#include "io/word.h"
#include "tests/support/capture_stdout.h"
#include "tests/support/test_hooks.h"

namespace dv::testsupport {

void set_cmdline(std::string_view text) { textwords(text, cmdline.at(1), console_line); }

std::string cmdline_text() {
    std::string s = wordstext(cmdline.at(1), console_line);
    // For an all-blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
    // string is erased.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

std::string trimmed(const std::string& text) {
    std::string out;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t nl = text.find('\n', from);
        const bool ended = nl != std::string::npos;
        // Without a final newline the line runs to the end of the text; from then becomes size +
        // 1, which ends the loop, and no newline is added.
        if (!ended) nl = text.size();
        std::string line = text.substr(from, nl - from);
        line.erase(line.find_last_not_of(' ') + 1);
        out += line;
        if (ended) out += '\n';
        from = nl + 1;
    }
    return out;
}

std::vector<std::string> file_records(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::vector<std::string> records;
    for (std::string line; std::getline(in, line);) records.push_back(line);
    return records;
}

void write_file(const std::string& name, std::string_view text) { std::ofstream(name, std::ios::binary) << text; }

void console_command::SetUp() {
    initareas();
    testhooks::reset();
    initkey();
    // The default geometry that the start-up sets, with empty tables.
    ASSERT_TRUE(htgeom(htdefault, pdefault, kdefault));
    htclear();
    ASSERT_EQ(open_unit(game_log, "log"), iostat::ok);
}

void console_command::TearDown() { reset_units(); }

std::string console_command::run(std::string_view line, void (*routine)()) {
    set_cmdline(line);
    capture_stdout out;
    routine();
    return out.text();
}

word console_command::interpret(std::string_view line, word busy, std::string* out) {
    set_cmdline(line);
    capture_stdout capture;
    // Preset so that the result of an earlier command cannot be returned; -1 comes back when
    // options leaves retflag alone.
    retflag = -1;
    options(busy);
    if (out) *out = capture.text();
    return retflag;
}

std::vector<std::string> console_command::log() const {
    std::vector<std::string> records = file_records("log");
    for (std::string& r : records) r.erase(r.find_last_not_of(' ') + 1);
    return records;
}

}  // namespace dv::testsupport
