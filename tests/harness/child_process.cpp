/*
 * Starts a program with fork and exec, its standard input and output joined to two pipes, and
 * exchanges text lines with it. Output gathers in pending_, from which read_line cuts one line at
 * a time; read_until builds on read_line. Waits run against a steady-clock deadline fixed on
 * entry. wait_exit and the destructor share exited_, which records that the child has been reaped
 * and its pid is no longer ours.
 */
#include "tests/harness/child_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace dv::test {
namespace {

using clock = std::chrono::steady_clock;

// Never negative, because poll takes a negative timeout as no limit; past the deadline, 0 makes it
// a mere check for waiting data.
int remaining_ms(clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

child_process::child_process(const std::string& program, const environment& env) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        close(in[0]);
        // The child must not keep the write end of its own input, or it would never see end of
        // file after close_input.
        close(in[1]);
        close(out[0]);
        close(out[1]);
        for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails; _exit skips the exit handlers and stdio buffers copied from
        // the parent.
        _exit(127);
    }
    close(in[0]);
    // With this copy open, read would not report the end of the output when the child ends.
    close(out[1]);
    to_child_ = in[1];
    from_child_ = out[0];
    signal(SIGPIPE, SIG_IGN);  // a child that has ended must not end the test
}

child_process::~child_process() {
    close_input();
    // A reaped pid may already belong to another process, so it must not be killed.
    if (!exited_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    close(from_child_);
}

void child_process::send(std::string_view line) {
    std::string text = std::string(line) + "\n";
    if (write(to_child_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        throw std::runtime_error("write to the child failed");
}

void child_process::close_input() {
    if (to_child_ >= 0) close(to_child_);
    to_child_ = -1;
}

std::optional<std::string> child_process::read_line(std::chrono::milliseconds timeout) {
    auto deadline = clock::now() + timeout;
    while (true) {
        // One read may bring several lines or part of one; the rest stays in pending_ for the next
        // call, even after a timeout.
        if (auto nl = pending_.find('\n'); nl != std::string::npos) {
            std::string line = pending_.substr(0, nl);
            pending_.erase(0, nl + 1);
            return line;
        }
        pollfd p{from_child_, POLLIN, 0};
        if (poll(&p, 1, remaining_ms(deadline)) <= 0) return std::nullopt;
        char buffer[4096];
        ssize_t n = read(from_child_, buffer, sizeof buffer);
        if (n <= 0) return std::nullopt;
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
}

std::optional<std::string> child_process::read_until(const std::function<bool(const std::string&)>& wanted,
                                                     std::chrono::milliseconds timeout,
                                                     std::vector<std::string>* seen) {
    auto deadline = clock::now() + timeout;
    // The lines share one deadline: with 500 ms and a line after 200 ms, the next read waits at
    // most 300 ms.
    while (auto line = read_line(std::chrono::milliseconds(remaining_ms(deadline)))) {
        if (seen != nullptr) seen->push_back(*line);
        if (wanted(*line)) return line;
    }
    return std::nullopt;
}

std::optional<int> child_process::wait_exit(std::chrono::milliseconds timeout) {
    auto deadline = clock::now() + timeout;
    while (true) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            exited_ = true;
            // Death by a signal is told apart as the shell does it: SIGKILL, 9, gives 137.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        if (clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace dv::test
