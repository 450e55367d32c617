#include "protocol/output.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "protocol/go.h"
#include "protocol/gui_send.h"
#include "protocol/own_ponder.h"
#include "protocol/text.h"

namespace dv {
namespace {

constexpr std::size_t max_line = 2'047;
constexpr std::size_t max_pending = 599;
constexpr std::size_t max_pending_with_continuation = 597;
constexpr std::size_t continuation_column = 38;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads a line from position `at` on.
class cursor {
public:
    cursor(std::string_view text, std::size_t at) : text_(text), at_(at) {}

    void skip_blanks() {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    }
    void skip_digits() {
        while (at_ < text_.size() && is_digit(text_[at_])) ++at_;
    }
    // Skips `s` when the text continues with it.
    void skip(std::string_view s) {
        if (text_.substr(at_).starts_with(s)) at_ += s.size();
    }
    // The next run of at most n characters that are not blanks.
    std::string_view token(std::size_t n) {
        std::size_t begin = at_;
        while (at_ < text_.size() && text_[at_] != ' ' && at_ - begin < n) ++at_;
        return text_.substr(begin, at_ - begin);
    }
    std::string_view digits(std::size_t n) {
        std::size_t begin = at_;
        while (at_ < text_.size() && is_digit(text_[at_]) && at_ - begin < n) ++at_;
        return text_.substr(begin, at_ - begin);
    }
    std::string_view rest() const { return text_.substr(at_); }

private:
    std::string_view text_;
    std::size_t at_;
};

void send_bestmove(uci_state& st, const std::string& move) {
    std::string reply = "bestmove " + move;
    if (st.relay.pv_length >= 2 && st.relay.pv_moves[0] == move && !st.relay.pv_moves[1].empty())
        reply += " ponder " + st.relay.pv_moves[1];
    // An infinite search is answered only after the GUI's stop, even when it ended by itself.
    if (st.limits.go_infinite && !st.stop_received) {
        st.held_bestmove = reply;
        st.held_for_ponder = false;
        st.adapter_state = adapter::answer_held;
    } else {
        gui_send(st, "%s", reply.c_str());
        st.adapter_state = adapter::idle;
    }
    st.stop_requested = false;
    st.relay.pv_length = 0;
    st.search_ended.notify_all();
}

// Progress-line scores are pawns; mate scores lie at 900 pawns and beyond.
std::string score_text(double v) {
    char text[32];
    if (std::fabs(v) >= 900.0) {
        // Beyond 999.999 every score reads as a mate in 1; the bound keeps the conversion in range.
        long w = static_cast<long>(std::min(std::fabs(v), 1000.0) * 1000 + 0.5);
        long d = 999'999 - w;
        if (d < 2) d = 1;
        long n = (d + 1) / 2;
        std::snprintf(text, sizeof text, "mate %ld", v > 0 ? n : -n);
    } else {
        std::snprintf(text, sizeof text, "cp %ld", std::lround(v * 100));
    }
    return text;
}

bool read_score(std::string_view token, double& v) {
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
    return ec == std::errc() && end != token.data() && std::isfinite(v);
}

// The moves of a variation as coordinate moves, read on the console program's position.
std::vector<std::string> read_variation(const uci_state& st, std::string_view moves, bool& readable) {
    std::vector<std::string> pv;
    uci_board board = st.game.adapter_board;
    readable = true;
    if (st.adapter_state == adapter::gui_pondering) {
        uci_move ponder;
        if (!find_coord_move(board, st.ponder_move, ponder)) {
            readable = false;
            return pv;
        }
        board_make_move(board, ponder);
    }
    for (std::string_view token : split_blanks(moves)) {
        if (token == "..." || token == "draw" || token == "mate") continue;
        uci_move move;
        if (pv.size() == max_pv_moves || !parse_san(board, token, move)) break;
        pv.push_back(coord_move(move));
        board_make_move(board, move);
    }
    return pv;
}

// The fields of a progress line before its variation.
struct progress_head {
    std::string depth;
    std::string_view marker;
    double score = 0;
    std::string_view moves;
};

// Nothing for fail lines and the finished-iteration line, whose scores cannot be read.
std::optional<progress_head> read_progress_head(std::string_view line) {
    cursor c(line, 0);
    c.skip_blanks();
    progress_head head;
    head.depth = c.digits(7);
    if (head.depth.empty()) return std::nullopt;
    head.marker = c.token(3);
    c.skip_blanks();
    c.token(11);  // the time
    c.skip_blanks();
    if (!read_score(c.token(15), head.score)) return std::nullopt;
    head.moves = c.rest();
    return head;
}

// A finished iteration at the go's depth ends the search at the next poll. Its line is judged as
// it arrives, not when the next line completes it: the next iteration may take long to print one,
// and the variation need not be readable.
void apply_depth_limit(uci_state& st, std::string_view line) {
    auto head = read_progress_head(line);
    if (head && head->marker == "->" && st.limits.go_depth != 0 && std::stoll(head->depth) >= st.limits.go_depth &&
        st.adapter_state == adapter::searching)
        st.stop_requested = true;
}

void convert_progress_line(uci_state& st, std::string_view line) {
    auto head = read_progress_head(line);
    if (!head) return;
    const std::string& depth = head->depth;
    const double v = head->score;
    bool readable = false;
    std::vector<std::string> pv = read_variation(st, head->moves, readable);
    if (!readable || pv.empty()) return;

    std::string variation;
    for (const std::string& m : pv) variation += ' ' + m;
    std::string score = score_text(v);
    std::int64_t now = platform::monotonic_us();
    long long time_ms = (now - st.limits.go_start_us) / 1000;
    if (time_ms < 2) time_ms = 1;
    std::int64_t since_origin = now - st.poll.node_origin > 0 ? now - st.poll.node_origin : 1;
    long long nps = st.poll.node_origin != 0 ? st.poll.reported_nodes * 1'000'000 / since_origin : 0;
    std::string key = depth + ' ' + score + variation;
    if (key != st.relay.last_info_key) {
        st.relay.last_info_key = key;
        gui_send(st, "info depth %s score %s time %lld nodes %lld nps %lld pv%s", depth.c_str(), score.c_str(), time_ms,
                 static_cast<long long>(st.poll.reported_nodes), nps, variation.c_str());
    }
    std::copy(pv.begin(), pv.end(), st.relay.pv_moves.begin());
    st.relay.pv_length = static_cast<int>(pv.size());
}

// The console program ignores every move once its game is over; only a set-up starts it again,
// so the next go must send one.
void game_over(uci_state& st) { st.game.history_count = -1; }

void move_announced(uci_state& st, std::string_view line) {
    cursor c(line, line.find("my move") + 7);
    c.skip_blanks();
    c.skip_digits();
    c.skip(".");
    c.skip_blanks();
    c.skip("...");  // the program plays black
    c.skip_blanks();
    std::string text(c.token(15));
    std::string played = "0000";
    uci_move move;
    if (parse_san(st.game.adapter_board, text, move)) {
        played = coord_move(move);
        board_make_move(st.game.adapter_board, move);
        if (st.game.history_count >= 0) {
            st.game.engine_history.push_back(played);
            ++st.game.history_count;
        }
    } else {
        gui_send(st, "info string coup du programme non compris : %s", text.c_str());
        st.game.history_count = -1;
    }
    if (text.ends_with("++")) game_over(st);  // its own mate ends its game
    st.console_at = console_turn::own_move;
    st.poll.node_origin = 0;
    st.poll.last_nodes = 0;
    if (st.adapter_state == adapter::searching) send_bestmove(st, played);
    // Its search on the predicted reply, which follows, waits for a go ponder.
    set_own_ponder(st, st.options.opt_ponder != 0 ? own_ponder::wait : own_ponder::end);
}

// The console program could not read the move it was sent.
void move_refused(uci_state& st, std::string_view line) {
    std::string text(line.substr(first_non_blank(line)));
    gui_send(st, "info string programme : %s", text.c_str());
    st.game.history_count = -1;  // the next go sends a full set-up
    if (st.adapter_state == adapter::searching) send_bestmove(st, first_legal_move(st.game.adapter_board));
}

// The console program has ended its game. While a go waits for it, it has ended the game instead
// of answering: it claims a draw on the GUI's move, or it had ended its game after its own move,
// before the lines of this go reached it, and ignores them. The go's position has legal moves: it
// is set up afresh and searched, and the console program's game ends stay as they are. An end of
// its own move before a set-up for the go changes nothing: the set-up starts a new game.
void game_ended(uci_state& st) {
    console_turn at = std::exchange(st.console_at, console_turn::game_end);
    if (at == console_turn::game_end) return;  // a further line of the same end
    if (st.adapter_state != adapter::searching) return game_over(st);
    if (!st.search_from_setup) return search_set_up(st, st.game.adapter_board);
    if (at == console_turn::own_move) return;
    game_over(st);
    send_bestmove(st, "0000");
}

bool contains_any(std::string_view line, std::initializer_list<std::string_view> texts) {
    for (std::string_view t : texts)
        if (line.find(t) != std::string_view::npos) return true;
    return false;
}

void classify(uci_state& st, std::string_view line) {
    std::size_t f = first_non_blank(line);
    bool digit_first = f < line.size() && is_digit(line[f]);
    if (st.relay.info_pending && !line.empty() && !digit_first && f >= continuation_column) {
        if (st.relay.pending_info.size() + line.size() <= max_pending_with_continuation) {
            st.relay.pending_info += ' ';
            st.relay.pending_info += line.substr(f);
        }
        return;
    }
    if (st.relay.info_pending) {
        st.relay.info_pending = false;
        if (st.adapter_state == adapter::searching ||
            (st.adapter_state == adapter::gui_pondering && st.poll.pondering_visible))
            convert_progress_line(st, st.relay.pending_info);
    }
    if (digit_first && f >= 12 && f <= 20) {
        cursor c(line, f);
        c.skip_digits();
        char after = c.rest().empty() ? '\0' : c.rest().front();
        if (after == ' ' || after == 'a' || after == '-') {
            st.relay.pending_info = line.substr(0, max_pending);
            st.relay.info_pending = true;
            apply_depth_limit(st, st.relay.pending_info);
        }
        return;
    }
    if (line.find("my move") != std::string_view::npos) {
        move_announced(st, line);
    } else if (contains_any(line, {"illegal move", "unrecognizable move", "that's ambiguous"})) {
        move_refused(st, line);
    } else if (contains_any(line,
                            {"checkmate", "stalemate", "the game is a draw due to", "I claim a draw by repetition"})) {
        game_ended(st);
    } else if (contains_any(line, {"your move, ", "pondering "})) {
        st.console_at = console_turn::waiting;
    }
}

}  // namespace

void handle_engine_line(uci_state& st, std::string_view raw) {
    std::string_view trimmed = trim_end(raw, " \r");
    st.journal.write("<dv", trimmed);
    std::string line;
    for (char ch : trimmed)
        if (ch != '\a') line += ch;
    std::lock_guard lock(st.state_lock);
    classify(st, line);
}

void engine_output_thread(uci_state& st) {
    char buffer[4096];
    std::string line;
    while (true) {
        std::int64_t n = platform::read_some(st.pipe_fd, buffer, sizeof buffer);
        if (n <= 0) return;  // an unfinished last line is dropped
        for (std::int64_t i = 0; i < n; ++i) {
            if (buffer[i] == '\n') {
                handle_engine_line(st, line);
                line.clear();
            } else if (line.size() < max_line) {
                line += buffer[i];
            }
        }
    }
}

}  // namespace dv
