// The console program's routines that the engine core calls, for programs that run the core
// without the console program (the bench, the book builder, the tests of the core). Reaching one
// ends the process, since no stand-in could give the answer the core waits for: a test that
// reaches one exercises the console program and belongs with its tests.
#include <cstdio>
#include <cstdlib>

#include "core/console_calls.h"

namespace dv {
namespace {

[[noreturn]] void console_needed(const char* routine) {
    std::fprintf(stderr,
                 "the core called the console program's %s, which this program has not (a test that needs it "
                 "belongs to console_tests)\n",
                 routine);
    std::abort();
}

}  // namespace

void command(word&) { console_needed("command"); }
void stats() { console_needed("stats"); }
void dcmnd() { console_needed("dcmnd"); }

}  // namespace dv
