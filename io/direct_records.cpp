/*
 * Finds each fixed-length record by computing its byte offset from the record number, so no
 * position is kept between calls. A read that comes back short is reported as a missing record.
 * Writing first measures the file, then puts gap records and new ones down in one write.
 */
#include "io/direct_records.h"

#include "io/file_bytes.h"
#include "io/io_outcome.h"
#include "io/word.h"

namespace dv {
namespace {

iostat bad_number(word rec) { return io_fail(iostat::error, "record number " + std::to_string(rec) + " is below 1"); }
iostat missing(word rec) { return io_fail(iostat::error, "record " + std::to_string(rec) + " does not exist"); }
iostat too_long(word rec, word recl) {
    return io_fail(iostat::error,
                   "record " + std::to_string(rec) + " is longer than the record length " + std::to_string(recl));
}

}  // namespace

iostat read_text_record(int fd, word recl, word rec, std::string& record) {
    if (rec < 1) return bad_number(rec);
    const platform::file_offset at = (rec - 1) * (recl + 1);
    record.assign(static_cast<std::size_t>(recl), ' ');
    std::size_t got = 0;
    if (const iostat st = read_at(fd, at, record.data(), record.size(), got); st != iostat::ok) return st;
    // The read stops before the newline, so a last record without one still counts as present.
    if (got < record.size()) return missing(rec);
    return iostat::ok;
}

iostat write_text_records(int fd, word recl, word rec, const std::vector<std::string>& records) {
    if (rec < 1) return bad_number(rec);
    const auto len = static_cast<std::size_t>(recl);
    platform::file_offset size = 0;
    if (const iostat st = size_of(fd, size); st != iostat::ok) return st;
    const platform::file_offset stride = recl + 1;
    // Integer division counts whole records only: with recl 4 and 12 bytes, 12 / 5 gives 2.
    const word existing = size / stride;
    std::string bytes;
    // Records not yet in the file up to rec are laid down blank, so that every record is whole.
    for (word r = existing + 1; r < rec; ++r) bytes.append(len, ' ').push_back('\n');
    // The record at which bytes begins: with 2 records present and rec 5, blanks for 3 and 4 lead,
    // so it is 3; with rec 1 it is 1.
    const word first = existing + 1 < rec ? existing + 1 : rec;
    for (std::size_t k = 0; k < records.size(); ++k) {
        const std::string& r = records[k];
        // Checked before anything is written, so one long record leaves the file unchanged.
        if (r.size() > len) return too_long(rec + static_cast<word>(k), recl);
        bytes.append(r).append(len - r.size(), ' ').push_back('\n');
    }
    return write_at(fd, (first - 1) * stride, bytes);
}

iostat read_word_record(int fd, word recl, word rec, word* w, std::size_t count) {
    if (rec < 1) return bad_number(rec);
    if (static_cast<word>(count * 8) > recl) return too_long(rec, recl);
    std::string bytes(count * 8, '\0');
    std::size_t got = 0;
    if (const iostat st = read_at(fd, (rec - 1) * recl, bytes.data(), bytes.size(), got); st != iostat::ok) return st;
    if (got < bytes.size()) return missing(rec);
    // Decoding waits for a full read, so a failure leaves w as it was.
    for (std::size_t i = 0; i < count; ++i) w[i] = wordpk(bytes.data() + 8 * i, 8);
    return iostat::ok;
}

}  // namespace dv
