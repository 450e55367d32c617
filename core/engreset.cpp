/*
 * Resets the engine by calling one routine after another in a fixed sequence; it holds no state
 * itself, and ctlreset puts the control block back to its initial image.
 */
#include "core/engreset.h"

#include "core/book.h"
#include "core/ctlcom.h"
#include "core/driver.h"
#include "core/engcom.h"
#include "core/evalcom.h"
#include "core/gamcom.h"
#include "core/htable.h"
#include "core/iterate.h"
#include "core/namcom.h"
#include "core/packer.h"
#include "core/select.h"
#include "core/splitcom.h"
#include "core/timecheck.h"

namespace dv {

void engreset() {
    cominit();
    ctlreset();
    gamreset();
    evalreset();
    namreset();
    splitreset();
    clockreset();
    htreset();
    selreset();
    iterreset();
    bookreset();
    drivereset();
    packreset();
}

}  // namespace dv
