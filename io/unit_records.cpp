/*
 * Routes formatted reads and writes by unit number: the two console units are handled here, and
 * the rest go through the unit table to the sequential or direct record functions. Sequential
 * calls share the position and the past_end, open_record and lost_record flags in the unit's entry
 * with rewind and backspace. Direct calls work from the record number and leave those alone.
 * Outcomes are returned to the caller, not settled here.
 */
#include "io/unit_records.h"

#include "io/direct_records.h"
#include "io/file_bytes.h"
#include "io/io_hooks.h"
#include "io/io_outcome.h"
#include "io/seq_records.h"
#include "io/unit_numbers.h"
#include "io/unit_table.h"
#include "platform/files.h"

namespace dv {
namespace {

// Records "a" and "b" give "a\nb\n", or "a\nb" when the last is left open; no records give an
// empty text.
std::string lines_of(const std::vector<std::string>& records, bool open) {
    std::string text;
    for (std::size_t i = 0; i < records.size(); ++i) {
        text += records[i];
        if (i + 1 < records.size() || !open) text += '\n';
    }
    return text;
}

// u may be set even when the checks fail, so callers use it only after ok.
iostat file_for(word unit, faccess access, unit_file*& u) {
    u = file_unit(unit);
    if (!u) return io_fail(iostat::error, "unit not open");
    if (u->form != fform::formatted) return io_fail(iostat::error, "formatted statement on an unformatted file");
    if (u->access != access)
        return io_fail(iostat::error, access == faccess::direct ? "record number given for a sequential file"
                                                                : "no record number given for a direct-access file");
    return iostat::ok;
}

iostat console_read(std::string& record) {
    char line[console_line];
    word status = 0;
    io_hooks.engine_getline(line, status, console_line);
    if (status != 0) return io_fail(iostat::end, "console input ended");
    // Takes all 80 columns and looks for no terminator, so a console record has the same length
    // each time.
    record.assign(line, sizeof line);
    return iostat::ok;
}

}  // namespace

iostat unit_write(word unit, const std::vector<std::string>& records, bool open) {
    // Console output goes out in one write, so that no statement is split or held back.
    if (unit == console_out) return write_all(platform::stdout_fd, lines_of(records, open));
    if (unit == console_in) return io_fail(iostat::error, "console input cannot be written");
    unit_file* u = nullptr;
    if (const iostat st = file_for(unit, faccess::sequential, u); st != iostat::ok) return st;
    // A write makes its own end of file, so an end met by an earlier read no longer counts.
    u->past_end = false;
    // An open record is not finished first: the text goes on right behind it, so "a" left open and
    // then "b" make the one line "ab".
    const iostat st = write_tail(u->fd, u->pos, lines_of(records, open));
    // After a failed write there is no open record to finish, and lost_record tells backspace to
    // stay where it is.
    u->open_record = open && st == iostat::ok;
    u->lost_record = st != iostat::ok;
    return st;
}

iostat unit_read(word unit, std::string& record) {
    if (unit == console_in) return console_read(record);
    if (unit == console_out) return io_fail(iostat::error, "console output cannot be read");
    unit_file* u = nullptr;
    if (const iostat st = file_for(unit, faccess::sequential, u); st != iostat::ok) return st;
    // Reading after an open write first ends that line; the file then stops there, so the read
    // meets the end.
    if (const iostat st = end_open_record(*u); st != iostat::ok) return st;
    // Once the end was met, further reads report it without touching the file, until a write,
    // rewind or backspace clears the flag.
    if (u->past_end) return io_fail(iostat::end, "end of file");
    u->lost_record = false;
    const iostat st = read_line(u->fd, u->pos, record);
    u->past_end = st == iostat::end;
    return st;
}

iostat unit_write_rec(word unit, word rec, const std::vector<std::string>& records) {
    unit_file* u = nullptr;
    if (const iostat st = file_for(unit, faccess::direct, u); st != iostat::ok) return st;
    return write_text_records(u->fd, u->recl, rec, records);
}

iostat unit_read_rec(word unit, word rec, std::string& record) {
    unit_file* u = nullptr;
    if (const iostat st = file_for(unit, faccess::direct, u); st != iostat::ok) return st;
    return read_text_record(u->fd, u->recl, rec, record);
}

}  // namespace dv
