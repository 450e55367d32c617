#pragma once
// The console program's input: a ring of console lines, taken oldest first.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace dv {

class line_queue {
public:
    static constexpr int slots = 256;
    static constexpr std::size_t max_line = 159;  // longer lines are cut

    bool empty() const { return queue_read == queue_write; }
    // One slot always stays free, so that a full ring is not taken for an empty one.
    bool full() const { return (queue_write + 1) % slots == queue_read; }
    // Queues a line; false, and nothing queued, when the ring is full.
    bool push(std::string_view line);
    // Takes the oldest line; the queue must not be empty.
    std::string pop();

private:
    std::array<std::string, slots> engine_queue;
    int queue_read = 0;
    int queue_write = 0;
};

}  // namespace dv
