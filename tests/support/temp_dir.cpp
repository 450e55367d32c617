/*
 * Makes a uniquely named directory current for the object's lifetime.
 */
#include "tests/support/temp_dir.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace dv::testsupport {

temp_dir::temp_dir() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "dv_test_XXXXXX").string();
    // mkdtemp replaces the X's in the buffer itself, so afterwards pattern holds the real name.
    if (!mkdtemp(pattern.data())) {
        std::perror("temp_dir: mkdtemp");
        std::abort();
    }
    dir_ = pattern;
    std::filesystem::current_path(dir_);
}

temp_dir::~temp_dir() {
    std::error_code ec;
    // Leaves the directory before deleting it; the error_code overloads report failures without
    // throwing from the destructor.
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(dir_, ec);
}

}  // namespace dv::testsupport
