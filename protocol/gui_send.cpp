/*
 * Formats into a local buffer first, so output_lock covers only the closed check and the write.
 */
#include "protocol/gui_send.h"

#include <cstdarg>
#include <cstdio>
#include <string_view>

#include "platform/platform.h"

namespace dv {

void gui_send(uci_state& st, const char* format, ...) {
    char buffer[4095];
    std::va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, 4094, format, args);
    va_end(args);
    if (n < 0) return;
    // vsnprintf returns the uncut length: for n = 5000, 4,093 characters and the newline go out.
    std::size_t length = n > 4093 ? 4093 : static_cast<std::size_t>(n);
    buffer[length++] = '\n';
    std::lock_guard lock(st.output_lock);
    if (st.output_closed) return;
    platform::write_all(st.gui_fd, std::string_view(buffer, length));
}

}  // namespace dv
