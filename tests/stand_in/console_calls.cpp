// The console program's routines that the engine core calls, for tests of the core alone: a test
// that reaches one of them exercises the console program and belongs with its tests. Reaching one
// ends the process, since no stand-in could give the answer the core waits for.
#include <cstdio>
#include <cstdlib>

#include "core/console_calls.h"

namespace dv {
namespace {

[[noreturn]] void console_needed(const char* routine) {
    std::fprintf(stderr, "the core called the console program's %s: this test belongs to console_tests\n", routine);
    std::abort();
}

}  // namespace

void command(word&) { console_needed("command"); }
void stats() { console_needed("stats"); }
void dcmnd() { console_needed("dcmnd"); }

}  // namespace dv
