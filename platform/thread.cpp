#include "platform/thread.h"

#include <system_error>

namespace dv::platform {

// A thread still running when the program ends is left to the end of the process: joining a
// thread that waits for work would never return.
worker::~worker() {
    if (thread_.joinable()) thread_.detach();
}

bool worker::start(void (*body)()) {
    try {
        thread_ = std::thread(body);
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void worker::join() {
    if (thread_.joinable()) thread_.join();
}

void cpu_relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

}  // namespace dv::platform
