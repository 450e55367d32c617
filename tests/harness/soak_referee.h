#pragma once
// Judges the engine's replies during a long random UCI exchange: every go gets exactly one
// bestmove, in the order of the gos, within its limit plus 2 s, legal in the go's position; an
// infinite or pondering go only after its stop or ponderhit; isready within 1 s, and readyok only
// for an isready; no thinking while no go is active.
#include <chrono>
#include <deque>
#include <optional>
#include <string>

#include "core/search/trace.h"
#include "tests/harness/child_process.h"
#include "tests/harness/reference_chess.h"

namespace dv::test {

struct go_request {
    std::string command;
    std::string position_command;          // the position in force when the go was sent
    std::optional<ref_position> position;  // nothing: the engine cannot read it
    bool ponder = false;
    bool infinite = false;
    // How long the search may run once it counts (from the go, or from the ponderhit); nothing
    // when only a stop ends it.
    std::optional<std::chrono::milliseconds> limit;
};

struct answered_go {
    go_request go;
    std::string move;
    std::string ponder;  // empty when none was given
};

class soak_referee {
public:
    // With `trace`, every line of the engine goes to the standard error as it is judged.
    soak_referee(child_process& engine, bool trace) : engine_(engine), trace_(trace) {}

    void go_sent(go_request go);
    void stop_sent();
    void ponderhit_sent();
    // Quit was sent: the gos still open may be answered or not.
    void quit_sent();
    // Isready was sent: waits for readyok.
    void expect_readyok();
    // Takes what the engine has sent so far, without waiting.
    void take_output();
    // Waits until every go has its bestmove.
    void settle();
    // No go is active and the engine has read every command sent: it must come to rest, using no
    // processor to speak of, within a second. Its lines are judged meanwhile.
    void expect_no_thinking();

    std::size_t unanswered() const { return pending_.size(); }
    // The newest go waits for a stop (or ponderhit) that has not come yet.
    bool waits_for_release() const;
    bool newest_is_unreleased_ponder() const;
    const std::optional<answered_go>& last_answer() const { return last_answer_; }
    // The first fault seen; empty while there is none.
    const std::string& fault() const { return fault_; }
    void fail(const std::string& what);

private:
    using clock = std::chrono::steady_clock;
    struct pending_go {
        go_request go;
        bool released = false;  // stopped, ponderhit, or followed by a newer go
        clock::time_point deadline;
    };

    void release(pending_go& p, clock::time_point deadline);
    // Reads and judges lines until `done` holds or `until` passes; false when it did not come.
    template <typename Done>
    bool read_until(Done done, clock::time_point until);
    void judge(const std::string& line);
    void judge_bestmove(const std::string& line);

    child_process& engine_;
    bool trace_;
    std::deque<pending_go> pending_;
    std::optional<answered_go> last_answer_;
    bool unreadable_reported_ = false;  // "info string position illisible" since the last bestmove
    int isready_sent_ = 0;
    int readyoks_ = 0;
    std::string fault_;
};

}  // namespace dv::test
