#include "core/search/processors.h"

#include <array>

#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/shared_word.h"
#include "core/areas/splitcom.h"
#include "core/search/split.h"
#include "core/search/splitlock.h"
#include "io/format.h"
#include "io/unit_numbers.h"
#include "platform/platform.h"
#include "platform/thread.h"

namespace dv {
namespace {

// The thread of processor p; element 1 stays empty (the main thread).
std::array<platform::worker, maxproc + 1> workers;

void processor_entry() {
    // The thread's engine common starts as zero, not as the start image.
    cominit();
    word arg = 0;
    control(arg);
}

word started() {
    split_guard g;
    return ntasks;
}

// Processor p has counted itself in and waits in control.
bool waiting(word p) {
    split_guard g;
    return ntasks >= p && pidbusy(p) == 0;
}

}  // namespace

void start_processors(word n) {
    // One at a time, so that the thread of processor p is workers[p].
    for (word p = started() + 1; p <= n; ++p) {
        if (!workers[p].start(processor_entry)) {
            fwrite(console_out, "(1x,'processor ',i2,' could not be started.')", {p});
            nproc = started();
            return;
        }
        while (!waiting(p)) platform::sleep_ms(1);
    }
}

void end_processors(word keep) {
    const word last = started();
    if (last <= keep) return;
    {
        split_guard g;
        for (word p = keep + 1; p <= last; ++p) post(pidstat(p), end_request);
    }
    wake_processors();
    for (word p = keep + 1; p <= last; ++p) workers[p].join();
    // The processors left read these words without the lock.
    split_guard g;
    for (word p = keep + 1; p <= last; ++p) {
        // Each left from its idle loop, where it had counted itself idle.
        post(idlecnt, idlecnt - 1);
        post(pidstat(p), 0);
        post(helpreq(p), 0);
    }
    post(ntasks, keep);
}

void end_all_processors() {
    {
        split_guard g;
        // A processor still searching must first come back to its idle loop.
        for (word p = 2; p <= ntasks; ++p)
            if (pidbusy(p) != 0) post(abortflg, 1);
    }
    end_processors(1);
}

}  // namespace dv
