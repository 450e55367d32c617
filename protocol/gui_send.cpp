/*
 * Formats on the stack before taking output_lock, which then covers just the closed check and the
 * write, keeping replies from different threads whole.
 */
#include "protocol/gui_send.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string_view>

#include "platform/platform.h"

namespace dv {

void gui_send(uci_state& st, const char* format, ...) {
    char buffer[max_reply_length + 1];  // the reply and the formatting's NUL, whose place the newline takes
    std::va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0) return;
    // vsnprintf returns the uncut length: for 5,000 characters, length becomes 4,093 and the
    // newline takes the buffer's last byte.
    std::size_t length = std::min(static_cast<std::size_t>(n), max_reply_length);
    buffer[length++] = '\n';
    std::lock_guard lock(st.output_lock);
    if (st.output_closed) return;
    platform::write_all(st.gui_fd, std::string_view(buffer, length));
}

}  // namespace dv
