// A scripted stand-in for the console program, linked with the real UCI layer so that start-up,
// the two protocol threads, the pipe and the shutdown can be tested in a real process.
//
// It answers the three start-up questions, reports where it runs and the sizes of the book files,
// and answers every "go" with one progress line, a search that polls until it is told to stop,
// and the announcement of 1. e4 as white (the tests play it from the start position).
// On "end" it ends the process with exit code 0, unless DV_FAKE_CONSOLE_END is "ignore".
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "core/hooks.h"
#include "io/io_hooks.h"
#include "io/unit_numbers.h"

namespace dv {
namespace {

std::string read_console_line() {
    char buffer[console_line];
    word status = 0;
    io_hooks.engine_getline(buffer, status, console_line);
    std::string line(buffer, sizeof buffer);
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

void print(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

std::string file_size(const char* name) {
    std::error_code ec;
    auto size = std::filesystem::file_size(name, ec);
    return ec ? "none" : std::to_string(size);
}

void search() {
    print("                  1    0:00     0.250  e4 e5");
    word nodes = 0, pondering = 0, ponderhit = 0;
    do nodes += 512;
    while (hooks.host.engine_poll(nodes, pondering, ponderhit) != 2);
    print(" my move    1. e4");
}

}  // namespace

void runmain() {
    print(" Dorn Vimbo version 49h ");
    print(" what is your name?");
    read_console_line();
    hooks.host.enter_scratch_dir();
    print(" are you continuing your last game?");
    read_console_line();
    print(" should I play white?");
    read_console_line();
    print(" fake console: cwd=" + std::filesystem::current_path().string() + " book=" + file_size("book") +
          " bookw=" + file_size("bookw") + " bookb=" + file_size("bookb"));
    const char* end_mode = std::getenv("DV_FAKE_CONSOLE_END");
    bool ignore_end = end_mode != nullptr && std::string_view(end_mode) == "ignore";
    while (true) {
        print(" your move, dv");
        std::string line = read_console_line();
        if (line == "end" && !ignore_end) std::exit(0);
        if (line == "go") search();
    }
}

}  // namespace dv
