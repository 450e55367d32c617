#pragma once
// Formatted output into a text buffer (an internal record), for the tests of the format
// templates: the program itself writes internal records only through its units.
#include <cstddef>

#include "io/format.h"

namespace dv {

// One record of `len` characters, blank-filled past what the template writes.
iostat fwrite_buf(char* buf, std::size_t len, fmt_text tmpl, out_list items = {}, unsigned branches = no_branch);

}  // namespace dv
