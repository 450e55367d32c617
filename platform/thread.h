#pragma once
// Threads that the program starts and ends itself (the search processors).
#include <thread>

namespace dv::platform {

// One joinable thread. A thread that the system cannot start is reported, not thrown.
class worker {
public:
    worker() = default;
    ~worker();
    worker(const worker&) = delete;
    worker& operator=(const worker&) = delete;

    // Starts `body`; false when the system cannot start a thread.
    bool start(void (*body)());
    // Waits until the thread has returned; nothing when none runs.
    void join();
    bool running() const { return thread_.joinable(); }

private:
    std::thread thread_;
};

// A short pause inside a spin wait.
void cpu_relax();

}  // namespace dv::platform
