#include "tests/harness/soak_referee.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace dv::test {
namespace {

using namespace std::chrono_literals;

constexpr auto margin = 2s;          // on top of a go's limit
constexpr auto readyok_within = 1s;  // whatever the engine is doing

// A search uses a whole processor, or at the slowest Vitesse the share its speed limit leaves it
// (about a tenth); an idle engine uses none. A window passes under 3 % of a processor. The engine
// has a second to come to rest, so that the last work of a move, just after its bestmove, is not
// counted however busy the machine is.
constexpr auto idle_window = 50ms;
constexpr auto idle_allowance = 1500us;
constexpr auto rest_within = 1s;

// The processor time of a process's threads from the scheduler's count, in nanoseconds (utime and
// stime count whole clock ticks); nothing when no thread could be read. A thread that ends
// meanwhile is no longer counted, which only lowers the figure.
std::optional<std::chrono::nanoseconds> run_time(pid_t pid) {
    std::error_code error;
    std::filesystem::directory_iterator tasks("/proc/" + std::to_string(pid) + "/task", error);
    std::chrono::nanoseconds sum{0};
    int read = 0;
    for (; !error && tasks != std::filesystem::directory_iterator(); tasks.increment(error)) {
        std::ifstream schedstat(tasks->path() / "schedstat");
        long long ns = 0;
        if (schedstat >> ns) {
            sum += std::chrono::nanoseconds(ns);
            ++read;
        }
    }
    if (read == 0) return std::nullopt;
    return sum;
}

std::string describe(const go_request& go) { return "'" + go.command + "' after '" + go.position_command + "'"; }

// An unreadable position or one without a legal move.
bool nothing_to_search(const go_request& go) { return !go.position || go.position->legal_moves().empty(); }

}  // namespace

// Takes the earlier of the two times, so a second stop or a newer go cannot extend a deadline that
// is already running.
void soak_referee::release(pending_go& p, clock::time_point deadline) {
    p.released = true;
    p.deadline = std::min(p.deadline, deadline);
}

void soak_referee::go_sent(go_request go) {
    auto now = clock::now();
    // A go during a search stops it: the earlier go is answered first, at once.
    for (pending_go& p : pending_) release(p, now + margin);
    // Nothing to search: answered at once, an infinite go or a go ponder when UCI allows.
    bool answered_at_once = nothing_to_search(go) && !go.ponder && !go.infinite;
    pending_go p{std::move(go), false, clock::time_point::max()};
    if (answered_at_once) release(p, now + margin);
    else if (!p.go.ponder && !p.go.infinite && p.go.limit) p.deadline = now + *p.go.limit + margin;
    pending_.push_back(std::move(p));
}

void soak_referee::stop_sent() {
    auto now = clock::now();
    for (pending_go& p : pending_) release(p, now + margin);
}

void soak_referee::ponderhit_sent() {
    if (!newest_is_unreleased_ponder()) return;
    pending_go& p = pending_.back();
    p.go.ponder = false;  // now an ordinary search with the go's limits
    if (nothing_to_search(p.go) && !p.go.infinite) release(p, clock::now() + margin);
    else if (p.go.limit) release(p, clock::now() + *p.go.limit + margin);
}

void soak_referee::quit_sent() {
    for (pending_go& p : pending_) {
        p.released = true;
        p.deadline = clock::time_point::max();
    }
}

bool soak_referee::waits_for_release() const {
    return !pending_.empty() && !pending_.back().released && pending_.back().deadline == clock::time_point::max();
}

bool soak_referee::newest_is_unreleased_ponder() const {
    return !pending_.empty() && !pending_.back().released && pending_.back().go.ponder;
}

template <typename Done>
bool soak_referee::read_until(Done done, clock::time_point until) {
    while (fault_.empty() && !done()) {
        auto now = clock::now();
        if (!pending_.empty() && now > pending_.front().deadline) {
            fail("no bestmove within the go's limit plus 2 s for " + describe(pending_.front().go));
            return false;
        }
        if (now >= until) return false;
        auto wake = pending_.empty() ? until : std::min(until, pending_.front().deadline);
        // The cast rounds down, so 1 ms is added; otherwise the last fraction of a millisecond
        // would be spent in reads with no wait.
        auto line = engine_.read_line(std::chrono::duration_cast<std::chrono::milliseconds>(wake - now) + 1ms);
        if (line) {
            judge(*line);
        } else if (clock::now() + 5ms < wake) {
            // Reached when a read gave nothing clearly before its time was up, with 5 ms of
            // tolerance for the clock.
            fail("the engine's output ended");
            return false;
        }
    }
    return fault_.empty();
}

void soak_referee::expect_readyok() {
    ++isready_sent_;
    if (!read_until([&] { return readyoks_ >= isready_sent_; }, clock::now() + readyok_within) && fault_.empty())
        fail("isready not answered within 1 s");
}

void soak_referee::take_output() {
    while (fault_.empty()) {
        auto line = engine_.read_line(0ms);
        if (!line) break;
        judge(*line);
    }
    // Checked after the queue of lines is drained, so an answer already sent is not reported as
    // missing.
    if (fault_.empty() && !pending_.empty() && clock::now() > pending_.front().deadline)
        fail("no bestmove within the go's limit plus 2 s for " + describe(pending_.front().go));
}

void soak_referee::settle() {
    if (waits_for_release()) return fail("soak driver: settle with a go that only a stop ends");
    // Ends although no time is given: newer gos released the older ones, and the test above showed
    // that the newest has a deadline.
    read_until([&] { return pending_.empty(); }, clock::time_point::max());
}

void soak_referee::expect_no_thinking() {
    if (!pending_.empty()) return fail("soak driver: idle check while a go is active");
    const auto until = clock::now() + rest_within;
    std::chrono::nanoseconds used{0};
    do {
        auto before = run_time(engine_.pid());
        read_until([] { return false; }, clock::now() + idle_window);
        auto after = run_time(engine_.pid());
        if (!fault_.empty()) return;
        if (!before || !after) return fail("the engine's processor time cannot be read");
        used = *after - *before;
        if (used < idle_allowance) return;
    } while (clock::now() < until);
    auto us = std::chrono::duration_cast<std::chrono::microseconds>(used).count();
    fail("thinking while no go is active: " + std::to_string(us) + " us of processor time in " +
         std::to_string(std::chrono::milliseconds(idle_window).count()) + " ms, for " +
         std::to_string(std::chrono::milliseconds(rest_within).count()) + " ms");
}

void soak_referee::judge(const std::string& line) {
    if (trace_) std::cerr << "  < " << line << "\n";
    if (line == "readyok") {
        // A readyok that no isready asked for answers something that was no command.
        if (++readyoks_ > isready_sent_) fail("readyok without an isready");
    } else if (line.starts_with("bestmove")) {
        judge_bestmove(line);
    } else if (line == "info string position illisible") {
        unreadable_reported_ = true;
    } else if (line.starts_with("info string")) {
        fail("unexpected '" + line + "'");
    }
}

void soak_referee::judge_bestmove(const std::string& line) {
    if (pending_.empty()) return fail("'" + line + "' without a go waiting for it");
    pending_go p = std::move(pending_.front());
    pending_.pop_front();
    bool unreadable_reported = unreadable_reported_;
    unreadable_reported_ = false;
    std::istringstream words(line);
    std::string word, move, ponder_word, ponder;
    words >> word >> move >> ponder_word >> ponder;
    std::string about = "'" + line + "' for " + describe(p.go);

    if (!p.released && (p.go.infinite || p.go.ponder)) return fail(about + ": answered before its stop or ponderhit");
    if (!p.go.position) {
        if (move != "0000" || !unreadable_reported) fail(about + ": wanted 'info string position illisible' and 0000");
        return;
    }
    if (unreadable_reported) return fail(about + ": 'position illisible' for a readable position");
    std::vector<ref_move> legal = p.go.position->legal_moves();
    if (legal.empty()) {
        if (move != "0000") fail(about + ": the side to move has no move, wanted 0000");
        return;
    }
    auto played = p.go.position->find(move);
    if (!played) return fail(about + ": not a legal move");
    if (!ponder_word.empty()) {
        ref_position after = *p.go.position;
        after.play(*played);
        if (ponder_word != "ponder" || !after.find(ponder)) return fail(about + ": the ponder move is not legal");
    }
    last_answer_ = answered_go{std::move(p.go), move, ponder};
}

void soak_referee::fail(const std::string& what) {
    if (fault_.empty()) fault_ = what;
}

}  // namespace dv::test
