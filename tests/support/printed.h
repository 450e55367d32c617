#pragma once
// What a piece of code writes to descriptor 1, captured and returned once it has finished, so
// the test's own failure messages are not captured with it.
#include <string>

#include "tests/support/capture_stdout.h"

namespace dv::testsupport {

template <typename F>
std::string printed(F&& f) {
    capture_stdout out;
    f();
    return out.text();
}

}  // namespace dv::testsupport
