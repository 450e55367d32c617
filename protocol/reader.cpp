#include "protocol/reader.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/platform.h"
#include "protocol/engine_send.h"
#include "protocol/go.h"
#include "protocol/gui_lines.h"
#include "protocol/gui_send.h"
#include "protocol/options.h"
#include "protocol/own_ponder.h"
#include "protocol/shutdown.h"
#include "protocol/text.h"

namespace dv {
namespace {

using words = std::span<const std::string_view>;

constexpr std::size_t max_fen = 99;
constexpr std::size_t max_gui_move = 5;

void send_identification(uci_state& st) {
    gui_send(st, "id name Dorn Vimbo R-VW Marrowfen QX UCI");
    gui_send(st, "id author the Dorn Vimbo developers");
    for (const uci_option& option : option_table()) gui_send(st, "%s", option_line(option).c_str());
    gui_send(st, "uciok");
}

// The option's name runs from "name" to "value", its value from there to the end of the line.
void set_option(uci_state& st, words args) {
    auto name_at = std::find(args.begin(), args.end(), "name");
    if (name_at == args.end()) return;
    auto value_at = std::find(name_at + 1, args.end(), "value");
    if (value_at == args.end() || value_at + 1 == args.end()) return;  // each option needs a value
    std::string name = join_words({name_at + 1, value_at});
    std::string value = join_words({value_at + 1, args.end()});
    std::lock_guard lock(st.state_lock);
    if (const uci_option* option = find_option(name)) option->set(st, value);
}

// `rest` is the text after the word "position". The caller holds state_lock.
void read_position(gui_position& gui, std::string_view rest) {
    const std::vector<std::string_view> all = split_words(rest);
    auto at = all.begin();
    if (at != all.end() && *at == "startpos") {
        gui.gui_fen = start_fen;
        ++at;
    } else if (at != all.end() && *at == "fen") {
        auto fen_end = std::find(at + 1, all.end(), "moves");
        gui.gui_fen = join_words({at + 1, fen_end}).substr(0, max_fen);
        uci_board board;
        if (board_from_fen(board, gui.gui_fen)) gui.gui_fen = board_to_fen(board);
        at = fen_end;
    }
    auto moves_at = std::find(at, all.end(), "moves");
    if (moves_at != all.end()) ++moves_at;
    gui.gui_moves.assign(moves_at, all.end());
    for (coord_text& move : gui.gui_moves) move.resize(std::min(move.size(), max_gui_move));
    gui.gui_move_count = static_cast<int>(gui.gui_moves.size());
}

void send_held_answer(uci_state& st) {
    gui_send(st, "%s", st.held_bestmove.c_str());
    st.held_bestmove.clear();
    st.adapter_state = adapter::idle;
}

// A ponderhit continues the pondered go, and a stop answers it, in the position of that go, as
// UCI has it: a position command that arrives while the GUI ponders is kept for the next go.
void store_position(uci_state& st, std::string_view rest) {
    std::lock_guard lock(st.state_lock);
    if (st.adapter_state == adapter::gui_pondering) st.position.held_position = std::string(rest);
    else read_position(st.position, rest);
}

// The GUI's pondering has ended: a position it sent meanwhile now stands.
void take_held_position(uci_state& st) {
    if (!st.position.held_position) return;
    std::string rest = std::move(*st.position.held_position);
    st.position.held_position.reset();
    read_position(st.position, rest);
}

// The pondered go becomes an ordinary search in its own position, under its own limits.
void confirm_pondered_go(uci_state& st) {
    st.limits.go_start_us = platform::monotonic_us();
    // A console program whose game ended meanwhile ignores moves: its game is set up afresh.
    if (st.ponder_move.empty() || st.game.history_count < 0) {
        st.adapter_state = adapter::idle;
        uci_go_with_stored_limits(st, false);  // the GUI's clocks rule from here on
        return;
    }
    uci_move move;
    if (!find_coord_move(st.game.adapter_board, st.ponder_move, move)) return;
    std::string text = console_move_text(st.game.adapter_board, move);
    board_make_move(st.game.adapter_board, move);
    st.game.engine_history.push_back(st.ponder_move);
    ++st.game.history_count;
    st.adapter_state = adapter::searching;
    st.search_from_setup = false;
    // The pondering console program meets the line at its next poll and reads it as the opponent's move.
    engine_send(st, text);
}

void ponderhit(uci_state& st) {
    std::lock_guard lock(st.state_lock);
    if (st.adapter_state == adapter::answer_held && st.held_for_ponder) return send_held_answer(st);
    if (st.adapter_state != adapter::gui_pondering) return;
    confirm_pondered_go(st);
    if (st.adapter_state != adapter::gui_pondering) take_held_position(st);
}

// The answer to a stop while the GUI ponders, given without the console program.
std::string pondering_answer(const uci_state& st) {
    uci_move move;
    if (!st.ponder_move.empty() && find_coord_move(st.game.adapter_board, st.ponder_move, move)) {
        uci_board after = st.game.adapter_board;
        board_make_move(after, move);
        return st.relay.pv_length > 0 ? st.relay.pv_moves[0] : first_legal_move(after);
    }
    uci_board gui;
    return rebuild_gui_position(st, gui) ? first_legal_move(gui) : "0000";
}

// Ends the current go: a search is asked to stop (the engine-output thread sends its bestmove), a
// held answer is sent, the GUI's pondering is answered without the console program. Any other
// thinking of the console program ends too; a search that answers a go ends through the stop
// request, after it has read the move of a ponderhit that confirmed it.
void stop_go(uci_state& st) {
    if (st.adapter_state != adapter::searching) set_own_ponder(st, own_ponder::end);
    switch (st.adapter_state) {
        case adapter::searching:
            st.stop_requested = true;
            st.stop_received = true;
            break;
        case adapter::answer_held: send_held_answer(st); break;
        case adapter::gui_pondering: {
            std::string answer = pondering_answer(st);
            st.adapter_state = adapter::idle;
            st.ponder_move.clear();
            gui_send(st, "bestmove %s", answer.c_str());
            st.relay.pv_length = 0;
            take_held_position(st);
            break;
        }
        case adapter::idle: break;
    }
}

void stop(uci_state& st) {
    std::lock_guard lock(st.state_lock);
    stop_go(st);
}

// Only a console program that has stopped answering keeps a stopped search running this long.
constexpr auto stop_answer_wait = std::chrono::seconds(5);

// A go that arrives while an earlier go is unanswered first stops that go, whose bestmove is sent,
// and only then starts its own search: every go gets one bestmove, for its own position, and the
// console program's game stays the one the layer records. Should the console program not answer
// the stop, the layer answers for it and forgets the game, so that this go sets it up afresh.
void answer_earlier_go(uci_state& st, std::unique_lock<std::mutex>& lock) {
    if (st.adapter_state == adapter::searching) {
        stop_go(st);
        if (!st.search_ended.wait_for(lock, stop_answer_wait, [&] { return st.adapter_state != adapter::searching; })) {
            std::string answer = first_legal_move(st.game.adapter_board);
            st.adapter_state = adapter::idle;
            st.game.history_count = -1;
            gui_send(st, "bestmove %s", answer.c_str());
        }
    }
    stop_go(st);
}

void start_go(uci_state& st, words args) {
    std::unique_lock lock(st.state_lock);
    answer_earlier_go(st, lock);
    uci_go(st, join_words(args), std::find(args.begin(), args.end(), "ponder") != args.end());
}

}  // namespace

// A command is the line's first word, and a command of one word is the whole line.
void handle_gui_line(uci_state& st, std::string_view line) {
    line = trim_end(line, "\n\r ");
    st.journal.write("<ui", line);
    const auto [command, rest] = first_word(line);
    const bool alone = first_word(rest).first.empty();
    if (command == "uci" && alone) {
        send_identification(st);
    } else if (command == "isready" && alone) {
        gui_send(st, "readyok");
    } else if (command == "setoption") {
        set_option(st, split_words(rest));
    } else if (command == "ucinewgame" && alone) {
        std::lock_guard lock(st.state_lock);
        st.game.history_count = -1;
        set_own_ponder(st, own_ponder::end);
    } else if (command == "position") {
        store_position(st, rest);
    } else if (command == "go") {
        start_go(st, split_words(rest));
    } else if (command == "ponderhit" && alone) {
        ponderhit(st);
    } else if (command == "stop" && alone) {
        stop(st);
    } else if (command == "quit" && alone) {
        uci_quit(st);
    }
}

void uci_input_thread(uci_state& st, int input_fd) {
    gui_line_reader lines([input_fd](char* buffer, std::size_t n) { return platform::read_some(input_fd, buffer, n); });
    while (std::optional<std::string_view> line = lines.next()) handle_gui_line(st, *line);
    uci_quit(st);
}

}  // namespace dv
