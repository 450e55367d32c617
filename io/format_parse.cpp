/*
 * Parses a format template into a tree of nodes and keeps each parsed template for later
 * statements. The text is first stripped of blanks outside quotes, then list reads descriptors one
 * after another and calls itself through group for nested parentheses. The parsing methods share
 * one position and return false on a fault, which travels up to run with the message of the first
 * failure. A template that does not parse ends the process in template_of.
 */
#include "io/format_parse.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace dv {
namespace {

// Checked after every digit, so the value cannot pass 1000009 and overflow before it is refused.
constexpr unsigned max_number = 100000;

bool is_quote(char c) { return c == '\'' || c == '"'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Recursive-descent parser over the template with its blanks outside quoted text removed
// (templates assembled from blank-padded words carry blanks anywhere, even inside numbers).
class parser {
public:
    explicit parser(std::string_view text) { strip_blanks(text); }

    bool run(fmt_template& out, std::string& error) {
        if (!whole(out)) {
            error = fault_;
            return false;
        }
        // The last top-level group wins: in (i3,2(a4),(f6.2),'x') restart becomes 2. Groups nested
        // deeper do not count.
        for (std::size_t i = 0; i < out.top.size(); ++i)
            if (out.top[i].op == fmt_op::group) out.restart = i;
        return true;
    }

private:
    std::string s_;
    std::vector<std::size_t> origin_;  // column of each kept character in the original text
    std::size_t pos_ = 0;
    std::string fault_;

    void strip_blanks(std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == ' ') continue;
            keep(c, i);
            if (!is_quote(c)) continue;
            // Copies up to and including the closing quote and leaves i on it for the outer loop
            // to step past. The other kind of quote inside is plain text.
            for (++i;; ++i) {
                if (i == text.size()) {
                    // Puts the position past the last kept character, so that fail reports the
                    // fault at the end.
                    pos_ = s_.size();
                    fail("quoted text not closed");
                    return;
                }
                keep(text[i], i);
                if (text[i] != c) continue;
                if (i + 1 == text.size() || text[i + 1] != c) break;
                ++i;
                keep(text[i], i);  // a doubled quote stands for one
            }
        }
    }
    void keep(char c, std::size_t at) {
        s_.push_back(c);
        origin_.push_back(at);
    }

    // The '\0' past the end matches no descriptor, so callers can test the next character without
    // a bounds check.
    char peek() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }
    bool eat(char c) {
        if (peek() != c) return false;
        ++pos_;
        return true;
    }
    bool fail(const char* what) {
        // Only the first fault is kept. Its column comes from origin_, so it counts the blanks
        // that were stripped.
        if (fault_.empty()) {
            const std::size_t col = pos_ < origin_.size() ? origin_[pos_] + 1 : 0;
            fault_ =
                col ? std::string(what) + " at character " + std::to_string(col) : std::string(what) + " at the end";
        }
        return false;
    }
    bool whole(fmt_template& out) {
        if (!fault_.empty()) return false;
        if (!eat('(')) return fail("a template starts with '('");
        if (!list(out.top, 0, out.prompt)) return false;
        return pos_ == s_.size() || fail("text after the closing ')'");
    }

    bool number(unsigned& v) {
        if (!is_digit(peek())) return fail("number expected");
        v = 0;
        while (is_digit(peek())) {
            v = v * 10 + static_cast<unsigned>(s_[pos_++] - '0');
            if (v > max_number) return fail("number too large");
        }
        return true;
    }
    bool positive(unsigned& v) {
        if (!number(v)) return false;
        return v > 0 || fail("number must be at least 1");
    }

    // Descriptors up to the ')' that closes the current level.
    bool list(std::vector<fmt_node>& out, int depth, bool& prompt) {
        if (peek() == ')') return fail("empty parentheses");
        for (;;) {
            if (eat(')')) return true;
            // Commas between descriptors are optional, but one that is there must be followed by
            // another descriptor or '$'. A leading comma is not eaten and fails as an unknown
            // descriptor.
            if (!out.empty() && eat(',') && peek() == ')') return fail("descriptor expected");
            if (peek() == '$') {
                ++pos_;
                // The ')' after '$' has to be the last character of the whole template; the next
                // turn of the loop eats it.
                if (depth != 0 || peek() != ')' || pos_ + 1 != s_.size()) return fail("'$' only ends a template");
                prompt = true;
                continue;
            }
            // The reference to the new node stays valid while it is filled, because nested
            // descriptors go into its body and not into this vector.
            out.emplace_back();
            if (!descriptor(out.back(), depth)) return false;
        }
    }

    bool descriptor(fmt_node& node, int depth) {
        const char c = peek();
        if (c == '\0') return fail("')' expected");
        if (is_quote(c)) return quoted(node);
        if (eat('/')) return node.op = fmt_op::slash, true;
        if (eat('t')) return node.op = fmt_op::tab, positive(node.n);
        if (eat('(')) return group(node, depth);
        if (is_digit(c)) {
            unsigned count = 0;
            if (!positive(count)) return false;
            // For x the number is the width, not a repeat count: 3x gives n = 3, while 3i5 gives
            // repeat = 3 and n = 5.
            if (eat('x')) return node.op = fmt_op::skip, node.n = count, true;
            node.repeat = count;
            if (eat('(')) return group(node, depth);
            // A count before quoted text, '/' or t is refused; putting the descriptor in a group,
            // as in 2(/), allows it.
            if (!is_data_letter(peek())) return fail("descriptor expected after a repeat count");
        }
        if (is_data_letter(peek())) return data(node);
        return fail("unknown descriptor");
    }

    static bool is_data_letter(char c) { return c == 'i' || c == 'z' || c == 'a' || c == 'f'; }

    bool data(fmt_node& node) {
        switch (s_[pos_++]) {
            case 'i': node.op = fmt_op::int_field; break;
            case 'z': node.op = fmt_op::hex_field; break;
            case 'a': node.op = fmt_op::char_field; break;
            default: node.op = fmt_op::real_field; break;
        }
        // A width is required, so a bare a or i fails. The decimals of f may be 0, as in f6.0,
        // hence number below instead of positive.
        if (!positive(node.n)) return false;
        if (node.op != fmt_op::real_field) return true;
        if (!eat('.')) return fail("'.' expected in fw.d");
        return number(node.d);
    }

    bool quoted(fmt_node& node) {
        const char q = s_[pos_++];
        node.op = fmt_op::text;
        for (;;) {
            const char c = s_[pos_++];  // the closing quote is there: strip_blanks checked it
            if (c != q) {
                node.text.push_back(c);
            } else if (peek() == q) {
                node.text.push_back(q);
                ++pos_;
            } else {
                return true;
            }
        }
    }

    bool group(fmt_node& node, int depth) {
        node.op = fmt_op::group;
        // Only there to satisfy list, which refuses '$' at any depth above 0 and so never sets it.
        bool prompt = false;
        return list(node.body, depth + 1, prompt);
    }
};

}  // namespace

bool parse_template(std::string_view text, fmt_template& out, std::string& error) {
    // Clears what an earlier parse left in out. After a failure out may hold the nodes read so
    // far.
    out = fmt_template{};
    return parser(text).run(out, error);
}

const fmt_template& template_of(std::string_view text) {
    // Node-based map: entries never move, so the references handed out stay valid.
    static std::map<std::string, fmt_template, std::less<>> cache;
    // The key is the exact text, so templates differing only in blanks are parsed and kept
    // separately.
    if (auto it = cache.find(text); it != cache.end()) return it->second;
    fmt_template parsed;
    std::string error;
    if (!parse_template(text, parsed, error)) {
        std::fprintf(stderr, "malformed format template \"%.*s\": %s\n", static_cast<int>(text.size()), text.data(),
                     error.c_str());
        std::abort();
    }
    return cache.emplace(std::string(text), std::move(parsed)).first->second;
}

}  // namespace dv
