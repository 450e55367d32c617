#include "console/commands/command.h"

#include <string>

#include "console/commands/cmdchar.h"
#include "core/areas/ctlcom.h"
#include "core/areas/shared_word.h"
#include "io/io_hooks.h"
#include "io/unit_numbers.h"
#include "io/word.h"

namespace dv {
namespace {

// The title of an "in" line: from the first non-blank column at or after `from` to the last
// non-blank column; empty when the rest of the line is blank.
std::string title_after(long from) {
    const std::string text = wordstext(cmdline.at(1), console_line);
    const std::size_t first = text.find_first_not_of(' ', static_cast<std::size_t>(from - 1));
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// Reads records of cmdunit up to the title record that carries `title`, printing it; the next
// line read is the record after it. At the end of the file the search has failed.
void find_title(std::string_view title) {
    arr<word, 1, console_line> line;
    for (;;) {
        line.fill(charword(' '));
        if (fread(cmdunit, "(80a1)", {words_in{line.at(1), console_line}}, end_branch) == iostat::end) {
            fwrite(console_out, "(1x,'couldn''t find a record with that title')");
            return;
        }
        if (wordstext(line.at(1), 5) != "title") continue;
        const std::string rest = wordstext(line.at(6), 75);
        const std::size_t start = rest.find_first_not_of(' ');
        if (start == std::string::npos) continue;
        // Columns past 80 read as blanks, and a title ends in a non-blank character.
        if (rest.compare(start, title.size(), title) != 0) continue;
        fwrite(console_out, "(1x,72a1)", {words{line.at(1), 72}});
        return;
    }
}

}  // namespace

void command(word& endflag) {
    endflag = 0;
    cmdline.fill(charword(' '));
    if (inunit == console_in) {
        char buffer[console_line];
        word status = 0;
        io_hooks.engine_getline(buffer, status, console_line);
        if (status != 0) return;
        fread_buf(buffer, sizeof buffer, "(80a1)", {words_in{cmdline.at(1), console_line}});
        return;
    }
    if (fread(inunit, "(80a1)", {words_in{cmdline.at(1), console_line}}, end_branch) == iostat::end) {
        cmdline.fill(charword(' '));
        endflag = 1;
        inunit = console_in;
    }
}

iostat reopen_cmdunit(std::string_view name, fstatus status, unsigned branches) {
    close_unit(cmdunit);
    inunit = console_in;
    return open_unit(cmdunit, name, status, faccess::sequential, fform::formatted, 0, branches);
}

std::string_view cmdfile_name() {
    std::string_view name(cmdfile.data(), cmdfile.size);
    const std::size_t last = name.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : name.substr(0, last + 1);
}

void set_cmdfile(long from, long length) {
    cmdfile.fill(' ');
    for (long k = 0; k < length && k < 30 && from + k <= console_line; ++k) cmdfile(k + 1) = cmdchar(from + k);
}

void cmd_in() {
    // The name runs from column 4 to the first blank at or after column 5, at most 30 characters.
    long end = 5;
    while (end <= 33 && cmdchar(end) != ' ') ++end;
    set_cmdfile(4, end - 4);
    if (reopen_cmdunit(cmdfile_name(), fstatus::old_file, err_branch) != iostat::ok) {
        fwrite(console_out, "(1x,'file does not exist, check name')");
        return;
    }
    inunit = cmdunit;
    const std::string title = title_after(end);
    if (!title.empty()) find_title(title);
}

void cmd_exit() { inunit = console_in; }

}  // namespace dv
