#pragma once
// The calls that the file units make up into the layer hosting the program (the UCI layer, a test,
// a lab program). io sees nothing above it: the host hands these over inside the core's table
// (core/hooks.h), and installing that table copies them here. Everything above io calls them here
// too, so that each call has one place.
#include <string_view>

#include "io/word.h"

namespace dv {

struct io_calls {
    // Waits for the next console line, the one unit 5 reads; copies at most `length` characters of
    // it into `buffer`, blank-fills the rest and sets `status` to 0.
    void (*engine_getline)(char* buffer, word& status, word length);
    // A game file that can no longer be written, told once for each such file with its name as it
    // was opened. The program goes on without the lost records.
    void (*engine_write_failed)(std::string_view file);
};

// The installed calls. Until the host installs its own, each ends the process naming itself.
extern io_calls io_hooks;

// Ends the process: `call` was made before any layer installed it.
[[noreturn]] void hook_missing(const char* call);

}  // namespace dv
