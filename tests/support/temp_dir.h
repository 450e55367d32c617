#pragma once
// Temporary directories for tests. Header-only, so that test programs that do not link the test
// support library (it defines the engine's hooks) can use them too.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace dv::testsupport {

// A fresh temporary directory, removed with everything in it when the object goes.
class plain_temp_dir {
public:
    plain_temp_dir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dv_test_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("plain_temp_dir: mkdtemp failed");
        dir_ = pattern;
    }
    ~plain_temp_dir() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    plain_temp_dir(const plain_temp_dir&) = delete;
    plain_temp_dir& operator=(const plain_temp_dir&) = delete;

    const std::filesystem::path& path() const { return dir_; }

private:
    std::filesystem::path dir_;
};

// A plain_temp_dir made the current directory while the object lives.
class temp_dir {
public:
    temp_dir() : previous_(std::filesystem::current_path()) { std::filesystem::current_path(dir_.path()); }
    ~temp_dir() {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
    }
    temp_dir(const temp_dir&) = delete;
    temp_dir& operator=(const temp_dir&) = delete;

    const std::filesystem::path& path() const { return dir_.path(); }

private:
    std::filesystem::path previous_;
    plain_temp_dir dir_;
};

}  // namespace dv::testsupport
