#include "protocol/startup.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

#include "core/hooks.h"
#include "data/book_image.h"
#include "protocol/book_files.h"
#include "protocol/engine_send.h"
#include "protocol/gui_send.h"
#include "protocol/output.h"
#include "protocol/platform.h"
#include "protocol/reader.h"
#include "protocol/scratch.h"
#include "protocol/ucistate.h"

namespace dv {

// The console program (declared by the console program's header once it has one).
void runmain();

namespace {

constexpr std::size_t pipe_size = 65'536;

// A thread that cannot be started is not reported; the process goes on without it.
template <typename... Args>
void start_thread(Args&&... args) {
    try {
        std::thread(std::forward<Args>(args)...).detach();
    } catch (const std::system_error&) {
    }
}

}  // namespace

int uci_main() {
    uci_state& st = ucistate;
    st.start_time_us = platform::monotonic_us();
    std::atexit(remove_scratch_dir);
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    if (const char* path = std::getenv("DVUCI_JOURNAL")) st.journal.open(path);
    platform::ignore_broken_pipe();

    std::filesystem::path temp = platform::temp_directory();
    remove_stale_scratch_dirs(temp);
    st.scratch_dir = make_scratch_dir(temp, platform::process_id());
    enter_scratch_dir();
    if (!write_book_files(st.scratch_dir, builtin_book_image()))
        gui_send(st, "info string impossible d'ecrire le livre dans %s", st.scratch_dir.c_str());

    st.pipe_fd = platform::redirect_stdout_to_pipe(pipe_size, st.gui_fd);
    if (st.pipe_fd < 0) return 1;
    start_thread(engine_output_thread, std::ref(st));
    {
        // The console program's questions: the opponent's name, continue the last game, play white.
        std::lock_guard lock(st.state_lock);
        engine_send(st, "dv");
        engine_send(st, "no");
        engine_send(st, "no");
        st.engine_side = 1;
    }
    start_thread(uci_input_thread, std::ref(st), stdin);
    runmain();
    return 0;
}

}  // namespace dv
