/*
 * Writes one raw record in three steps: the unit and the record's bounds are checked, the words
 * are laid out as bytes and written at the record's offset, and the file is then brought up to the
 * record's end. Failures are returned as a status through settle.
 */
#include "tests/support/unit_access.h"

#include <string>

#include "io/file_bytes.h"
#include "io/format_fields.h"
#include "io/io_outcome.h"
#include "io/unit_table.h"

namespace dv {
namespace {

iostat write_words(const unit_file* u, word rec, const word* w, std::size_t count) {
    if (!u) return io_fail(iostat::error, "unit not open");
    if (u->access != faccess::direct || u->form != fform::unformatted)
        return io_fail(iostat::error, "raw records need a direct-access unformatted file");
    if (rec < 1) return io_fail(iostat::error, "record number below 1");
    if (static_cast<word>(count * 8) > u->recl) return io_fail(iostat::error, "record longer than the record length");
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) {
        const auto chars = word_chars(w[i]);
        bytes.append(chars.data(), chars.size());
    }
    // Records count from 1: with a record length of 800, record 3 starts at byte 1600.
    if (const iostat st = write_at(u->fd, (rec - 1) * u->recl, bytes); st != iostat::ok) return st;
    platform::file_offset size = 0;
    if (const iostat st = size_of(u->fd, size); st != iostat::ok) return st;
    // A short write to the last record would leave it incomplete, so the file is set to end at rec
    // * recl; a longer file keeps its size.
    return size < rec * u->recl ? cut_at(u->fd, rec * u->recl) : iostat::ok;
}

}  // namespace

bool unit_open(word unit) { return unit == console_in || unit == console_out || file_unit(unit) != nullptr; }

iostat write_raw(word unit, word rec, const word* w, std::size_t count, unsigned branches) {
    return settle(write_words(file_unit(unit), rec, w, count), branches, unit_label(unit));
}

}  // namespace dv
