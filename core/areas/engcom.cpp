/*
 * Builds one initial image, which cominit copies over the calling thread's engcom.
 */
#include "core/areas/engcom.h"

#include <cstring>

namespace dv {

engcom_t make_engini() {
    engcom_t e;
    std::memset(&e, 0, sizeof e);
    e.posblk.board.fill(99);
    e.posblk.nodeint = 1500;
    e.posblk.nodechk = 1500;
    // 100 exceeds the highest row, 9, so it cannot name one.
    e.posblk.pffirst1.fill(100);
    e.posblk.pffirst2.fill(100);
    e.posblk.ply = 1;
    e.treevars.pid = 1;
    return e;
}

const engcom_t engini = make_engini();

void cominit() { engcom = engini; }

}  // namespace dv
