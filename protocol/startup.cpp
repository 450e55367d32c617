#include "protocol/startup.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <utility>

#include "data/book_image.h"
#include "platform/platform.h"
#include "protocol/book_files.h"
#include "protocol/engine_send.h"
#include "protocol/gui_send.h"
#include "protocol/hooks.h"
#include "protocol/output.h"
#include "protocol/reader.h"
#include "protocol/scratch.h"
#include "protocol/shutdown.h"
#include "protocol/ucistate.h"

namespace dv {

// The console program (declared by the console program's header once it has one).
void runmain();

namespace {

constexpr std::size_t pipe_size = 65'536;
constexpr int gui_input_fd = 0;  // standard input

bool start_thread(uci_state& st, std::function<void()> body) {
    return start_layer_thread(st, platform::start_detached_thread, std::move(body));
}

}  // namespace

bool start_layer_thread(uci_state& st, const thread_starter& start, std::function<void()> body) {
    if (start(std::move(body))) return true;
    gui_send(st, "info string impossible de demarrer un thread du protocole");
    return false;
}

int uci_main() {
    uci_state& st = ucistate;
    st.start_time_us = platform::monotonic_us();
    install_host(uci_host);
    std::atexit(remove_scratch_dir);
    // Before any thread starts, so that only the signal thread takes them.
    platform::hold_end_signals();
    if (const char* path = std::getenv("DVUCI_JOURNAL")) st.journal.open(path);
    platform::ignore_broken_pipe();

    // Without a directory of its own the console program could neither open the book nor keep
    // its game files. The book is written before the end-signal thread starts, so that no
    // removal runs beside those writes and leaves a file behind.
    const scratch_filler write_book = [&st](const std::filesystem::path& dir) {
        if (write_book_files(dir, builtin_book_image())) return true;
        gui_send(st, "info string impossible d'ecrire le livre dans %s", dir.c_str());
        return false;
    };
    scratch_place place = prepare_scratch_dir(platform::temp_directories(), platform::process_id(), write_book);
    if (place.dir.empty()) {
        gui_send(st, "info string impossible de creer un repertoire de travail");
        return 1;
    }
    st.scratch_dir = std::move(place.dir);
    st.scratch_handle = std::move(place.handle);
    if (!start_thread(st, [] { end_signal_thread(); })) return 1;
    uci_host.enter_scratch_dir();

    st.pipe_fd = platform::redirect_stdout_to_pipe(pipe_size, st.gui_fd);
    if (st.pipe_fd < 0) return 1;
    if (!start_thread(st, [&st] { engine_output_thread(st); })) return 1;
    {
        // The console program's questions: the opponent's name, continue the last game, play white.
        std::lock_guard lock(st.state_lock);
        engine_send(st, "dv");
        engine_send(st, "no");
        engine_send(st, "no");
        st.game.engine_side = 1;
    }
    if (!start_thread(st, [&st] { uci_input_thread(st, gui_input_fd); })) return 1;
    runmain();
    return 0;
}

}  // namespace dv
