/*
 * Keeps the table of open files, one entry per unit number, and opens, closes, rewinds and
 * backspaces them. An entry counts as open while its fd is not negative, and file_unit is how the
 * other functions reach it. Most statements get their outcome from a helper and hand it to settle,
 * which returns it or ends the process. A record left open is finished before its unit is
 * repositioned or closed. The table takes no lock itself; output_lock is what keeps it to one
 * processor at a time.
 */
#include "io/units.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "io/direct_records.h"
#include "io/io_hooks.h"
#include "io/io_outcome.h"
#include "io/seq_records.h"
#include "io/unit_numbers.h"
#include "io/unit_table.h"
#include "platform/files.h"

namespace dv {
namespace {

// Indexed directly by unit number; entries 0, 5 and 6 stay unused because is_file_unit refuses
// them.
std::array<unit_file, 100> units;

bool is_file_unit(word unit) {
    return unit >= 1 && unit < static_cast<word>(units.size()) && unit != console_in && unit != console_out;
}

// Only trailing blanks go: "bookw   " becomes "bookw", and a name of blanks becomes empty, which
// open_file refuses.
std::string_view trimmed(std::string_view name) {
    const std::size_t last = name.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : name.substr(0, last + 1);
}

const char* status_word(fstatus s) {
    return s == fstatus::old_file ? "old" : s == fstatus::new_file ? "new" : "unknown";
}

iostat open_file(word unit, std::string_view given, fstatus status, faccess access, fform form, word recl) {
    if (!is_file_unit(unit)) return io_fail(iostat::error, "no file can be opened on this unit");
    const std::string name(trimmed(given));
    if (name.empty()) return io_fail(iostat::error, "no file name given");
    if (access == faccess::direct && recl < 1)
        return io_fail(iostat::error, "direct access needs a record length of at least 1");
    // The checks above come first, so a bad call leaves the earlier file open. Once past this line
    // the earlier file is gone, even if the new one cannot be opened. The name was copied before,
    // so it may come from the entry being cleared.
    close_unit(unit);
    const int fd = platform::open_file(name.c_str(), status != fstatus::old_file, status == fstatus::new_file);
    if (fd < 0) {
        return io_fail(iostat::error,
                       "cannot open \"" + name + "\" with status " + status_word(status) + ": " + std::strerror(errno));
    }
    // Starting from a fresh entry puts the position at 0 and all flags off, so tolerance of write
    // failures must be asked for again after each open.
    unit_file opened;
    opened.fd = fd;
    opened.access = access;
    opened.form = form;
    opened.recl = recl;
    opened.name = name;
    units[static_cast<std::size_t>(unit)] = std::move(opened);
    return iostat::ok;
}

// The open sequential file for rewind and backspace; nullptr when nothing is to be done.
iostat sequential_file(word unit, unit_file*& u) {
    // A unit without a file gives ok with a null u, so callers must test both before using it.
    u = file_unit(unit);
    if (u && u->access != faccess::sequential)
        return io_fail(iostat::error, "rewind and backspace need a sequential file");
    return u ? end_open_record(*u) : iostat::ok;
}

iostat raw_file(word unit, unit_file*& u) {
    u = file_unit(unit);
    if (!u) return io_fail(iostat::error, "unit not open");
    if (u->access != faccess::direct || u->form != fform::unformatted)
        return io_fail(iostat::error, "raw records need a direct-access unformatted file");
    return iostat::ok;
}

}  // namespace

unit_file* file_unit(word unit) {
    if (!is_file_unit(unit)) return nullptr;
    unit_file& u = units[static_cast<std::size_t>(unit)];
    return u.fd >= 0 ? &u : nullptr;
}

std::string unit_label(word unit) {
    std::string label = "unit " + std::to_string(unit);
    if (const unit_file* u = file_unit(unit)) label += " (\"" + u->name + "\")";
    return label;
}

iostat end_open_record(unit_file& u) {
    if (!u.open_record) return iostat::ok;
    // Cleared before the write, so a newline that fails is not tried again by a later statement or
    // the close.
    u.open_record = false;
    return write_tail(u.fd, u.pos, "\n");
}

iostat settle_write(word unit, iostat st, unsigned branches) {
    unit_file* u = file_unit(unit);
    // Console units have no entry, so their failures go to settle, as do those of a statement with
    // an error branch.
    if (st == iostat::ok || u == nullptr || !u->tolerant || (branches & err_branch) != 0)
        return settle(st, branches, unit_label(unit));
    // The flag stays set until the unit is closed, so a second failed write on the same file is
    // returned silently.
    if (!u->failure_told) io_hooks.engine_write_failed(u->name);
    u->failure_told = true;
    return st;
}

iostat open_unit(word unit, std::string_view name, fstatus status, faccess access, fform form, word recl,
                 unsigned branches) {
    return settle(open_file(unit, name, status, access, form, recl), branches, unit_label(unit));
}

// A unit that is not open is left alone, so closing twice does no harm.
void close_unit(word unit) {
    unit_file* u = file_unit(unit);
    if (!u) return;
    // A failure to finish an open record leaves nothing to report it to: the unit goes anyway.
    (void)end_open_record(*u);
    platform::close_file(u->fd);
    *u = unit_file{};
}

// Does nothing on a unit without a file, so it has to follow the open.
void tolerate_write_failures(word unit) {
    if (unit_file* u = file_unit(unit)) u->tolerant = true;
}

iostat rewind_unit(word unit, unsigned branches) {
    unit_file* u = nullptr;
    iostat st = sequential_file(unit, u);
    if (st == iostat::ok && u) {
        // sequential_file has already finished an open record at the old position. Done after this
        // line, that newline would be written at 0 and cut off the whole file.
        u->pos = 0;
        u->past_end = false;
        u->lost_record = false;
    }
    return settle(st, branches, unit_label(unit));
}

iostat backspace_unit(word unit, unsigned branches) {
    unit_file* u = nullptr;
    iostat st = sequential_file(unit, u);
    // With "a\nbc\n" and pos 5, line_before finds the '\n' at 1 and sets pos to 2, the start of
    // "bc". If a read had just met the end, only the flag is cleared and pos stays 5.
    if (st == iostat::ok && u) {
        // After the end of the file was met, backspacing goes back before that end only; a
        // record whose write failed is not in the file, and there is nothing to go back over.
        if (u->past_end) u->past_end = false;
        else if (u->lost_record) u->lost_record = false;
        else st = line_before(u->fd, u->pos);
    }
    return settle(st, branches, unit_label(unit));
}

iostat read_raw(word unit, word rec, word* w, std::size_t count, unsigned branches) {
    unit_file* u = nullptr;
    iostat st = raw_file(unit, u);
    if (st == iostat::ok) st = read_word_record(u->fd, u->recl, rec, w, count);
    return settle(st, branches, unit_label(unit));
}

void reset_units() {
    // Passing over 0 and the console units is harmless, since close_unit finds no file there.
    for (word unit = 0; unit < static_cast<word>(units.size()); ++unit) close_unit(unit);
}

void reset_io() {
    // Units are closed first, so that a failure noted while closing is forgotten too.
    reset_units();
    io_reset();
}

}  // namespace dv
