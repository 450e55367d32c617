#pragma once
// The state that the UCI layer's three threads share: the main thread (console program and
// engine, entering the layer only through the hooks), the UCI input thread and the engine-output
// thread. Nothing outside the layer touches it.
#include <array>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "protocol/board.h"
#include "protocol/journal.h"
#include "protocol/line_queue.h"
#include "protocol/options.h"

namespace dv {

// answer_held: the answer of an infinite go or a go ponder is ready, but UCI allows it only after
// the GUI's stop (or, for a go ponder, its ponderhit): the console program has played its move for
// an infinite go, or the position of the go had no answer to search.
enum class adapter { idle = 0, searching = 1, gui_pondering = 2, answer_held = 3 };

// After each of its moves, while it thinks on the opponent's time, the console program searches its
// own predicted reply; UCI allows thinking only while a go is being answered. Such a search
//   wait:  waits, without using the processor, for the go ponder that a GUI sends right after the
//          bestmove; a console line that comes instead ends it, and is then read as a new line
//   think: goes on, for the GUI ponders (and the ponderhit's move, if it comes, is read by it)
//   end:   ends at once: the GUI has stopped its go, started a new game, switched Ponder off, sent
//          a go with nothing to search or quit
enum class own_ponder { wait, think, end };

// Where the console program is, as its output shows: waiting for a line (its prompt or its
// pondering line came last), past the move it announced, or inside the lines of a game end. A game
// end printed after its own move is the end of that move; the lines of one game end may hold the
// word checkmate twice.
enum class console_turn { waiting, own_move, game_end };

// A coordinate move (e2e4, e7e8q); empty for none.
using coord_text = std::string;

// The GUI's clock limits of the last go, in milliseconds (movestogo in moves).
struct go_clock_words {
    std::int64_t wtime = 0, btime = 0, winc = 0, binc = 0, movestogo = 0;
};

inline constexpr int max_pv_moves = 60;

// The poll's count of the search's nodes, which the speed limit and the info lines read.
struct poll_counts {
    std::int64_t last_nodes = 0;
    std::int64_t node_origin = 0;  // microseconds, 0 = unset
    std::int64_t reported_nodes = 0;
    bool pondering_visible = false;  // the console program thinks on its own, unconfirmed prediction
};

// The limits of the last go, which the time hooks read; a ponderhit keeps those of its go ponder.
struct go_limits {
    bool go_infinite = false;
    std::int64_t go_depth = 0;
    std::int64_t go_movetime = 0;  // milliseconds
    go_clock_words go_clock;
    std::int64_t go_start_us = 0;  // of the last go or ponderhit
};

// The console program's progress lines on their way to the GUI's info lines: the line still open
// for continuation lines, the last line sent and the variation it carried.
struct info_relay {
    bool info_pending = false;
    std::string pending_info;
    std::string last_info_key;
    int pv_length = 0;
    std::array<coord_text, max_pv_moves> pv_moves;
};

// The console program's game as the layer knows it: the position of the last full set-up
// (setup_fen), the moves since (history_count of them, -1 = unknown) and the position after them.
// While the game is known, engine_history holds exactly its history_count moves.
struct console_game {
    uci_board adapter_board;
    std::vector<coord_text> engine_history;
    int history_count = -1;
    int engine_side = 1;  // the colour the console program plays: 0 white, 1 black
    std::string setup_fen;
};

// The position of the GUI's last position command.
struct gui_position {
    std::string gui_fen;
    int gui_move_count = 0;  // the size of gui_moves
    std::vector<coord_text> gui_moves;
    // A position command that came while the GUI pondered (the text after "position"): it belongs
    // to the next go, while a ponderhit or stop still answers the pondered go's position.
    std::optional<std::string> held_position;
};

struct uci_state {
    // Fixed at start-up, before any thread starts; read without the lock afterwards.
    std::int64_t start_time_us = 0;
    std::filesystem::path scratch_dir;  // empty when no directory of our own could be made
    // Holds scratch_dir locked for the process's life: no other engine's start-up removes it.
    std::unique_ptr<platform::owned_directory> scratch_handle;
    journal_file journal;
    int gui_fd = 1;    // the GUI channel: the standard output the process had at start
    int pipe_fd = -1;  // read end of the pipe that receives the console program's output

    // Lock order: output_lock may be taken while state_lock is held, never the reverse.
    std::mutex state_lock;
    std::mutex output_lock;
    std::condition_variable input_ready;   // bound to state_lock; signalled for each queued line and
                                           // for each change of console_ponder
    std::condition_variable search_ended;  // bound to state_lock; signalled when a search is answered

    // Guarded by output_lock, and set with both locks held: once set, no reply reaches the GUI.
    bool output_closed = false;

    // Everything below is guarded by state_lock; the groups are the parts that change together.
    // One lock guards them all: a command's handling reads and writes several groups at once (a go
    // writes the limits, the console's game and the answer state that the poll reads together), and
    // each thread must see it whole.
    line_queue engine_queue;
    poll_counts poll;
    go_limits limits;

    // The answer of the current go.
    adapter adapter_state = adapter::idle;
    bool stop_requested = false;
    bool stop_received = false;      // the GUI's stop for the current go
    std::string held_bestmove;       // the whole reply, while answer_held
    bool held_for_ponder = false;    // the held reply answers a go ponder without infinite: a
                                     // ponderhit sends it too
    bool search_from_setup = false;  // the running search's game was set up afresh for it
    coord_text ponder_move;          // the GUI's predicted move while it ponders; empty for none
    console_turn console_at = console_turn::waiting;
    own_ponder console_ponder = own_ponder::end;

    info_relay relay;
    console_game game;
    gui_position position;
    option_values options;
};

// The process's one state. It is never destroyed: the protocol threads may still run while the
// process ends.
extern uci_state& ucistate;

}  // namespace dv
