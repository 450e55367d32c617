// Runs every registered benchmark, or those named on the command line.
#include <cstdio>
#include <string>

#include "bench/bench.h"
#include "lab/core_alone.h"

namespace dv::bench {
std::vector<entry>& registry() {
    // A function-local static is built on the first call, so an entry added during the static
    // initialisation of another file finds the vector ready.
    static std::vector<entry> all;
    return all;
}
}  // namespace dv::bench

int main(int argc, char** argv) {
    dv::install_host(dv::lab::core_alone);
    int ran = 0;
    for (const auto& b : dv::bench::registry()) {
        // Without arguments argc is 1 and everything runs; otherwise the name must match an
        // argument exactly.
        bool wanted = argc < 2;
        for (int i = 1; i < argc; ++i) wanted = wanted || b.name == argv[i];
        if (!wanted) continue;
        std::printf("== %s\n", b.name.c_str());
        // Flushed so that the heading is visible while a long benchmark is still running.
        std::fflush(stdout);
        b.run();
        ++ran;
    }
    if (ran == 0) {
        std::fprintf(stderr, "no benchmark matched\n");
        return 1;
    }
    return 0;
}
