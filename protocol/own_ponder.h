#pragma once
// The console program's search on its own predicted reply, held to the GUI's go commands.
#include <mutex>

#include "io/word.h"
#include "protocol/ucistate.h"

namespace dv {

// Sets what that search may do and wakes it where it waits. The caller holds state_lock.
void set_own_ponder(uci_state& st, own_ponder what);

// The poll's answer to that search: 0 go on, 1 a console line waits for it, 2 end it now. While it
// must wait for a go ponder the call waits too, releasing the lock, and true tells the caller so.
word own_ponder_answer(uci_state& st, std::unique_lock<std::mutex>& lock, bool& waited);

}  // namespace dv
