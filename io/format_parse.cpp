/*
 * Turns template text into a tree of nodes by letting the template reader drive a builder. A fault
 * comes back as a value, which parse_template makes into a message and template_of into an abort.
 * Well-formed results of template_of stay in one cache shared by its callers.
 */
#include "io/format_parse.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace dv {
namespace {

// Builds the descriptor tree from what the reader finds.
class tree_builder {
public:
    explicit tree_builder(fmt_template& out) : out_(out), level_{&out.top} {}

    void descriptor(fmt_op op, unsigned repeat, unsigned n, unsigned d) {
        fmt_node& node = add(op);
        node.repeat = repeat;
        node.n = n;
        node.d = d;
    }
    void text_begin() { add(fmt_op::text); }
    void text_char(char c) { level_.back()->back().text.push_back(c); }
    void group_begin(unsigned repeat) {
        fmt_node& node = add(fmt_op::group);
        node.repeat = repeat;
        // This pointer holds because the parent list gains no node until group_end; growing it
        // earlier could move the node that owns body.
        level_.push_back(&node.body);
    }
    void group_end() { level_.pop_back(); }
    void prompt() { out_.prompt = true; }

private:
    fmt_template& out_;
    std::vector<std::vector<fmt_node>*> level_;  // the lists of the open groups, innermost last

    fmt_node& add(fmt_op op) {
        fmt_node& node = level_.back()->emplace_back();
        node.op = op;
        return node;
    }
};

std::string describe(const template_fault& f) {
    return std::string(f.what) + (f.column ? " at character " + std::to_string(f.column) : " at the end");
}

template_fault parse(std::string_view text, fmt_template& out) {
    out = fmt_template{};
    tree_builder builder(out);
    const template_fault f = read_template(text, builder);
    // The last group at the outermost level wins: (i4,2(a8),/) has nodes i4, group and slash, so
    // restart is 1. Nested groups do not count, and without a group it stays 0.
    for (std::size_t i = 0; i < out.top.size(); ++i)
        if (out.top[i].op == fmt_op::group) out.restart = i;
    return f;
}

}  // namespace

bool parse_template(std::string_view text, fmt_template& out, std::string& error) {
    const template_fault f = parse(text, out);
    if (f.what) error = describe(f);
    return !f.what;
}

void malformed_template(std::string_view text, template_fault fault) {
    // The precision bounds the print, since a string_view need not end in a null.
    std::fprintf(stderr, "malformed format template \"%.*s\": %s\n", static_cast<int>(text.size()), text.data(),
                 describe(fault).c_str());
    std::abort();
}

const fmt_template& template_of(std::string_view text) {
    // Node-based map: entries never move, so the references handed out stay valid.
    static std::map<std::string, fmt_template, std::less<>> cache;
    if (auto it = cache.find(text); it != cache.end()) return it->second;
    fmt_template parsed;
    // Parsed into a local first, so a malformed template never enters the cache.
    if (const template_fault f = parse(text, parsed); f.what) malformed_template(text, f);
    return cache.emplace(std::string(text), std::move(parsed)).first->second;
}

}  // namespace dv
