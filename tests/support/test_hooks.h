#pragma once
// The host of the tests that run the engine in their own process (the host's calls of core/hooks.h):
// console lines are queued by the test, the clock is settable, the poll answers what the test asks
// for, the files reported as unwritable are kept.
#include <string>
#include <string_view>
#include <vector>

#include "core/areas/array.h"

namespace dv::testhooks {

// Runs the tests of the process (its main) with the test hooks installed as the host, each test
// started with reset().
int run_all_tests(int argc, char** argv);
void reset();  // as in a fresh process; every test starts so
void queue_line(std::string_view line);
std::size_t lines_waiting();
void set_clock(word centiseconds);                // engine_clock returns this value from now on
void set_line_delay(word centiseconds);           // each line taken by engine_getline moves the clock on so much
void set_poll_delay(word centiseconds);           // each engine_poll moves the clock on so much
void set_poll_answer(word answer, word n = 1);    // engine_poll returns this value from its n-th call on
                                                  // (1 only while a line is queued), 0 before and otherwise
word polls();                                     // number of engine_poll calls since reset
void set_time_override(word target, word limit);  // < 0: leave the engine's value
void set_scratch_dir(std::string dir);            // enter_scratch_dir changes to it ("" = do nothing)
std::vector<std::string> unwritable_files();      // the names engine_write_failed was given, in order
void on_clock_read(void (*action)());             // runs at every engine_clock call (nullptr = nothing)

}  // namespace dv::testhooks
