#pragma once
// Captures what the process writes to file descriptor 1 while the object lives (stdio output
// included: it is flushed on both ends).
#include <string>

namespace dv::testsupport {

class capture_stdout {
public:
    capture_stdout();
    ~capture_stdout();
    capture_stdout(const capture_stdout&) = delete;
    capture_stdout& operator=(const capture_stdout&) = delete;

    // Everything written so far.
    std::string text() const;

private:
    int saved_ = -1;
    int file_ = -1;
};

}  // namespace dv::testsupport
