#include "protocol/go.h"

#include <algorithm>

#include "platform/platform.h"
#include "protocol/engine_send.h"
#include "protocol/gui_send.h"
#include "protocol/options.h"
#include "protocol/own_ponder.h"
#include "protocol/text.h"

namespace dv {
namespace {

void read_limits(go_limits& go, std::string_view limits) {
    go.go_depth = 0;
    go.go_infinite = false;
    go.go_movetime = 0;
    go.go_clock = {};
    struct keyword {
        std::string_view name;
        std::int64_t* field;
    };
    const keyword numbers[] = {
        {"wtime", &go.go_clock.wtime}, {"btime", &go.go_clock.btime},         {"winc", &go.go_clock.winc},
        {"binc", &go.go_clock.binc},   {"movestogo", &go.go_clock.movestogo}, {"movetime", &go.go_movetime},
        {"depth", &go.go_depth}};
    auto tokens = split_blanks(limits);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i] == "infinite") {
            go.go_infinite = true;
            continue;
        }
        auto k =
            std::find_if(std::begin(numbers), std::end(numbers), [&](const keyword& w) { return w.name == tokens[i]; });
        if (k != std::end(numbers) && i + 1 < tokens.size()) *k->field = leading_number(tokens[++i]);
    }
}

// The console program's set-up refuses a position without exactly one king of each colour, and
// would then take the lines that follow for further positions.
bool one_king_each(const uci_board& board) {
    return std::count(board.squares.begin(), board.squares.end(), 'K') == 1 &&
           std::count(board.squares.begin(), board.squares.end(), 'k') == 1;
}

// A pawn on the first or last rank cannot stand there and the console program refuses it.
bool no_pawn_on_end_rank(const uci_board& board) {
    auto pawn = [](char c) { return c == 'P' || c == 'p'; };
    return std::none_of(board.squares.begin(), board.squares.begin() + 8, pawn) &&
           std::none_of(board.squares.end() - 8, board.squares.end(), pawn);
}

// A go that has no move to search is answered "bestmove 0000" by the layer, an infinite go and a go
// ponder only when UCI allows, as if searched. Meanwhile nothing is thought on.
void answer_without_search(uci_state& st, bool ponder) {
    set_own_ponder(st, own_ponder::end);
    if (!st.limits.go_infinite && !ponder) {
        gui_send(st, "bestmove 0000");
        return;
    }
    st.held_bestmove = "bestmove 0000";
    st.held_for_ponder = ponder && !st.limits.go_infinite;  // a pondered infinite go still waits for its stop
    st.adapter_state = adapter::answer_held;
}

void start_go(uci_state& st) {
    st.limits.go_start_us = platform::monotonic_us();
    st.stop_requested = false;
    st.stop_received = false;
    st.relay.pv_length = 0;
    st.poll.node_origin = 0;
    st.poll.last_nodes = 0;
    st.poll.reported_nodes = 0;
}

bool console_game_is_prefix(const uci_state& st) {
    int count = st.game.history_count;
    return count >= 0 && st.game.setup_fen == st.position.gui_fen && st.position.gui_move_count >= count &&
           std::equal(st.position.gui_moves.begin(), st.position.gui_moves.begin() + count,
                      st.game.engine_history.begin());
}

// The GUI added one move to the console program's game: send it as the opponent's move.
bool send_added_move(uci_state& st) {
    const coord_text& added = st.position.gui_moves[static_cast<std::size_t>(st.game.history_count)];
    uci_move move;
    if (!find_coord_move(st.game.adapter_board, added, move)) return false;
    std::string text = console_move_text(st.game.adapter_board, move);
    board_make_move(st.game.adapter_board, move);
    st.game.engine_history.push_back(added);
    st.game.history_count = st.position.gui_move_count;
    st.adapter_state = adapter::searching;
    st.search_from_setup = false;
    engine_send(st, text);
    return true;
}

// Follows the GUI without a set-up where the console program's game allows it; false when a
// full set-up is needed.
bool follow_gui_game(uci_state& st, int side, bool ponder) {
    bool prefix = console_game_is_prefix(st);
    bool one_added = prefix && st.position.gui_move_count == st.game.history_count + 1;
    if (ponder) {
        // The console program's search on its own prediction, which has waited since its bestmove,
        // now thinks; only note the GUI's prediction.
        st.ponder_move =
            one_added ? st.position.gui_moves[static_cast<std::size_t>(st.game.history_count)] : coord_text();
        st.adapter_state = adapter::gui_pondering;
        set_own_ponder(st, own_ponder::think);
        return true;
    }
    if (side != st.game.engine_side) return false;
    if (one_added) return send_added_move(st);
    if (prefix && st.position.gui_move_count == st.game.history_count) {
        st.adapter_state = adapter::searching;
        st.search_from_setup = false;
        engine_send(st, "go");
        return true;
    }
    return false;
}

// The board line of the console program's set-up: placement, "/ ", side, rights, en-passant file
// with the rank of the pawn that moved two squares.
std::string board_line(const uci_board& board) {
    std::string fen = board_to_fen(board);
    std::string line = fen.substr(0, fen.find(' ')) + "/ " + (board.side == 0 ? 'w' : 'b');
    if (std::string rights = castling_letters(board); !rights.empty()) line += ' ' + rights;
    if (board.en_passant >= 0) {
        line += ' ';
        line += static_cast<char>('a' + board.en_passant % 8);
        line += board.en_passant / 8 == 2 ? '4' : '5';
    }
    return line;
}

void full_setup(uci_state& st, const uci_board& board) {
    st.game.setup_fen = st.position.gui_fen;
    st.game.history_count = st.position.gui_move_count;
    st.game.engine_history = st.position.gui_moves;
    st.game.adapter_board = board;
    st.game.engine_side = board.side;
    search_set_up(st, board);
}

}  // namespace

void search_set_up(uci_state& st, const uci_board& board) {
    // Tournament mode is off during the set-up; "tm" resets the book margin, hence the book line.
    if (st.options.tm_sent != 0) engine_send(st, "tm");
    engine_send(st, "sb");
    engine_send(st, board_line(board));
    if (st.options.tm_sent != 0) {
        engine_send(st, "tm");
        engine_send(st, book_line(st.options.ownbook_sent));
    }
    st.adapter_state = adapter::searching;
    st.search_from_setup = true;
    engine_send(st, "go");
}

bool rebuild_gui_position(const uci_state& st, uci_board& board) {
    if (!board_from_fen(board, st.position.gui_fen)) return false;
    for (int i = 0; i < st.position.gui_move_count; ++i) {
        uci_move move;
        if (!find_coord_move(board, st.position.gui_moves[static_cast<std::size_t>(i)], move)) return false;
        board_make_move(board, move);
    }
    return true;
}

void uci_go(uci_state& st, std::string_view limits, bool ponder) {
    read_limits(st.limits, limits);
    uci_go_with_stored_limits(st, ponder);
}

void uci_go_with_stored_limits(uci_state& st, bool ponder) {
    uci_board board;
    if (!rebuild_gui_position(st, board) || !one_king_each(board) || !no_pawn_on_end_rank(board)) {
        gui_send(st, "info string position illisible");
        answer_without_search(st, ponder);
        return;
    }
    if (board_legal_moves(board).empty()) {
        answer_without_search(st, ponder);
        return;
    }
    send_option_changes(st);
    start_go(st);
    // The lines of this go, if they find the console program on its own prediction, end that search.
    set_own_ponder(st, own_ponder::wait);
    if (!follow_gui_game(st, board.side, ponder)) full_setup(st, board);
}

}  // namespace dv
