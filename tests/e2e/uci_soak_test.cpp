// A long seeded random UCI exchange with the binary, as a busy GUI would have it, judged command by
// command. DV_SOAK_SEED and DV_SOAK_COMMANDS replay a run, or a shorter one; DV_SOAK_TRACE shows
// both sides of the exchange on the standard error; DV_SOAK_JOURNAL names a file for the engine's
// journal, the console program's side included.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>

#include "protocol/gui_lines.h"
#include "tests/harness/engine_session.h"
#include "tests/harness/random_positions.h"
#include "tests/harness/soak_referee.h"

namespace dv::test {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

// What a depth-bounded go may take: a crowded position needs 126,000 nodes at depth 1, about 3 s at
// the default speed in the sanitizer build, more when the machine is busy.
#ifdef DV_CHECKED
constexpr auto depth_allowance = 10s;
#else
constexpr auto depth_allowance = 2s;
#endif

std::uint64_t setting(const char* name, std::uint64_t otherwise) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : otherwise;
}

struct gui_position {
    std::string command;
    std::optional<ref_position> board;  // nothing: unreadable
    // How the command was made, so that the game can go on from it.
    std::string base;
    std::optional<ref_position> start;
    std::vector<ref_move> moves;
    bool crowded = false;  // so many pieces that only a time limit bounds a search
};

std::string with_moves(std::string command, const std::vector<ref_move>& moves) {
    if (!moves.empty() && command.find(" moves") == std::string::npos) command += " moves";
    for (const ref_move& m : moves) command += " " + coordinate(m);
    return command;
}

gui_position position_after(std::string base, const ref_position& start, const std::vector<ref_move>& moves,
                            bool crowded = false) {
    ref_position end = start;
    for (const ref_move& m : moves) end.play(m);
    return {with_moves(base, moves), end, base, start, moves, crowded};
}

// The same command as a GUI may space it: any run of blanks and tabs between the words, before
// and after them, and a carriage return at the end.
std::string respaced(const std::string& line, seeded_random& random) {
    const char* runs[] = {" ", "  ", "\t", " \t ", "\t\t", "   "};
    auto run = [&] { return std::string(runs[random.below(static_cast<int>(std::size(runs)))]); };
    std::string text = random.percent(50) ? run() : "";
    for (char c : line) text += c == ' ' ? run() : std::string(1, c);
    if (random.percent(50)) text += run();
    if (random.percent(30)) text += '\r';
    return text;
}

class soak_run {
public:
    soak_run(std::uint64_t seed, std::size_t commands) : random_(seed), commands_(commands) {
        child_process::environment journal;
        if (const char* path = std::getenv("DV_SOAK_JOURNAL")) journal.emplace_back("DVUCI_JOURNAL", path);
        engine_.start(journal);
        referee_.emplace(engine_.process(), trace_);
        sent_positions_.insert_or_assign(position_.command, position_);
        send(position_.command);  // a go before any position has no answer to judge by
    }

    // Runs the exchange; the first fault, with what a replay needs, or nothing.
    std::optional<std::string> run() {
        while (sent_ < commands_ && ok()) step();
        if (ok()) finish();
        if (ok()) return std::nullopt;
        std::ostringstream report;
        report << referee_->fault() << "\nat command " << sent_ << "; the last commands:\n";
        for (const std::string& line : recent_)
            report << "  " << line.substr(0, 200) << (line.size() > 200 ? "..." : "") << "\n";
        return report.str();
    }

private:
    bool ok() const { return referee_->fault().empty(); }

    void send(const std::string& line) {
        if (trace_) std::cerr << sent_ << " > " << line.substr(0, 200) << "\n";
        engine_.send(line);
        ++sent_;
        recent_.push_back(line);
        if (recent_.size() > 30) recent_.pop_front();
        if (release_after_ > 0 && --release_after_ == 0) release();
    }

    // A command, often spaced otherwise.
    void send_command(const std::string& line) { send(random_.percent(30) ? respaced(line, random_) : line); }

    // Ends the newest go's wait for a stop or ponderhit.
    void release() {
        release_after_ = 0;
        if (referee_->newest_is_unreleased_ponder() && random_.percent(60)) {
            send_command("ponderhit");
            referee_->ponderhit_sent();
        } else if (referee_->waits_for_release() || referee_->newest_is_unreleased_ponder()) {
            send_command("stop");
            referee_->stop_sent();
        }
    }

    void settle() {
        release();
        referee_->settle();
    }

    // One family of commands per step.
    void step() {
        referee_->take_output();
        int roll = random_.below(100);
        if (roll < 18) {
            send_position();
        } else if (roll < 28) {
            send_go();
        } else if (roll < 38) {
            send_command("isready");
            referee_->expect_readyok();
        } else if (roll < 42) {
            send_command("stop");
            referee_->stop_sent();
        } else if (roll < 46) {
            send_command("ponderhit");
            referee_->ponderhit_sent();
        } else if (roll < 50) {
            send_command("ucinewgame");
        } else if (roll < 59) {
            send_command(random_option());
        } else if (roll < 69) {
            send(garbage());
        } else if (roll < 71) {
            send(overlong_line());
        } else if (roll < 81) {
            std::this_thread::sleep_for(milliseconds(random_.between(1, 15)));
        } else if (roll < 86) {
            ponder_on_answer();
        } else if (roll < 90) {
            check_idle();
        } else {
            settle();
        }
    }

    // Once every go is answered and an isready has shown that the engine has read all that came
    // before, nothing may think.
    void check_idle() {
        settle();
        if (!ok()) return;
        send_command("isready");
        referee_->expect_readyok();
        if (ok()) referee_->expect_no_thinking();
    }

    // A GUI with Ponder on: right after a bestmove with a predicted reply, the engine's move and
    // that reply, then a go ponder. A stop or ponderhit ends it some commands later, or none does:
    // then the next go, a settle or the quit at the end, whatever other commands come meanwhile.
    void ponder_on_answer() {
        settle();
        const auto& last = referee_->last_answer();
        if (!ok() || !last || last->ponder.empty() || !last_position_ok(*last)) return;
        position_ = continued(*last, sent_positions_.at(last->go.position_command), true);
        sent_positions_.insert_or_assign(position_.command, position_);
        send_command(position_.command);
        go_request go = go_in_position();
        go.command = "go ponder " + random_limits(go.position->white_to_move(), position_.crowded, go);
        go.ponder = true;
        start_go(std::move(go), random_.percent(50) ? random_.between(1, 6) : 0);
    }

    void send_position() {
        int kind = random_.below(100);
        const auto& last = referee_->last_answer();
        if (kind < 33 && last && last_position_ok(*last)) {
            position_ = continued(*last, sent_positions_.at(last->go.position_command), random_.percent(70));
        } else if (kind < 50) {
            ref_position start = ref_position::start();
            ref_position end = start;
            position_ = position_after("position startpos", start, random_moves(end, random_.between(0, 40), random_));
        } else if (kind < 62) {
            ref_position played = ref_position::start();
            random_moves(played, random_.between(1, 30), random_);
            ref_position end = played;
            position_ = position_after("position fen " + played.fen(), played,
                                       random_moves(end, random_.between(0, 4), random_));
        } else if (kind < 84) {
            ref_position start = random_position(random_);
            ref_position end = start;
            position_ =
                position_after("position fen " + start.fen(), start, random_moves(end, random_.between(0, 6), random_));
        } else if (kind < 88) {
            ref_position start = crowded_position(random_);
            ref_position end = start;
            position_ = position_after("position fen " + start.fen(), start,
                                       random_moves(end, random_.between(0, 4), random_), true);
        } else if (kind < 91) {
            // A long game: a position command of 6,000 to 25,000 characters.
            ref_position start = ref_position::start();
            ref_position end = start;
            position_ =
                position_after("position startpos", start, random_moves(end, random_.between(1200, 5000), random_));
        } else if (kind < 95) {
            position_ = {"position fen " + unreadable_fen(random_), std::nullopt, "", std::nullopt, {}};
        } else if (kind < 97) {
            position_ = {"position fen " + overfull_fen(random_), std::nullopt, "", std::nullopt, {}};
        } else {
            // An illegal move.
            position_ = {"position startpos moves e2e4 e7e5 e1e3", std::nullopt, "", std::nullopt, {}};
        }
        sent_positions_.insert_or_assign(position_.command, position_);
        send_command(position_.command);
    }

    static bool last_position_ok(const answered_go& last) {
        ref_position after = *last.go.position;
        after.play(*after.find(last.move));
        return !after.legal_moves().empty();
    }

    // The game goes on from the engine's answer: its move and a reply, its ponder move if there is
    // one and `predicted`.
    gui_position continued(const answered_go& last, const gui_position& from, bool predicted) {
        ref_position after = *last.go.position;
        std::vector<ref_move> moves = from.moves;
        moves.push_back(*after.find(last.move));
        after.play(moves.back());
        auto reply = last.ponder.empty() || !predicted ? std::nullopt : after.find(last.ponder);
        if (!reply) {
            std::vector<ref_move> legal = after.legal_moves();
            reply = legal[static_cast<std::size_t>(random_.below(static_cast<int>(legal.size())))];
        }
        moves.push_back(*reply);
        return position_after(from.base, *from.start, moves, from.crowded);
    }

    // A go for the position in force.
    go_request go_in_position() const {
        go_request go;
        go.position_command = position_.command;
        go.position = position_.board;
        return go;
    }

    void send_go() {
        if (referee_->unanswered() >= 2) settle();
        if (!ok()) return;
        go_request go = go_in_position();
        bool white = !go.position || go.position->white_to_move();
        int kind = random_.below(100);
        std::string limits = random_limits(white, position_.crowded, go);
        if (kind < 12) {
            go.command = "go infinite";
            go.infinite = true;
            go.limit.reset();
        } else if (kind < 24) {
            go.command = "go ponder " + limits;
            go.ponder = true;
        } else if (kind < 30) {
            // Huge clocks alone: the engine may think long; a stop ends it.
            go.command = "go wtime 9223372036854775807 btime 99999999999999999999";
            go.limit.reset();
        } else {
            go.command = "go " + limits;
        }
        bool open = go.infinite || go.ponder || !go.limit;
        start_go(std::move(go), open ? random_.between(1, 6) : 0);
    }

    // Sends the go; one that only a stop or ponderhit ends gets it after `release_after` commands,
    // or at none when 0.
    void start_go(go_request go, int release_after) {
        // The go ends the wait of an earlier one itself; a stop counted down for that one would
        // otherwise reach the engine after this go while the referee took it for the earlier one.
        release_after_ = 0;
        send_command(go.command);
        referee_->go_sent(std::move(go));
        release_after_ = release_after;
    }

    // One of the limit kinds, and how long the search may take with it; a move time alone where
    // only time bounds a search.
    std::string random_limits(bool white, bool time_only, go_request& go) {
        switch (time_only ? 2 : random_.below(6)) {
            case 0:
            case 1: {
                int depth = random_.percent(80) ? random_.between(1, 2) : random_.between(3, 4);
                go.limit = depth_allowance;
                return "depth " + std::to_string(depth);
            }
            case 2: {
                int time = random_.percent(80) ? random_.between(10, 60) : random_.between(61, 200);
                go.limit = milliseconds(time);
                return "movetime " + std::to_string(time);
            }
            case 3: {
                int own = random_.between(50, 1500), other = random_.between(50, 1500);
                go.limit = milliseconds(own);
                std::string text =
                    "wtime " + std::to_string(white ? own : other) + " btime " + std::to_string(white ? other : own);
                if (random_.percent(50))
                    text += " winc " + std::to_string(random_.between(0, 50)) + " binc " +
                            std::to_string(random_.between(0, 50));
                if (random_.percent(40)) text += " movestogo " + std::to_string(random_.between(5, 40));
                return text;
            }
            case 4: {
                // Words the engine skips, next to a depth that bounds the search; a last keyword without its number.
                const char* extra[] = {"nodes 5000 ", "mate 3 ", "searchmoves e2e4 d2d4 ", "nodes ", ""};
                const char* last[] = {"", " movetime", " wtime", " winc"};
                go.limit = depth_allowance;
                return std::string(extra[random_.below(5)]) + "depth " + std::to_string(random_.between(1, 3)) +
                       last[random_.below(4)];
            }
            default: {
                // GUI numbers far beyond any clock, with a limit that still holds.
                const char* huge[] = {
                    "wtime 99999999999999999999 btime 99999999999999999999",
                    "wtime -99999999999999999999 btime 9223372036854775807 movestogo 9223372036854775807",
                    "winc 9223372036854775807 binc 9223372036854775807 movestogo -5",
                    "wtime 18446744073709551616 btime 18446744073709551616 winc -1 binc -1"};
                std::string text = huge[random_.below(4)];
                if (random_.percent(50)) {
                    go.limit = depth_allowance;
                    return text + " depth " + std::to_string(random_.between(1, 3));
                }
                int time = random_.between(10, 100);
                go.limit = milliseconds(time);
                return text + " movetime " + std::to_string(time);
            }
        }
    }

    std::string random_option() {
        switch (random_.below(6)) {
            case 0: return std::string("setoption name Ponder value ") + (random_.percent(50) ? "true" : "false");
            case 1: return std::string("setoption name OwnBook value ") + (random_.percent(50) ? "true" : "false");
            case 2: {
                // Values of the combo and others that name a rate, then some that name none.
                const char* rates[] = {"x1", "x2", "x5", "x10", "maxi", "MAX", "-3", "x99999999999999999999"};
                const char* no_rate[] = {"X5", "X2", "foo", "x0", "0"};
                const char* value = random_.percent(70) ? rates[random_.below(static_cast<int>(std::size(rates)))]
                                                        : no_rate[random_.below(static_cast<int>(std::size(no_rate)))];
                return std::string("setoption name Vitesse value ") + value;
            }
            case 3: return "setoption name Hash value 64";
            case 4: return "setoption name Ponder";
            default: return "setoption value true";
        }
    }

    // A line that is no command: nothing like one, or words that begin with a command's letters, a
    // command's word with more words after it, a command in capitals.
    std::string garbage() {
        const char* lines[] = {"xyzzy",       "uci please",        "isready now", "stopp",   "ponderhit later",
                               "ucinewgame!", "quitting",          "#go depth 1", "\t \t",   "",
                               "   ",         "Position startpos", "GO infinite", "quit now"};
        const char* near_commands[] = {"goodbye",     "gopher 3",       "positional play",
                                       "isreadyy",    "stopper",        "go-infinite",
                                       "ucinewgames", "\tGO\tinfinite", "setoptions name Ponder value true"};
        if (random_.percent(20)) return near_commands[random_.below(static_cast<int>(std::size(near_commands)))];
        if (random_.percent(60)) return lines[random_.below(static_cast<int>(std::size(lines)))];
        std::string text = "~";
        for (int i = random_.between(1, 80); i > 0; --i) text += static_cast<char>(random_.between(32, 126));
        return text;
    }

    // Long lines, a few of them past the engine's reader (1 MiB), which drops them whole; none is a
    // command, however it ends.
    std::string overlong_line() {
        const char* tails[] = {"", "quit", "isready", " isready", "\tgo infinite", " stop"};
        std::string tail = tails[random_.below(static_cast<int>(std::size(tails)))];
        auto length = [&] { return static_cast<std::size_t>(random_.between(16'000, 40'000)); };
        switch (random_.below(10)) {
            case 0: {
                const char fills[] = {' ', 'x', '\t'};
                std::size_t past = gui_line_reader::max_line + static_cast<std::size_t>(random_.between(1, 70'000));
                return std::string(past, fills[random_.below(3)]) + tail;
            }
            case 1:
            case 2: return "setoption name " + std::string(length(), 'x') + " value true";
            case 3:
            case 4: return "debug " + std::string(length(), 'y') + tail;
            default: return std::string(length(), 'x') + tail;
        }
    }

    // The exchange ends with a quit: after every go is answered and nothing thinks, or, now and
    // then, during a go ponder that nothing has ended.
    void finish() {
        if (referee_->newest_is_unreleased_ponder() && random_.percent(50)) {
            release_after_ = 0;
            referee_->quit_sent();
        } else {
            check_idle();
            if (!ok()) return;
        }
        send("quit");
        auto status = engine_.process().wait_exit(5s);
        referee_->take_output();
        if (!status) referee_->fail("the process did not end within 5 s of quit");
        if (status && *status != 0) referee_->fail("the process ended with status " + std::to_string(*status));
    }

    seeded_random random_;
    std::size_t commands_;
    bool trace_ = std::getenv("DV_SOAK_TRACE") != nullptr;
    engine_session engine_{DV_ENGINE_BINARY};
    std::optional<soak_referee> referee_;
    std::size_t sent_ = 0;
    std::deque<std::string> recent_;
    gui_position position_ = position_after("position startpos", ref_position::start(), {});  // the first command
    int release_after_ = 0;  // commands until the open go is stopped or ponderhit
    std::map<std::string, gui_position> sent_positions_;
};

TEST(UciSoak, SeededRandomExchange) {
    std::uint64_t seed = setting("DV_SOAK_SEED", 20240612);
    std::size_t commands = setting("DV_SOAK_COMMANDS", 3000);
    std::cout << "soak: DV_SOAK_SEED=" << seed << " DV_SOAK_COMMANDS=" << commands << std::endl;
    auto started = std::chrono::steady_clock::now();
    soak_run run(seed, commands);
    auto fault = run.run();
    ASSERT_FALSE(fault) << "seed " << seed << ": " << *fault;
    std::cout << "soak: " << commands << " commands in "
              << std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - started).count() << " ms"
              << std::endl;
}

}  // namespace
}  // namespace dv::test
