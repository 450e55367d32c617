#pragma once
// The grammar of format templates. The compiler reads every template written in the program with
// it (a malformed one fails the build); the program reads the few it builds while it runs.
#include <cstddef>
#include <string_view>

namespace dv {

enum class fmt_op : unsigned char {
    text,        // quoted text
    skip,        // nx
    tab,         // tn
    slash,       // /
    int_field,   // iw
    hex_field,   // zw
    real_field,  // fw.d
    char_field,  // aw
    group,       // n( ... )
};

// Why a template is malformed and where: `column` counts from 1 in the template's text, 0 is
// its end. `what` is null for a well-formed template.
struct template_fault {
    const char* what = nullptr;
    std::size_t column = 0;
};

namespace template_syntax {

inline constexpr unsigned max_number = 100000;

constexpr bool is_quote(char c) { return c == '\'' || c == '"'; }
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_data_letter(char c) { return c == 'i' || c == 'z' || c == 'a' || c == 'f'; }

// Recursive descent over the text, blanks outside quoted text skipped wherever they stand (a
// template assembled from blank-padded words carries them anywhere, even inside numbers). What it
// reads goes to the builder in order:
//   descriptor(op, repeat, n, d)    nx, tn, / and the data descriptors iw, zw, fw.d, aw
//   text_begin(), text_char(c)      quoted text, character by character (a doubled quote is one)
//   group_begin(repeat), group_end()
//   prompt()                        the trailing $
// It stops at the first fault.
template <typename Builder>
class reader {
public:
    constexpr reader(std::string_view text, Builder& out) : s_(text), out_(out) {}

    constexpr template_fault read() {
        whole();
        return fault_;
    }

private:
    std::string_view s_;
    Builder& out_;
    std::size_t pos_ = 0;
    template_fault fault_{};

    constexpr void skip_blanks() {
        while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
    }
    constexpr char peek() {
        skip_blanks();
        return pos_ < s_.size() ? s_[pos_] : '\0';
    }
    constexpr bool at_end() {
        skip_blanks();
        return pos_ == s_.size();
    }
    constexpr bool eat(char c) {
        if (peek() != c) return false;
        ++pos_;
        return true;
    }
    constexpr bool fail(const char* what) {
        skip_blanks();
        fault_ = {what, pos_ < s_.size() ? pos_ + 1 : 0};
        return false;
    }

    constexpr bool whole() {
        if (!eat('(')) return fail("a template starts with '('");
        if (!list(0)) return false;
        return at_end() || fail("text after the closing ')'");
    }

    constexpr bool number(unsigned& v) {
        if (!is_digit(peek())) return fail("number expected");
        v = 0;
        while (is_digit(peek())) {
            v = v * 10 + static_cast<unsigned>(s_[pos_++] - '0');
            if (v > max_number) return fail("number too large");
        }
        return true;
    }
    constexpr bool positive(unsigned& v) {
        skip_blanks();
        const std::size_t start = pos_;
        if (!number(v)) return false;
        if (v > 0) return true;
        pos_ = start;
        return fail("number must be at least 1");
    }

    // Descriptors up to the ')' that closes the current level.
    constexpr bool list(int depth) {
        if (peek() == ')') return fail("empty parentheses");
        for (bool first = true;; first = false) {
            if (eat(')')) return true;
            if (!first && eat(',') && peek() == ')') return fail("descriptor expected");
            if (eat('$')) {
                if (depth != 0 || !eat(')') || !at_end()) return fail("'$' only ends a template");
                out_.prompt();
                return true;
            }
            if (!descriptor(depth)) return false;
        }
    }

    constexpr bool descriptor(int depth) {
        const char c = peek();
        if (c == '\0') return fail("')' expected");
        if (is_quote(c)) return quoted();
        if (eat('/')) return put(fmt_op::slash);
        if (eat('t')) {
            unsigned column = 0;
            return positive(column) && put(fmt_op::tab, 1, column);
        }
        if (eat('(')) return group(1, depth);
        unsigned repeat = 1;
        if (is_digit(c)) {
            if (!positive(repeat)) return false;
            if (eat('x')) return put(fmt_op::skip, 1, repeat);
            if (eat('(')) return group(repeat, depth);
            if (!is_data_letter(peek())) return fail("descriptor expected after a repeat count");
        }
        if (is_data_letter(peek())) return data(repeat);
        return fail("unknown descriptor");
    }

    constexpr bool put(fmt_op op, unsigned repeat = 1, unsigned n = 0, unsigned d = 0) {
        out_.descriptor(op, repeat, n, d);
        return true;
    }

    constexpr bool data(unsigned repeat) {
        fmt_op op = fmt_op::real_field;
        switch (s_[pos_++]) {
            case 'i': op = fmt_op::int_field; break;
            case 'z': op = fmt_op::hex_field; break;
            case 'a': op = fmt_op::char_field; break;
            default: break;
        }
        unsigned w = 0, d = 0;
        if (!positive(w)) return false;
        if (op == fmt_op::real_field) {
            if (!eat('.')) return fail("'.' expected in fw.d");
            if (!number(d)) return false;
        }
        return put(op, repeat, w, d);
    }

    // Quoted text is taken as it stands, blanks included.
    constexpr bool quoted() {
        const char q = s_[pos_++];
        out_.text_begin();
        for (;;) {
            if (pos_ == s_.size()) return fail("quoted text not closed");
            const char c = s_[pos_++];
            if (c != q) {
                out_.text_char(c);
            } else if (pos_ < s_.size() && s_[pos_] == q) {
                out_.text_char(q);
                ++pos_;
            } else {
                return true;
            }
        }
    }

    constexpr bool group(unsigned repeat, int depth) {
        out_.group_begin(repeat);
        if (!list(depth + 1)) return false;
        out_.group_end();
        return true;
    }
};

// A builder that keeps nothing: reading with it only checks the template.
struct checker {
    constexpr void descriptor(fmt_op, unsigned, unsigned, unsigned) {}
    constexpr void text_begin() {}
    constexpr void text_char(char) {}
    constexpr void group_begin(unsigned) {}
    constexpr void group_end() {}
    constexpr void prompt() {}
};

}  // namespace template_syntax

// Reads `text` into `out` (see template_syntax::reader for what it is told).
template <typename Builder>
constexpr template_fault read_template(std::string_view text, Builder& out) {
    return template_syntax::reader<Builder>(text, out).read();
}

// The fault of a template, if any.
constexpr template_fault check_template(std::string_view text) {
    template_syntax::checker none;
    return read_template(text, none);
}

// Reports a malformed template on standard error and ends the process: a template is part of the
// program, so a malformed one is a fault of the program.
[[noreturn]] void malformed_template(std::string_view text, template_fault fault);

}  // namespace dv
