/*
 * Keeps the reason of the latest failure in one string for the whole process: io_fail stores it,
 * and settle prints it and exits when the statement lacks the branch its status needs.
 */
#include "io/io_outcome.h"

#include <cstdio>
#include <cstdlib>

namespace dv {
namespace {
std::string last_failure;
}  // namespace

iostat io_fail(iostat st, std::string why) {
    last_failure = std::move(why);
    return st;
}

void io_reset() { last_failure.clear(); }

iostat settle(iostat st, unsigned branches, std::string_view where) {
    if (st == iostat::ok) return st;
    // A status other than ok and end needs the error branch.
    const unsigned needed = st == iostat::end ? end_branch : err_branch;
    if (branches & needed) return st;
    std::fprintf(stderr, "%.*s: %s; the statement has no %s branch\n", static_cast<int>(where.size()), where.data(),
                 last_failure.c_str(), st == iostat::end ? "end" : "error");
    std::exit(io_failure_status);
}

}  // namespace dv
