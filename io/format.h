#pragma once
// Format templates: every console line and text record is laid out by a parenthesised template
// of edit descriptors ('text', nx, tn, iw, aw, fw.d, zw, /, trailing $, repeat counts, groups).
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "io/format_text.h"
#include "io/word.h"

namespace dv {

// Outcome of one statement.
enum class iostat { ok = 0, end = 1, error = 2 };

// Branches a statement names; an outcome without its branch ends the process.
enum branch : unsigned { no_branch = 0, end_branch = 1, err_branch = 2, both_branches = 3 };

// A stretch of character words (one character per word, edited as the word's 8 bytes of text):
// every word is one item.
struct words {
    const word* p;
    std::size_t n;
};
struct words_in {
    word* p;
    std::size_t n;
};

// One output item: a 64-bit integer, a 32-bit real, a text, or a stretch of character words.
// Under an a descriptor an integer is a character word (a text of length 8, e.g. a result of hms);
// under i or z a word of a stretch is an integer.
struct out_item {
    enum kind_t { integer, real, text, wordarr } kind;
    word i = 0;
    float f = 0;
    const char* s = nullptr;
    std::size_t len = 0;
    const word* w = nullptr;

    template <std::integral T>
    out_item(T v) : kind(integer), i(static_cast<word>(v)) {}
    // A field name of a per-thread area is printed as the field.
    template <typename F>
    requires requires { typename F::type; }
    out_item(const F& v) : out_item(static_cast<typename F::type&>(v)) {}
    out_item(float v) : kind(real), f(v) {}
    out_item(double v) : kind(real), f(static_cast<float>(v)) {}
    out_item(std::string_view t) : kind(text), s(t.data()), len(t.size()) {}
    out_item(const char* t) : out_item(std::string_view(t)) {}
    out_item(words a) : kind(wordarr), len(a.n), w(a.p) {}
};

// One input item: an integer, a real, a text buffer, or a stretch of character words (read the
// same way as output items: an integer under a is a character word).
struct in_item {
    enum kind_t { integer, real, text, wordarr } kind;
    word* i = nullptr;
    float* f = nullptr;
    char* s = nullptr;
    std::size_t len = 0;
    word* w = nullptr;

    in_item(word& v) : kind(integer), i(&v) {}
    template <typename F>
    requires requires { typename F::type; }
    in_item(const F& v) : in_item(static_cast<typename F::type&>(v)) {}
    in_item(float& v) : kind(real), f(&v) {}
    in_item(char* t, std::size_t n) : kind(text), s(t), len(n) {}
    in_item(words_in a) : kind(wordarr), len(a.n), w(a.p) {}
};

using out_list = std::initializer_list<out_item>;
using in_list = std::initializer_list<in_item>;

// The template of every statement is a literal of the program, checked when it is compiled, or a
// runtime_template (format_text.h).

// Formatted statements on a unit (unit_numbers.h). Sequential units read or write the next
// record(s); console output reaches descriptor 1 in one write when the statement ends.
iostat fwrite(word unit, fmt_text tmpl, out_list items = {}, unsigned branches = no_branch);
iostat fread(word unit, fmt_text tmpl, in_list items = {}, unsigned branches = no_branch);

// Formatted statements on record `rec` (1-based) of a direct-access formatted unit.
iostat fwrite_rec(word unit, word rec, fmt_text tmpl, out_list items = {}, unsigned branches = no_branch);
iostat fread_rec(word unit, word rec, fmt_text tmpl, in_list items = {}, unsigned branches = no_branch);

// Internal records: the same statement on a text buffer of `len` characters (one record).
iostat fread_buf(const char* buf, std::size_t len, fmt_text tmpl, in_list items = {}, unsigned branches = no_branch);

}  // namespace dv
