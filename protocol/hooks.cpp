// The calls that the console program and the engine make into the UCI layer, all on the main thread.
#include "protocol/hooks.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "protocol/gui_send.h"
#include "protocol/own_ponder.h"
#include "protocol/saturating.h"
#include "protocol/speed_limit.h"
#include "protocol/ucistate.h"

namespace dv {
namespace {

// Also the most any clock gives: the engine multiplies its limits by small factors.
constexpr word no_time_limit_cs = 100'000'000;

// The split of the GUI's clock for the console program's side, in milliseconds. Without a
// movestogo the clock must last this many moves.
constexpr word assumed_moves_to_go = 35;
// A clock of a minute or more keeps a fixed reserve back, a shorter one a twentieth of itself.
constexpr word long_clock = 60'000;
constexpr word long_clock_reserve = 3'000;
constexpr word short_clock_reserve_part = 20;
// A move's share is at most two fifths of the clock after the reserve, and at least 10 ms.
constexpr word cap_fifths = 2;
constexpr word min_share = 10;
// The hard limit, to which the engine may run on past the share: six shares, within the same
// ceiling, and never less than the share.
constexpr word hard_limit_shares = 6;

struct clock_split {
    word x;    // the share of the clock for this move, ms
    word cap;  // the ceiling of the share and of the hard limit, ms
};

// Splits the console program's clock; nothing when the go gave no clock for its side. The clock
// after the reserve and the increments still to come are shared evenly among the moves to go.
std::optional<clock_split> split_clock(const uci_state& st) {
    bool white = st.game.engine_side == 0;
    word c = white ? st.limits.go_clock.wtime : st.limits.go_clock.btime;
    if (c <= 0) return std::nullopt;
    word inc = white ? st.limits.go_clock.winc : st.limits.go_clock.binc;
    word mtg = st.limits.go_clock.movestogo > 0 ? st.limits.go_clock.movestogo : assumed_moves_to_go;
    word reserve = c >= long_clock ? long_clock_reserve : c / short_clock_reserve_part;
    word share = sat_add(c - reserve, sat_mul(mtg - 1, inc)) / mtg;
    word cap = sat_mul(cap_fifths, c - reserve) / 5;
    return clock_split{std::max(std::min(share, cap), min_share), cap};
}

// The time the go's depth, infinite or movetime limit fixes, in centiseconds.
std::optional<word> fixed_time(const uci_state& st) {
    if (st.limits.go_infinite || st.limits.go_depth != 0) return no_time_limit_cs;
    if (st.limits.go_movetime > 0)
        return st.limits.go_movetime < 20 ? 1 : std::min(st.limits.go_movetime / 10 - 1, no_time_limit_cs);
    return std::nullopt;
}

// The hard limit of the go in centiseconds; nothing when the go gave no limit for the console
// program's side.
std::optional<word> time_limit_cs(const uci_state& st) {
    if (auto fixed = fixed_time(st)) return fixed;
    if (auto split = split_clock(st))
        return std::min(std::max(std::min(split->cap, sat_mul(hard_limit_shares, split->x)), split->x) / 10,
                        no_time_limit_cs);
    return std::nullopt;
}

// Microseconds left to the hard limit of the search the GUI waits for; nothing without a limit.
std::optional<std::int64_t> time_left_us(const uci_state& st, std::int64_t now) {
    if (st.adapter_state != adapter::searching) return std::nullopt;
    auto limit = time_limit_cs(st);
    if (!limit || *limit >= no_time_limit_cs) return std::nullopt;
    return st.limits.go_start_us + *limit * 10'000 - now;
}

void engine_getline(char* buffer, word& status, word length) {
    std::unique_lock lock(ucistate.state_lock);
    ucistate.input_ready.wait(lock, [] { return !ucistate.engine_queue.empty(); });
    std::string line = ucistate.engine_queue.pop();
    word n = std::min(static_cast<word>(line.size()), length);
    std::copy_n(line.begin(), n, buffer);
    std::fill(buffer + n, buffer + length, ' ');
    status = 0;
}

word engine_clock() { return (platform::monotonic_us() - ucistate.start_time_us) / 10'000; }

word engine_poll(word& nodes, word& pondering, word& ponderhit) {
    uci_state& st = ucistate;
    std::int64_t now = platform::monotonic_us();
    word answer = 0;
    word rate = 0;
    std::int64_t origin = 0;
    std::optional<std::int64_t> left_us;
    {
        std::unique_lock lock(st.state_lock);
        const bool own_prediction = pondering != 0 && ponderhit == 0;
        if (own_prediction) {
            bool waited = false;
            answer = own_ponder_answer(st, lock, waited);
            if (waited) now = platform::monotonic_us();  // not the time before the wait, for the speed limit
        }
        rate = speed_rate(st.options.opt_vitesse);
        if (nodes < st.poll.last_nodes || st.poll.node_origin == 0)
            st.poll.node_origin = speed_origin(now, nodes, rate);
        st.poll.last_nodes = nodes;
        st.poll.reported_nodes = nodes;
        if (own_prediction) {
            st.poll.pondering_visible = true;
        } else {
            st.poll.pondering_visible = false;
            // The GUI's limit holds for every step of the move, the root list's search too.
            left_us = time_left_us(st, now);
            bool over = left_us && *left_us <= 0;
            answer = st.adapter_state == adapter::searching && (st.stop_requested || over) ? 2 : 0;
        }
        origin = st.poll.node_origin;
    }
    // Outside the lock, so that the protocol threads are never held up by the limit; at most until
    // the hard limit, where the next poll stops the search.
    word ms = speed_limit_sleep_ms(nodes, rate, now - origin);
    if (left_us) ms = std::min(ms, (std::max<std::int64_t>(*left_us, 0) + 999) / 1'000);
    if (ms > 0) platform::sleep_ms(ms);
    return answer;
}

void engine_time_target(word& t) {
    std::lock_guard lock(ucistate.state_lock);
    if (auto fixed = fixed_time(ucistate)) {
        t = *fixed;
    } else if (auto split = split_clock(ucistate)) {
        t = std::min(split->x / 10, no_time_limit_cs);
    }
}

void engine_time_limit(word& t) {
    std::lock_guard lock(ucistate.state_lock);
    if (auto limit = time_limit_cs(ucistate)) t = *limit;
}

void enter_scratch_dir() {
    if (!ucistate.scratch_dir.empty()) platform::change_directory(ucistate.scratch_dir);
}

void engine_write_failed(std::string_view file) {
    // The console program names its files in the scratch directory, its working directory.
    const std::string path = (ucistate.scratch_dir / file).string();
    gui_send(ucistate, "info string impossible d'ecrire dans %s", path.c_str());
}

}  // namespace

constinit const host_calls uci_host{
    .io = {.engine_getline = engine_getline, .engine_write_failed = engine_write_failed},
    .engine_clock = engine_clock,
    .engine_poll = engine_poll,
    .engine_time_target = engine_time_target,
    .engine_time_limit = engine_time_limit,
    .enter_scratch_dir = enter_scratch_dir,
};

}  // namespace dv
