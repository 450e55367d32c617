// The calls out of the engine core to the layer that hosts it, for the programs that run the core
// without a host (the bench, the book builder): their searches go to a fixed depth and read no
// console line. The clock stands at 0, so that what a run does never depends on how fast it runs;
// the poll never stops the search; the time limits stay as the core sets them.
#include <cstdio>
#include <cstdlib>

#include "core/hooks.h"
#include "io/write_failure.h"

namespace dv {

void engine_getline(char*, word&, word) {
    std::fprintf(stderr, "the engine core asked for a console line, which a program of the core alone has not\n");
    std::abort();
}
word engine_clock() { return 0; }
word engine_poll(word&, word&, word&) { return 0; }
void engine_time_target(word&) {}
void engine_time_limit(word&) {}
void enter_scratch_dir() {}
// Such a program opens no game file.
void engine_write_failed(std::string_view) {}

}  // namespace dv
