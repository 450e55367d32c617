#include "lab/core_alone.h"

#include <cstdio>
#include <cstdlib>

namespace dv::lab {
namespace {

[[noreturn]] void no_console_line(char*, word&, word) {
    std::fprintf(stderr, "the engine core asked for a console line, which a program of the core alone has not\n");
    std::abort();
}

}  // namespace

// constinit has the table filled before any code runs, so initializers in other files can use it.
constinit const host_calls core_alone{
    // Such a program opens no game file.
    .io = {.engine_getline = no_console_line, .engine_write_failed = [](std::string_view) {}},
    .engine_clock = []() -> word { return 0; },
    .engine_poll = [](word&, word&, word&) -> word { return 0; },
    .engine_time_target = [](word&) {},
    .engine_time_limit = [](word&) {},
    .enter_scratch_dir = [] {},
};

}  // namespace dv::lab
