#pragma once
// Outcomes of input/output statements: what failed, and the end of the process when the statement
// names no branch for its outcome.
#include <string>
#include <string_view>

#include "io/format.h"

namespace dv {

// Exit status of a process ended by a failing statement without a branch.
inline constexpr int io_failure_status = 2;

// Notes why the statement failed (for the message if it has no branch) and returns st.
iostat io_fail(iostat st, std::string why);

// Forgets the last failure noted.
void io_reset();

// Returns st when it is good or the statement has the branch for it; otherwise reports the
// failure of `where` (e.g. "unit 3") on standard error and ends the process.
iostat settle(iostat st, unsigned branches, std::string_view where);

}  // namespace dv
