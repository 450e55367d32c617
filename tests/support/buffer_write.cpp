/*
 * Runs a template into records and copies the single one allowed into the caller's buffer, leaving
 * the buffer untouched on failure.
 */
#include "tests/support/buffer_write.h"

#include <algorithm>
#include <string>
#include <vector>

#include "io/format_parse.h"
#include "io/format_run.h"
#include "io/io_outcome.h"
#include "io/output_lock.h"

namespace dv {

iostat fwrite_buf(char* buf, std::size_t len, fmt_text tmpl, out_list items, unsigned branches) {
    output_guard g;  // the template cache is shared
    std::vector<std::string> records;
    bool open = false;
    iostat st = build_records(template_of(tmpl.text()), items, records, open);
    if (st == iostat::ok && records.size() > 1) st = io_fail(iostat::error, "more than one record for a buffer");
    // The copy below has no bound of its own.
    if (st == iostat::ok && records[0].size() > len) st = io_fail(iostat::error, "record longer than the buffer");
    // Blanks start where the copy stopped: "ABC" with len 5 ends in two blanks.
    if (st == iostat::ok) std::fill(std::copy(records[0].begin(), records[0].end(), buf), buf + len, ' ');
    return settle(st, branches, "internal record");
}

}  // namespace dv
