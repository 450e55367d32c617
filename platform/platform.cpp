/*
 * Wraps POSIX calls so that failures come back as false, -1 or an empty result. The signal
 * functions work as a pair: hold_end_signals blocks the end signals, and wait_end_signal takes
 * them one at a time. owned_directory does its work through one open descriptor, so its listing,
 * locking and deleting stay with the directory it opened even if the name later points elsewhere.
 */
#include "platform/platform.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <system_error>
#include <thread>

namespace dv::platform {
namespace {

sigset_t end_signals() {
    sigset_t set;
    sigemptyset(&set);
    for (int n : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&set, n);
    return set;
}

// Reads and closes the directory stream.
std::vector<std::string> names_of(DIR* d) {
    std::vector<std::string> names;
    if (d == nullptr) return names;
    while (const dirent* e = readdir(d)) {
        std::string_view name = e->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    closedir(d);
    return names;
}

}  // namespace

std::int64_t monotonic_us() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    // Part microseconds are cut off: 1 s and 2,999 ns give 1,000,002.
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000 + t.tv_nsec / 1000;
}

void sleep_ms(std::int64_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void exit_now(int code) { _exit(code); }

int process_id() { return static_cast<int>(getpid()); }

void ignore_broken_pipe() { signal(SIGPIPE, SIG_IGN); }

void hold_end_signals() {
    const sigset_t set = end_signals();
    // A new thread inherits the signal mask of the thread that starts it, which is why this must
    // run first.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

int wait_end_signal() {
    const sigset_t set = end_signals();
    int n = 0;
    // sigwait returns an error number on failure, so the wait is repeated until a signal has been
    // taken.
    while (sigwait(&set, &n) != 0) {
    }
    return n;
}

bool start_detached_thread(std::function<void()> body) {
    try {
        std::thread(std::move(body)).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

std::vector<std::filesystem::path> temp_directories() {
    std::vector<std::filesystem::path> dirs;
    std::error_code ec;
    // An error here means that TMPDIR names no directory.
    if (auto dir = std::filesystem::temp_directory_path(ec); !ec) dirs.push_back(dir);
    // "/tmp" is not listed twice when the system names it too.
    if (dirs.empty() || dirs.front() != "/tmp") dirs.emplace_back("/tmp");
    return dirs;
}

bool make_private_directory(const std::filesystem::path& dir) { return mkdir(dir.c_str(), 0700) == 0; }

std::filesystem::path make_fresh_private_directory(const std::filesystem::path& prefix) {
    // mkdtemp replaces the six X in place, so name then holds the real path.
    std::string name = prefix.string() + "XXXXXX";
    if (mkdtemp(name.data()) == nullptr) return {};  // mkdtemp makes it with mode 0700
    return name;
}

bool change_directory(const std::filesystem::path& dir) { return chdir(dir.c_str()) == 0; }

std::vector<std::string> list_names(const std::filesystem::path& dir) { return names_of(opendir(dir.c_str())); }

bool remove_empty_directory(const std::filesystem::path& dir) { return rmdir(dir.c_str()) == 0; }

owned_directory::owned_directory(const std::filesystem::path& dir) {
    // O_NOFOLLOW refuses a link only in the last part of the path; links in the parts before it
    // are followed.
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    // The owner is read from the open descriptor, so a change of the name in between cannot affect
    // the answer. On failure fd_ stays -1, which the methods test for.
    if (fstat(fd, &st) != 0 || st.st_uid != geteuid()) {
        close(fd);
        return;
    }
    fd_ = fd;
}

owned_directory::~owned_directory() {
    if (fd_ >= 0) close(fd_);
}

bool owned_directory::lock() const {
    if (fd_ < 0) return false;
    int r = 0;
    // A signal handler can interrupt the wait; that is no refusal, so the call is repeated.
    do r = flock(fd_, LOCK_EX);
    while (r != 0 && errno == EINTR);
    return r == 0;
}

bool owned_directory::try_lock() const { return fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) == 0; }

bool owned_directory::is_at(const std::filesystem::path& dir) const {
    struct stat here {
    }, named{};
    // Device and inode together identify a directory. lstat looks at the name itself, so a link
    // put in its place does not match.
    return fd_ >= 0 && fstat(fd_, &here) == 0 && lstat(dir.c_str(), &named) == 0 && here.st_dev == named.st_dev &&
           here.st_ino == named.st_ino;
}

std::vector<std::string> owned_directory::entry_names() const {
    if (fd_ < 0) return {};
    int fd = dup(fd_);  // closedir closes the descriptor it was given
    if (fd < 0) return {};
    DIR* d = fdopendir(fd);
    if (d == nullptr) {
        close(fd);
        return {};
    }
    // The duplicate shares its read position with fd_, so after one listing the next would start
    // at the end and find nothing. Closing the duplicate does not release the lock, because fd_
    // still holds the same open file.
    rewinddir(d);
    return names_of(d);
}

bool owned_directory::remove_entry(const std::string& name) const {
    return fd_ >= 0 && unlinkat(fd_, name.c_str(), 0) == 0;
}

int redirect_stdout_to_pipe(std::size_t size, int& saved_stdout) {
    saved_stdout = dup(1);
    int ends[2];
    if (pipe(ends) != 0) return -1;
    // A pipe of another size still carries every line; the size only sets how much the console
    // program may print ahead of the reader.
    fcntl(ends[1], F_SETPIPE_SZ, static_cast<int>(size));
    dup2(ends[1], 1);
    // Descriptor 1 is now the write end. A second one left open would keep the reader from seeing
    // the end of the stream after 1 is closed.
    close(ends[1]);
    return ends[0];
}

std::int64_t read_some(int fd, char* buffer, std::size_t n) { return read(fd, buffer, n); }

void write_all(int fd, std::string_view data) {
    while (!data.empty()) {
        // A write may take only part of the data: if 4 of 10 bytes go out, the loop sends the
        // other 6.
        ssize_t n = write(fd, data.data(), data.size());
        if (n <= 0) return;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace dv::platform
