// The main of the suites that run the engine core in the test's own process: the test hooks are
// its host. No console program is installed: a test that calls into it belongs with the console
// suites.
#include "tests/support/test_hooks.h"

int main(int argc, char** argv) { return dv::testhooks::run_all_tests(argc, argv); }
