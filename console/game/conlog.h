#pragma once
// Lines that go to the console and then, with the same template and items, to the game log.
#include "io/format.h"
#include "io/unit_numbers.h"

namespace dv {

inline void conlog(fmt_text tmpl, out_list items = {}) {
    fwrite(console_out, tmpl, items);
    fwrite(game_log, tmpl, items);
}

}  // namespace dv
