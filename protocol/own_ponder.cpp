/*
 * Holds the console program's own pondering at the poll, asleep on input_ready, until
 * console_ponder changes or a console line is queued.
 */
#include "protocol/own_ponder.h"

namespace dv {

void set_own_ponder(uci_state& st, own_ponder what) {
    st.console_ponder = what;
    // Wakes the wait in own_ponder_answer, which then tests console_ponder again.
    st.input_ready.notify_all();
}

word own_ponder_answer(uci_state& st, std::unique_lock<std::mutex>& lock, bool& waited) {
    auto must_wait = [&] { return st.console_ponder == own_ponder::wait && st.engine_queue.empty(); };
    waited = must_wait();
    if (waited) st.input_ready.wait(lock, [&] { return !must_wait(); });
    if (st.console_ponder != own_ponder::think) return 2;  // a line that came instead is read afresh
    return st.engine_queue.empty() ? 0 : 1;
}

}  // namespace dv
