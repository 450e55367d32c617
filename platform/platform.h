#pragma once
// Operating-system services of the product; no file outside platform/ calls the system.
//
// Two services that the layer was first written against have no counterpart here and need none:
// the request for a 1 ms timer resolution (sleeps here are that fine already) and the binary mode
// of standard input and of the output pipe (nothing translates line ends on this system).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dv::platform {

// Microseconds of a monotonic clock.
std::int64_t monotonic_us();
void sleep_ms(std::int64_t ms);
// Ends the process at once, without exit handlers.
[[noreturn]] void exit_now(int code);
int process_id();

// A broken GUI pipe must end a reply silently, not the process.
void ignore_broken_pipe();

// The signals that end the process (SIGTERM, SIGINT, SIGHUP) are held back from every thread
// started afterwards, so that one thread can take them with wait_end_signal. Called before any
// thread is started.
void hold_end_signals();
// Waits for one of the held signals and gives its number.
int wait_end_signal();

// Starts `body` on a detached thread; false when the system cannot start one.
bool start_detached_thread(std::function<void()> body);

// The temporary directories to work in, in order: the system's, when it names one, then "/tmp".
std::vector<std::filesystem::path> temp_directories();
// Creates `dir` with mode 0700; false when the name is taken or the directory cannot be made.
bool make_private_directory(const std::filesystem::path& dir);
// Creates a new directory of mode 0700 named `prefix` plus a random suffix; "" on failure.
std::filesystem::path make_fresh_private_directory(const std::filesystem::path& prefix);
bool change_directory(const std::filesystem::path& dir);
// The names of a directory's entries, "." and ".." left out.
std::vector<std::string> list_names(const std::filesystem::path& dir);
// Removes an empty directory; never follows a symbolic link.
bool remove_empty_directory(const std::filesystem::path& dir);

// A directory opened without following a symbolic link, and only when the user running the
// process owns it; otherwise is_open() is false and nothing in it can be touched.
class owned_directory {
public:
    explicit owned_directory(const std::filesystem::path& dir);
    ~owned_directory();
    owned_directory(const owned_directory&) = delete;
    owned_directory& operator=(const owned_directory&) = delete;

    bool is_open() const { return fd_ >= 0; }
    // The directory's exclusive lock, held while the object lives and never longer than the
    // process, however it ends. lock() waits while another holder has it; try_lock() does not
    // wait. Both give false when the lock is not taken (held elsewhere, or refused by the system).
    bool lock() const;
    bool try_lock() const;
    // Whether `dir` still names this directory: false once it has been removed or replaced.
    bool is_at(const std::filesystem::path& dir) const;
    // The names of its entries, "." and ".." left out.
    std::vector<std::string> entry_names() const;
    // Deletes a file or a link inside; a subdirectory is left alone.
    bool remove_entry(const std::string& name) const;

private:
    int fd_ = -1;
};

// Keeps a duplicate of descriptor 1 and makes a new pipe of `size` bytes the process's standard
// output. Gives the read end and sets `saved_stdout`; -1 when no pipe could be made.
int redirect_stdout_to_pipe(std::size_t size, int& saved_stdout);
// Reads at most n bytes; 0 or less at the end or on an error.
std::int64_t read_some(int fd, char* buffer, std::size_t n);
// Writes all of `data`, stopping early when a write returns 0 or less.
void write_all(int fd, std::string_view data);

}  // namespace dv::platform
