/*
 * Queues the line before notifying, so that a woken reader finds it in the ring.
 */
#include "protocol/engine_send.h"

namespace dv {

void engine_send(uci_state& st, std::string_view line) {
    if (!st.engine_queue.push(line)) {
        st.journal.write("!dv", line);
        return;
    }
    st.journal.write(">dv", line);
    st.input_ready.notify_all();
}

}  // namespace dv
