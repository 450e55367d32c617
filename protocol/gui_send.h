#pragma once
// Replies to the GUI.
#include <cstddef>

#include "protocol/ucistate.h"

namespace dv {

// The longest reply the GUI is sent, its newline not counted: a longer one is cut there.
inline constexpr std::size_t max_reply_length = 4'093;

// Formats one reply (printf conversions; at most max_reply_length characters are kept), adds a
// newline and writes it to the GUI channel under output_lock. Nothing is sent once the output is
// closed or when the formatting fails. May be called with state_lock held.
[[gnu::format(printf, 2, 3)]] void gui_send(uci_state& st, const char* format, ...);

}  // namespace dv
