#pragma once
// Texts and files as their lines, without the line ends. Header-only, like temp_dir.h.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace dv::testsupport {

inline std::vector<std::string> lines_of(std::istream& in) {
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

inline std::vector<std::string> lines_of(const std::string& text) {
    std::istringstream in(text);
    return lines_of(in);
}

// None when the file cannot be read.
inline std::vector<std::string> file_lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    return lines_of(in);
}

}  // namespace dv::testsupport
