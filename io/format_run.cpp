/*
 * Moves the items of one formatted statement to or from records by walking its parsed template. A
 * template_walk drives an editor through a shared set of calls: record_builder turns items into
 * columns of text, record_reader cuts fields out of records and stores them in the items. Both
 * keep their position in column_cursor and their current item in item_cursor. Output adds its last
 * record in finish, while input must fetch a first record before the walk starts. A failing status
 * ends the walk and goes back to the caller.
 */
#include "io/format_run.h"

#include <algorithm>
#include <cstddef>

#include "io/format_fields.h"
#include "io/io_outcome.h"
#include "io/word.h"

namespace dv {
namespace {

// Walks the items of a statement; a stretch of character words gives one item per word.
template <typename Item>
class item_cursor {
public:
    // Empty stretches are passed over here and after each step, so more() is false when nothing
    // but empty stretches is left.
    item_cursor(const Item* begin, const Item* end) : it_(begin), end_(end) { skip_empty(); }
    bool more() const { return it_ != end_; }
    const Item& item() const { return *it_; }
    std::size_t word_index() const { return sub_; }
    std::size_t used() const { return used_; }
    void next() {
        // A stretch of 2 words followed by an integer gives word_index 0, then 1; then skip_empty
        // moves to the integer with the index back at 0, and used() is 2.
        if (it_->kind == Item::wordarr) ++sub_;
        else ++it_;
        ++used_;
        skip_empty();
    }

private:
    const Item* it_;
    const Item* end_;
    std::size_t sub_ = 0;
    std::size_t used_ = 0;

    void skip_empty() {
        while (it_ != end_ && it_->kind == Item::wordarr && sub_ >= it_->len) {
            ++it_;
            sub_ = 0;
        }
    }
};

iostat mismatch(const fmt_node& n, const char* item_kind) {
    const char* field = n.op == fmt_op::int_field    ? "an i"
                        : n.op == fmt_op::hex_field  ? "a z"
                        : n.op == fmt_op::real_field ? "an f"
                                                     : "an a";
    return io_fail(iostat::error, std::string(field) + " descriptor met " + item_kind);
}

// Runs a statement through its template. The editor does the columns and fields; this does the
// groups and repeat counts, the stop at the first data descriptor once the items are used up, and
// the restart from the last top-level group when items remain at the end of the template.
template <typename Editor>
class template_walk {
public:
    template_walk(const fmt_template& t, Editor& ed) : t_(t), ed_(ed) {}

    // Sets reached_end when the statement ended at the end of the template (not at a descriptor).
    iostat run(bool& reached_end) {
        std::size_t from = 0;
        for (;;) {
            // A pass that takes no item while items remain would repeat forever, so the count at
            // its start is kept and compared below.
            const std::size_t used = ed_.items_used();
            stopped_ = false;
            if (const iostat st = walk(t_.top, from); st != iostat::ok) return st;
            // With i4,i4 two items run to the end of the template, while one item stops at the
            // second i4 and leaves reached_end false. A failure does not set reached_end at all,
            // so the caller initialises it.
            if (stopped_ || !ed_.more_items()) {
                reached_end = !stopped_;
                return iostat::ok;
            }
            if (ed_.items_used() == used)
                return io_fail(iostat::error, "items left over that the template has no descriptor for");
            // The restart needs a fresh record: output closes the current one, input reads the
            // next, which may meet the end of the source.
            if (const iostat st = ed_.new_record(); st != iostat::ok) return st;
            from = t_.restart;
        }
    }

private:
    const fmt_template& t_;
    Editor& ed_;
    bool stopped_ = false;

    iostat walk(const std::vector<fmt_node>& nodes, std::size_t from) {
        for (std::size_t i = from; i < nodes.size(); ++i) {
            // A stop comes with status ok, so the flag is tested at each level of groups to unwind
            // them all.
            if (const iostat st = one(nodes[i]); st != iostat::ok || stopped_) return st;
        }
        return iostat::ok;
    }

    iostat one(const fmt_node& n) {
        switch (n.op) {
            case fmt_op::text: return ed_.text(n.text);
            case fmt_op::skip: return ed_.skip(n.n);
            case fmt_op::tab: return ed_.tab(n.n);
            case fmt_op::slash: return ed_.new_record();
            case fmt_op::group:
                for (unsigned r = 0; r < n.repeat; ++r) {
                    if (const iostat st = walk(n.body, 0); st != iostat::ok || stopped_) return st;
                }
                return iostat::ok;
            default:
                for (unsigned r = 0; r < n.repeat; ++r) {
                    // The test comes only at a data descriptor, so text and blanks ahead of it
                    // still take effect: 3(i4,',') with two items writes both numbers, each with
                    // its comma, and stops at the third i4.
                    if (!ed_.more_items()) {
                        stopped_ = true;
                        return iostat::ok;
                    }
                    if (const iostat st = ed_.field(n); st != iostat::ok) return st;
                }
                return iostat::ok;
        }
    }
};

// The column of the record that the next field starts at (0-based), moved by nx and tn.
class column_cursor {
public:
    iostat skip(unsigned n) {
        col_ += n;
        return iostat::ok;
    }
    iostat tab(unsigned n) {
        // Template columns count from 1, so t1 is column 0. Only the position moves; the record
        // keeps its length.
        col_ = n - 1;
        return iostat::ok;
    }

protected:
    std::size_t col_ = 0;
};

// Output: records built column by column.
class record_builder : public column_cursor {
public:
    record_builder(out_list items, std::vector<std::string>& records)
        : items_(items.begin(), items.end()), done_(records) {}

    bool more_items() const { return items_.more(); }
    std::size_t items_used() const { return items_.used(); }
    iostat text(std::string_view s) { return put(s); }

    iostat new_record() {
        done_.push_back(std::move(rec_));
        rec_.clear();
        col_ = 0;
        return iostat::ok;
    }
    // The record being built is only in rec_ until this call. It is added even when empty, so a
    // statement gives at least one record.
    void finish() { new_record(); }

    iostat field(const fmt_node& n) {
        const out_item& it = items_.item();
        const bool is_word = it.kind == out_item::integer || it.kind == out_item::wordarr;
        const word w = it.kind == out_item::wordarr ? it.w[items_.word_index()] : it.i;
        std::string f;
        switch (n.op) {
            case fmt_op::int_field:
            case fmt_op::hex_field:
                if (!is_word) return mismatch(n, it.kind == out_item::real ? "a real" : "a text");
                if (n.op == fmt_op::int_field) put_int(f, w, n.n);
                else put_hex(f, w, n.n);
                break;
            case fmt_op::real_field:
                if (it.kind != out_item::real) return mismatch(n, "an item that is no real");
                put_real(f, it.f, n.n, n.d);
                break;
            default:
                if (it.kind == out_item::real) return mismatch(n, "a real");
                if (it.kind == out_item::text) {
                    put_text(f, std::string_view(it.s, it.len), n.n);
                } else {
                    const auto chars = word_chars(w);
                    put_text(f, std::string_view(chars.data(), chars.size()), n.n);
                }
                break;
        }
        items_.next();
        return put(f);
    }

private:
    item_cursor<out_item> items_;
    std::vector<std::string>& done_;
    std::string rec_;

    // Columns passed over on the way are blanks.
    iostat put(std::string_view s) {
        // The record grows only when the text does not fit, so after a tab to the left the new
        // text overwrites the old. With 3 characters built and col_ at 5, putting 2 gives length 7
        // with blanks in columns 3 and 4.
        if (rec_.size() < col_ + s.size()) rec_.resize(col_ + s.size(), ' ');
        std::copy(s.begin(), s.end(), rec_.begin() + static_cast<std::ptrdiff_t>(col_));
        col_ += s.size();
        return iostat::ok;
    }
};

// Input: fields taken from the records of the source, extended with blanks as far as needed.
class record_reader : public column_cursor {
public:
    record_reader(in_list items, record_source& source) : items_(items.begin(), items.end()), source_(source) {}

    bool more_items() const { return items_.more(); }
    std::size_t items_used() const { return items_.used(); }
    // Quoted text in an input template passes over as many columns without comparing them.
    iostat text(std::string_view s) { return skip(static_cast<unsigned>(s.size())); }

    iostat new_record() {
        col_ = 0;
        return source_.next(rec_);
    }

    iostat field(const fmt_node& n) {
        std::string f(n.n, ' ');
        // The copy throws when it starts past the end of the record, hence the test; a short tail
        // is copied as far as it goes. Width 5 at column 8 of a 10-character record gives 2
        // characters and 3 blanks.
        if (col_ < rec_.size()) rec_.copy(f.data(), n.n, col_);
        col_ += n.n;
        const in_item& it = items_.item();
        // Stays null for real and text items: the i and z branch reports those as a mismatch, and
        // the a branch uses the pointer for words only.
        word* w = it.kind == in_item::wordarr   ? it.w + items_.word_index()
                  : it.kind == in_item::integer ? it.i
                                                : nullptr;
        switch (n.op) {
            case fmt_op::int_field:
            case fmt_op::hex_field: {
                if (!w) return mismatch(n, it.kind == in_item::real ? "a real" : "a text");
                const bool good = n.op == fmt_op::int_field ? get_int(f, *w) : get_hex(f, *w);
                if (!good) return bad_field(f);
                break;
            }
            case fmt_op::real_field:
                if (it.kind != in_item::real) return mismatch(n, "an item that is no real");
                if (!get_real(f, n.d, *it.f)) return bad_field(f);
                break;
            default:
                if (it.kind == in_item::real) return mismatch(n, "a real");
                if (it.kind == in_item::text) {
                    get_text(f, it.s, it.len);
                } else {
                    char chars[8];
                    get_text(f, chars, sizeof chars);
                    *w = wordpk(chars, 8);
                }
                break;
        }
        items_.next();
        return iostat::ok;
    }

private:
    item_cursor<in_item> items_;
    record_source& source_;
    std::string rec_;

    static iostat bad_field(const std::string& f) {
        return io_fail(iostat::error, "no number in the field \"" + f + "\"");
    }
};

}  // namespace

iostat build_records(const fmt_template& t, out_list items, std::vector<std::string>& records, bool& open) {
    records.clear();
    record_builder builder(items, records);
    bool reached_end = false;
    const iostat st = template_walk<record_builder>(t, builder).run(reached_end);
    // Runs after a failure too, so the record built up to then is in the vector as well.
    builder.finish();
    // A statement that stopped at a descriptor did not get as far as the $, so its last record is
    // closed.
    open = reached_end && t.prompt;
    return st;
}

iostat read_records(const fmt_template& t, in_list items, record_source& source) {
    record_reader reader(items, source);
    // The walk takes columns from the current record at once, so the first one is fetched here,
    // even for a statement without items.
    if (const iostat st = reader.new_record(); st != iostat::ok) return st;
    bool reached_end = false;
    return template_walk<record_reader>(t, reader).run(reached_end);
}

}  // namespace dv
