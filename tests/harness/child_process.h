#pragma once
// A program started as a child process with pipes on its standard input and output, the way a
// chess GUI starts an engine. Every wait is bounded; the child is killed if it outlives the object.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dv::test {

class child_process {
public:
    using environment = std::vector<std::pair<std::string, std::string>>;  // added to the parent's

    child_process(const std::string& program, const environment& env);
    ~child_process();
    child_process(const child_process&) = delete;
    child_process& operator=(const child_process&) = delete;

    pid_t pid() const { return pid_; }
    void send(std::string_view line);  // adds the newline
    void close_input();
    // The next output line; nothing when none comes within the timeout or the output ended.
    std::optional<std::string> read_line(std::chrono::milliseconds timeout);
    // Reads lines until one satisfies `wanted` and returns it; every line read is added to `seen`.
    std::optional<std::string> read_until(const std::function<bool(const std::string&)>& wanted,
                                          std::chrono::milliseconds timeout, std::vector<std::string>* seen = nullptr);
    // The exit code, or nothing when the child has not ended within the timeout.
    std::optional<int> wait_exit(std::chrono::milliseconds timeout);

private:
    pid_t pid_ = -1;
    int to_child_ = -1;
    int from_child_ = -1;
    std::string pending_;
    bool exited_ = false;
};

}  // namespace dv::test
