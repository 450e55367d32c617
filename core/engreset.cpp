#include "core/engreset.h"

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/namcom.h"
#include "core/areas/splitcom.h"
#include "core/board/packer.h"
#include "core/game/book.h"
#include "core/game/driver.h"
#include "core/search/iterate.h"
#include "core/search/processors.h"
#include "core/search/select.h"
#include "core/tables/htable.h"
#include "core/time/cptime.h"

namespace dv {

void engreset() {
    // The start has one processor: the others must not run on the areas being reset.
    end_all_processors();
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
