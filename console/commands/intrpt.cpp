/*
 * Prints a notice, then posts -1 to intflg through the shared-word call.
 */
#include "console/commands/intrpt.h"

#include "core/areas/ctlcom.h"
#include "core/areas/shared_word.h"
#include "io/format.h"
#include "io/unit_numbers.h"

namespace dv {

void intrpt() {
    fwrite(console_out, "(1x,\"signal fired\")");
    post(intflg, -1);
}

}  // namespace dv
