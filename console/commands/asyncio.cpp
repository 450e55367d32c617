/*
 * Reads console records one after another into asybuf and raises intflg for each, until asyrun is
 * no longer positive; then it ends the processors and exits the process.
 */
#include "console/commands/asyncio.h"

#include <cstdlib>
#include <string_view>

#include "core/areas/ctlcom.h"
#include "core/areas/shared_word.h"
#include "core/search/processors.h"
#include "io/format.h"
#include "io/io_hooks.h"
#include "io/unit_numbers.h"
#include "io/word.h"

namespace dv {

void asyncio() {
    // The test comes after the body, so one record is read even if asyrun is not positive at the
    // start.
    do {
        char record[128];
        word status = 0;
        io_hooks.engine_getline(record, status, sizeof record);
        char text[128];
        fread_buf(record, sizeof record, "(a128)", {in_item(text, sizeof text)});
        textwords(std::string_view(text, sizeof text), asybuf.at(1), console_line);
        // Flagged only after asybuf is filled, so that the flag does not announce a record still
        // being copied.
        post(intflg, -1);
    } while (asyrun > 0);
    end_all_processors();
    std::exit(0);
}

}  // namespace dv
