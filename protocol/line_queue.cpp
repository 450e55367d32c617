/*
 * Passes lines through a fixed ring whose read and write indices each wrap from 255 to 0.
 */
#include "protocol/line_queue.h"

#include <utility>

namespace dv {

bool line_queue::push(std::string_view line) {
    // With 256 slots, at most 255 lines can wait.
    if (full()) return false;
    engine_queue[static_cast<std::size_t>(queue_write)] = line.substr(0, max_line);
    queue_write = (queue_write + 1) % slots;
    return true;
}

std::string line_queue::pop() {
    std::string line = std::move(engine_queue[static_cast<std::size_t>(queue_read)]);
    queue_read = (queue_read + 1) % slots;
    return line;
}

}  // namespace dv
