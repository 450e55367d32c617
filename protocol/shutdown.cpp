/*
 * Ends the process on the GUI's quit or on an end signal; both paths take the scratch directory
 * away before they call exit_now.
 */
#include "protocol/shutdown.h"

#include <mutex>

#include "platform/platform.h"
#include "protocol/engine_send.h"
#include "protocol/own_ponder.h"
#include "protocol/scratch.h"

namespace dv {

void begin_quit(uci_state& st) {
    std::lock_guard lock(st.state_lock);
    {
        // Taken inside state_lock, never the other way round, or two threads could deadlock.
        std::lock_guard output(st.output_lock);
        st.output_closed = true;
    }
    st.stop_requested = true;
    if (st.adapter_state == adapter::gui_pondering) st.adapter_state = adapter::idle;
    set_own_ponder(st, own_ponder::end);
    engine_send(st, "end");  // the console program lists the game and ends the process
}

void uci_quit(uci_state& st) {
    begin_quit(st);
    platform::sleep_ms(2'000);
    remove_scratch_dir();
    platform::exit_now(0);
}

void end_signal_thread() {
    const int signal = platform::wait_end_signal();
    remove_scratch_dir();
    // SIGTERM, number 15, gives status 143.
    platform::exit_now(128 + signal);
}

}  // namespace dv
