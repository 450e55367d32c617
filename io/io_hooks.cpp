/*
 * Defines the table of host calls, initialised before any dynamic initialiser runs with defaults
 * that name the call and abort.
 */
#include "io/io_hooks.h"

#include <cstdio>
#include <cstdlib>

namespace dv {

constinit io_calls io_hooks{
    .engine_getline = [](char*, word&, word) { hook_missing("engine_getline"); },
    .engine_write_failed = [](std::string_view) { hook_missing("engine_write_failed"); },
};

void hook_missing(const char* call) {
    std::fprintf(stderr, "%s was called, but no layer installed it\n", call);
    std::abort();
}

}  // namespace dv
