#include "tests/support/console_run.h"

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include "io/units.h"
#include "tests/support/test_hooks.h"

namespace dv::testsupport {
namespace {

[[noreturn]] void give_up(const char* what) {
    std::perror(what);
    std::abort();
}

// An empty book of two records: the program finds no book move in it. The first word of
// record 1 is the number of records (little-endian).
void write_empty_book(const std::filesystem::path& dir) {
    std::string image(1600, '\0');
    image[0] = 2;
    for (const char* name : {"book", "bookw", "bookb"}) {
        std::ofstream out(dir / name, std::ios::binary);
        out.write(image.data(), static_cast<std::streamsize>(image.size()));
        if (!out) give_up("console_run: writing the book files");
    }
}

// A file of its own for each captured descriptor, outside the scratch directory: a file
// cannot block the writer as a full pipe would.
int capture_file() {
    char name[] = "/tmp/dv_console_XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) give_up("console_run: mkstemp");
    unlink(name);
    return fd;
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t nl = text.find('\n', from);
        if (nl == std::string::npos) nl = text.size();
        std::string line = text.substr(from, nl - from);
        line.erase(line.find_last_not_of(' ') + 1);
        result.push_back(std::move(line));
        from = nl + 1;
    }
    return result;
}

std::string read_all(int fd) {
    std::string all;
    char buf[4096];
    for (off_t at = 0;;) {
        const ssize_t n = pread(fd, buf, sizeof buf, at);
        if (n <= 0) break;
        all.append(buf, static_cast<std::size_t>(n));
        at += n;
    }
    return all;
}

}  // namespace

std::vector<std::string> console_transcript::lines() const { return split_lines(out); }

console_run::console_run(program entry) : entry_(entry) { write_empty_book(dir_.path()); }

console_transcript console_run::run(const std::vector<std::string>& lines, const std::function<void()>& setup,
                                    unsigned seconds) const {
    const int out_fd = capture_file();
    const int err_fd = capture_file();
    // Output still buffered in this process would otherwise be written a second time by the child.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) give_up("console_run: fork");
    if (child == 0) {
        if (dup2(out_fd, STDOUT_FILENO) < 0 || dup2(err_fd, STDERR_FILENO) < 0) _exit(125);
        if (chdir(dir_.path().c_str()) != 0) _exit(126);
        reset_units();
        testhooks::reset();
        testhooks::set_scratch_dir(dir_.path().string());
        for (const std::string& line : lines) testhooks::queue_line(line);
        alarm(seconds);
        if (setup) setup();
        entry_();
        _exit(124);  // the console program never returns
    }
    int wstatus = 0;
    while (waitpid(child, &wstatus, 0) < 0) {
        if (errno != EINTR) give_up("console_run: waitpid");
    }
    console_transcript t;
    t.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    t.out = read_all(out_fd);
    t.err = read_all(err_fd);
    close(out_fd);
    close(err_fd);
    return t;
}

bool console_run::exists(std::string_view name) const { return std::filesystem::exists(dir_.path() / name); }

std::string console_run::file(std::string_view name) const {
    std::ifstream in(dir_.path() / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> console_run::records(std::string_view name) const { return split_lines(file(name)); }

}  // namespace dv::testsupport
