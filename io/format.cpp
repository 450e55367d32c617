#include "io/format.h"

#include <string>
#include <vector>

#include "io/format_parse.h"
#include "io/format_run.h"
#include "io/io_outcome.h"
#include "io/output_lock.h"
#include "io/unit_records.h"
#include "io/unit_table.h"

namespace dv {
namespace {

constexpr std::string_view internal_label = "internal record";

// Records in order from a sequential unit, or from record rec on of a direct-access unit.
class unit_source final : public record_source {
public:
    explicit unit_source(word unit, word rec = 0) : unit_(unit), rec_(rec) {}
    iostat next(std::string& record) override {
        // A rec_ of 0 selects sequential reading. Otherwise each call moves on by one, so a
        // template spanning two records from record 7 reads 7 and 8.
        return rec_ > 0 ? unit_read_rec(unit_, rec_++, record) : unit_read(unit_, record);
    }

private:
    word unit_;
    word rec_;
};

// The one record of a text buffer; a second one is past its end.
class buffer_source final : public record_source {
public:
    explicit buffer_source(std::string_view text) : text_(text) {}
    iostat next(std::string& record) override {
        if (used_) return io_fail(iostat::end, "read past the end of the record");
        used_ = true;
        record.assign(text_);
        return iostat::ok;
    }

private:
    std::string_view text_;
    bool used_ = false;
};

// The parsed form of a statement's template. Every thread that reads or writes shares the cache
// of parsed templates: it is looked up under the output lock (already held by an output statement;
// an input statement holds it only for this).
const fmt_template& parsed(fmt_text tmpl) {
    output_guard g;
    return template_of(tmpl.text());
}

iostat build(fmt_text tmpl, out_list items, std::vector<std::string>& records, bool& open) {
    return build_records(parsed(tmpl), items, records, open);
}

}  // namespace

iostat fwrite(word unit, fmt_text tmpl, out_list items, unsigned branches) {
    output_guard g;
    std::vector<std::string> records;
    bool open = false;
    if (const iostat st = build(tmpl, items, records, open); st != iostat::ok)
        return settle(st, branches, unit_label(unit));
    return settle_write(unit, unit_write(unit, records, open), branches);
}

iostat fread(word unit, fmt_text tmpl, in_list items, unsigned branches) {
    unit_source source(unit);
    return settle(read_records(parsed(tmpl), items, source), branches, unit_label(unit));
}

iostat fwrite_rec(word unit, word rec, fmt_text tmpl, out_list items, unsigned branches) {
    output_guard g;
    std::vector<std::string> records;
    bool open = false;
    if (const iostat st = build(tmpl, items, records, open); st != iostat::ok)
        return settle(st, branches, unit_label(unit));
    return settle_write(unit, unit_write_rec(unit, rec, records), branches);
}

iostat fread_rec(word unit, word rec, fmt_text tmpl, in_list items, unsigned branches) {
    if (rec < 1) return settle(io_fail(iostat::error, "record number below 1"), branches, unit_label(unit));
    unit_source source(unit, rec);
    return settle(read_records(parsed(tmpl), items, source), branches, unit_label(unit));
}

iostat fread_buf(const char* buf, std::size_t len, fmt_text tmpl, in_list items, unsigned branches) {
    buffer_source source(std::string_view(buf, len));
    return settle(read_records(parsed(tmpl), items, source), branches, internal_label);
}

}  // namespace dv
