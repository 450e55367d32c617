/*
 * Turns console words, files and printed output into strings that tests can compare; trailing
 * blanks are cut from words and lines, while file bytes stay as they are.
 */
#include "tests/console_support/console_text.h"

#include <fstream>
#include <sstream>

#include "core/areas/ctlcom.h"
#include "io/word.h"

namespace dv::testsupport {

std::string words_text(const arr<word, 1, 80>& line) {
    std::string s = wordstext(line.data(), 80);
    return s.substr(0, s.find_last_not_of(' ') + 1);
}

std::string file_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Empty lines inside the text are kept, but a final '\n' adds none: "a\n\nb\n" gives "a", "", "b".
std::vector<std::string> text_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type at = 0;
    while (at < text.size()) {
        auto end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
        at = end + 1;
    }
    return lines;
}

}  // namespace dv::testsupport
