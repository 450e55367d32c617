#pragma once
// Lines that go to the console and then, with the same template and items, to the game log.
#include "io/format.h"

namespace dv {

inline constexpr word console_unit = 6;
inline constexpr word game_log = 3;

inline void conlog(fmt_text tmpl, out_list items = {}) {
    fwrite(console_unit, tmpl, items);
    fwrite(game_log, tmpl, items);
}

}  // namespace dv
