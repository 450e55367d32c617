#pragma once
// Small text helpers of the UCI layer.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dv {

// The blank-separated tokens of a text.
std::vector<std::string_view> split_blanks(std::string_view text);
// The words of a GUI line: separated by any run of blanks and tabs.
std::vector<std::string_view> split_words(std::string_view text);
// The first word of a text and the text after it; an empty word when there is none.
std::pair<std::string_view, std::string_view> first_word(std::string_view text);
// The words with one blank between two.
std::string join_words(std::span<const std::string_view> words);
// A signed decimal number read from the start of the text; 0 when it starts with none.
// Out-of-range numbers saturate.
std::int64_t leading_number(std::string_view text);
bool equal_ignoring_case(std::string_view a, std::string_view b);
// The text without the trailing characters that occur in `chars`.
std::string_view trim_end(std::string_view text, std::string_view chars);
// Index of the first non-blank character, or the text's length.
std::size_t first_non_blank(std::string_view text);

}  // namespace dv
