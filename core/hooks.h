#pragma once
// The one seam upward: the calls that io, the engine core and the console program make into the
// layers above them, as one table that those layers install at start-up. The layer hosting the
// program (the UCI layer, a test, a lab program) installs its calls, the console program its own;
// no library below resolves a call upward at link time. Until a call is installed, making it ends
// the process naming it. The table is installed before the search's other processors start, which
// only read it.
#include "io/io_hooks.h"
#include "io/word.h"

namespace dv {

// The calls answered by the layer hosting the program.
struct host_calls {
    // The file units' calls; io keeps them in io_hooks, where every caller finds them.
    io_calls io;
    // Centiseconds since the process started.
    word (*engine_clock)();
    // Made every 512 search nodes: 2 = stop now, 1 = a console line waits while pondering, 0 = go on.
    word (*engine_poll)(word& nodes, word& pondering, word& ponderhit);
    // Replace the move-time target / hard limit (centiseconds) by what the GUI's limits give.
    void (*engine_time_target)(word& t);
    void (*engine_time_limit)(word& t);
    // Makes the scratch directory the current directory.
    void (*enter_scratch_dir)();
};

// The console program's routines that the engine core calls, each declared where the console
// program defines it.
struct console_calls {
    // One line into cmdline (console/commands/command.h): the promotion piece typed.
    void (*command)(word& endflag);
    // The console line typed while the search runs (console/game/stats.h).
    void (*stats)();
    // The board diagram (console/game/display.h), for a bad hashed move when debugging.
    void (*dcmnd)();
};

struct engine_hooks {
    host_calls host;
    console_calls console;
};

// The installed calls, read by their callers; written only by the two installs below.
extern engine_hooks hooks;

// The host's calls, the file units' (into io_hooks) included.
void install_host(const host_calls& calls);
void install_console(const console_calls& calls);

}  // namespace dv
