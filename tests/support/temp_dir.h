#pragma once
// A fresh temporary directory made the current directory while the object lives; removed after.
#include <filesystem>

namespace dv::testsupport {

class temp_dir {
public:
    temp_dir();
    ~temp_dir();
    temp_dir(const temp_dir&) = delete;
    temp_dir& operator=(const temp_dir&) = delete;

    const std::filesystem::path& path() const { return dir_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path dir_;
};

}  // namespace dv::testsupport
