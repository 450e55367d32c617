#include "core/search/split.h"

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/splitcom.h"
#include "core/search/search.h"
#include "core/time/cptime.h"
#include "io/format.h"

namespace dv {
namespace {

constexpr word fresh_request = 20;

bool tracing() { return (dbgbits & 128) != 0; }

// The next busy started processor after p in round-robin order, or 0.
word next_busy(word p) {
    for (word i = 1; i <= ntasks; ++i) {
        const word q = (p + i - 1) % ntasks + 1;
        if (q != p && pidbusy(q) != 0) return q;
    }
    return 0;
}

// Idle: ask a busy processor for work (itself when none is busy) and wait. Only started processors
// can become idle, so the wait ends as soon as all of them are.
void idle() {
    idlecnt += 1;
    word q = next_busy(pid);
    if (q == 0) q = pid;
    helpreq(q) = fresh_request;
    if (tracing()) fwrite(6, "(1x,'control  -  pid ',i2,' sending help to pid',i3)", {pid, q});
    pidbusy(pid) = 0;
    const word start = readclock();
    while (pidblk(pid) <= 0) {
        if (helpreq(pid) != 0) {
            word to = next_busy(pid);
            if (to == 0) to = pid % ntasks + 1;
            const word request = helpreq(pid);
            helpreq(pid) = 0;
            helpreq(to) = request;
            if (tracing()) fwrite(6, "(1x,'control  -  pid ',i2,' forwarding ''help request to pid ',i2)", {pid, to});
        }
        if (pid == 1 && idlecnt >= ntasks) break;
    }
    if (usecpu == 0) idletm(pid) += readclock() - start;
    pidbusy(pid) = 1;
}

}  // namespace

void control(word arg) {
    if (arg != 1) return;
    if (nproc >= 2) helpreq(1) = fresh_request;
    pidblk.fill(0);
    pidbusy(pid) = 1;
    search();
    nodestot += nodecnt;
    hhitstot += hhits;
    khitstot += khits;
    pprobestot += pprobes;
    phitstot += phits;
    pidnodes(pid) += nodecnt;
    splitply(pid) = 0;
    pidblk(pid) = 0;
    pidstat(pid) = 0;
    idle();
    // Every processor is idle: the parent returns.
    idlecnt -= 1;
    if (tracing()) fwrite(6, "(1x,'control  -  parent returning. ',i2,'.')", {pid});
    pidblk.fill(-1);
}

void split() {
    if (nodecnt < thrash && (dbgbits & 2048) != 0 && helpreq(pid) == fresh_request) {
        fwrite(6, "(1x,'split    -  pid ',i2,' split request ''ignored -- thrashing control')", {pid});
        helpreq(pid) = 19;
        return;
    }
    thrash = nodecnt + splnodes;
    // A fresh request is honoured on the 20th call, or earlier at the horizon.
    if (ply < plylim && helpreq(pid) >= 2) {
        helpreq(pid) -= 1;
        return;
    }
    // With one processor no processor is idle while it searches: the request is withdrawn.
    const word start = readclock();
    if (usecpu == 0) {
        const word spent = readclock() - start;
        spltime += spent;
        tottime += spent;
    }
    helpreq(pid) = 0;
}

}  // namespace dv
