#pragma once
// Replies to the GUI.
#include "protocol/ucistate.h"

namespace dv {

// Formats one reply (printf conversions; at most 4,093 characters are kept), adds a newline and
// writes it to the GUI channel under output_lock. Nothing is sent once the output is closed or
// when the formatting fails. May be called with state_lock held.
[[gnu::format(printf, 2, 3)]] void gui_send(uci_state& st, const char* format, ...);

}  // namespace dv
