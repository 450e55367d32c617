#include "tests/support/buffer_write.h"

#include <algorithm>
#include <string>
#include <vector>

#include "io/format_parse.h"
#include "io/format_run.h"
#include "io/io_outcome.h"

namespace dv {

iostat fwrite_buf(char* buf, std::size_t len, std::string_view tmpl, out_list items, unsigned branches) {
    std::vector<std::string> records;
    bool open = false;
    iostat st = build_records(template_of(tmpl), items, records, open);
    if (st == iostat::ok && records.size() > 1) st = io_fail(iostat::error, "more than one record for a buffer");
    if (st == iostat::ok && records[0].size() > len) st = io_fail(iostat::error, "record longer than the buffer");
    if (st == iostat::ok) std::fill(std::copy(records[0].begin(), records[0].end(), buf), buf + len, ' ');
    return settle(st, branches, "internal record");
}

}  // namespace dv
