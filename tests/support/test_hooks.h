#pragma once
// Test implementation of the hooks: console lines are queued by the test, the clock is settable,
// the poll answers what the test asks for.
#include <string>
#include <string_view>

#include "core/areas/array.h"

namespace dv::testhooks {

void reset();
void queue_line(std::string_view line);
std::size_t lines_waiting();
void set_clock(word centiseconds);                // engine_clock returns this value from now on
void set_line_delay(word centiseconds);           // each line taken by engine_getline moves the clock on so much
void set_poll_answer(word answer);                // engine_poll returns this value from now on (1 only
                                                  // while a line is queued, 0 otherwise)
word polls();                                     // number of engine_poll calls since reset
void set_time_override(word target, word limit);  // < 0: leave the engine's value
void set_scratch_dir(std::string dir);            // enter_scratch_dir changes to it ("" = do nothing)
void on_clock_read(void (*action)());             // runs at every engine_clock call (nullptr = nothing)

}  // namespace dv::testhooks
