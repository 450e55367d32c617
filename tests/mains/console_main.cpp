// The main of the suites that run the console program in the test's own process: the test hooks
// are its host, and the console program's calls are installed as the program installs them.
#include "console/game/main_program.h"
#include "tests/support/test_hooks.h"

int main(int argc, char** argv) {
    dv::install_console(dv::console_program_calls);
    return dv::testhooks::run_all_tests(argc, argv);
}
