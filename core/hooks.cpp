/*
 * Holds the hooks table, whose entries outside io start as stubs that pass their name to
 * hook_missing; constinit puts them in place before any dynamic initializer can run. Each install
 * function then overwrites its own half.
 */
#include "core/hooks.h"

namespace dv {

// The file units' part stays empty here: they, and every other caller, find it in io_hooks.
constinit engine_hooks hooks{
    .host = {
        .io = {},
        .engine_clock = []() -> word { hook_missing("engine_clock"); },
        .engine_poll = [](word&, word&, word&) -> word { hook_missing("engine_poll"); },
        .engine_time_target = [](word&) { hook_missing("engine_time_target"); },
        .engine_time_limit = [](word&) { hook_missing("engine_time_limit"); },
        .enter_scratch_dir = [] { hook_missing("enter_scratch_dir"); },
    },
    .console = {
        .command = [](word&) { hook_missing("the console program's command"); },
        .stats = [] { hook_missing("the console program's stats"); },
        .dcmnd = [] { hook_missing("the console program's dcmnd"); },
    },
};

void install_host(const host_calls& calls) {
    // The struct is copied whole, so no host stub survives: every member of calls has to be set.
    hooks.host = calls;
    io_hooks = calls.io;
}

void install_console(const console_calls& calls) { hooks.console = calls; }

}  // namespace dv
