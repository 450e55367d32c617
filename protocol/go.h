#pragma once
// Go handling: keeps the console program's one continuous game in step with the GUI's positions,
// sending it as little as will do.
#include <string_view>

#include "protocol/ucistate.h"

namespace dv {

// Rebuilds the GUI position (gui_fen, then every GUI move in turn); false when a step fails.
bool rebuild_gui_position(const uci_state& st, uci_board& board);

// Answers a go whose limits are `limits` (the text after "go"); `ponder` for a go ponder.
// The caller holds state_lock.
void uci_go(uci_state& st, std::string_view limits, bool ponder);

// The same with the limits the last go read: a ponderhit keeps those of its go ponder.
void uci_go_with_stored_limits(uci_state& st, bool ponder);

// Sets the console program's game up afresh on `board` and lets it search there; the record of
// its game is the caller's. The caller holds state_lock.
void search_set_up(uci_state& st, const uci_board& board);

}  // namespace dv
