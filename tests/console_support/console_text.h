#pragma once
// Console texts for tests: character-word lines, files and printed text cut into lines.
#include <string>
#include <string_view>
#include <vector>

#include "core/areas/array.h"
#include "tests/console_support/console_command.h"  // set_cmdline

namespace dv::testsupport {

// A buffer of character words as text, trailing blanks dropped.
std::string words_text(const arr<word, 1, 80>& line);

// The whole content of a file ("" when there is none).
std::string file_text(const std::string& path);

// Text cut at each '\n', trailing blanks dropped (a last line without one is kept when it is not
// empty).
std::vector<std::string> text_lines(const std::string& text);

}  // namespace dv::testsupport
