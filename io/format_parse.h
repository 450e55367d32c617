#pragma once
// Parsed format templates: the descriptor tree of a template text, parsed once and kept.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "io/format_syntax.h"

namespace dv {

struct fmt_node {
    fmt_op op;
    unsigned repeat = 1;  // data descriptors and groups
    unsigned n = 0;       // width, column or number of blanks
    unsigned d = 0;       // decimals of fw.d
    std::string text;
    std::vector<fmt_node> body;
};

struct fmt_template {
    std::vector<fmt_node> top;
    std::size_t restart = 0;  // where the template starts again when items remain
    bool prompt = false;      // ends with $: the last record stays open
};

// Parses `text`; on a malformed template returns false and describes the fault in `error`.
bool parse_template(std::string_view text, fmt_template& out, std::string& error);

// The parsed form of `text`, parsed on first use and kept for the run; the caller holds the
// output lock. A malformed template is a fault of the program: it is reported on standard error
// and the process ends.
const fmt_template& template_of(std::string_view text);

}  // namespace dv
