#pragma once
// The layer hosting the engine core for the programs that run the core alone (the bench, the book
// builder): their searches go to a fixed depth and read no console line. The clock stands at 0,
// so that what a run does never depends on how fast it runs; the poll never stops the search; the
// time limits stay as the core sets them. They install no console program: the core's calls into
// it end the process.
#include "core/hooks.h"

namespace dv::lab {

extern const host_calls core_alone;

}  // namespace dv::lab
