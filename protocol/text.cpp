/*
 * Cuts, joins and compares pieces of text for the UCI layer. Splitting and first_word rest on two
 * index helpers that step over separators and over tokens in turn. The views handed back point
 * into the caller's characters, so that text must outlive them; join_words returns a string of its
 * own.
 */
#include "protocol/text.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace dv {
namespace {

bool is_blank(char c) { return c == ' '; }
bool is_word_separator(char c) { return c == ' ' || c == '\t'; }

// The index of the first character from i on that is no separator, or the text's length.
template <typename Separator>
std::size_t skip_separators(std::string_view text, std::size_t i, Separator is_separator) {
    while (i < text.size() && is_separator(text[i])) ++i;
    return i;
}

// The index of the first separator from i on, or the text's length.
template <typename Separator>
std::size_t skip_token(std::string_view text, std::size_t i, Separator is_separator) {
    while (i < text.size() && !is_separator(text[i])) ++i;
    return i;
}

template <typename Separator>
std::vector<std::string_view> split_at(std::string_view text, Separator is_separator) {
    std::vector<std::string_view> tokens;
    // With "go  depth", end is 2 and the next i is 4, so the double blank yields no empty token.
    // Text made of separators alone never enters the loop.
    for (std::size_t i = skip_separators(text, 0, is_separator); i < text.size();) {
        std::size_t end = skip_token(text, i, is_separator);
        tokens.push_back(text.substr(i, end - i));
        i = skip_separators(text, end, is_separator);
    }
    return tokens;
}

}  // namespace

std::vector<std::string_view> split_blanks(std::string_view text) { return split_at(text, is_blank); }

std::vector<std::string_view> split_words(std::string_view text) { return split_at(text, is_word_separator); }

std::pair<std::string_view, std::string_view> first_word(std::string_view text) {
    std::size_t begin = skip_separators(text, 0, is_word_separator);
    std::size_t end = skip_token(text, begin, is_word_separator);
    // The rest keeps its leading separator: "go depth 5" gives "go" and " depth 5".
    return {text.substr(begin, end - begin), text.substr(end)};
}

std::string join_words(std::span<const std::string_view> words) {
    std::string text;
    for (std::string_view w : words) {
        if (!text.empty()) text += ' ';
        text += w;
    }
    return text;
}

std::int64_t leading_number(std::string_view text) {
    // strtoll stops at a terminating zero, which a view need not have; the copy supplies it.
    std::string copy(text);
    return std::strtoll(copy.c_str(), nullptr, 10);
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // tolower is undefined for negative values other than EOF, hence the casts to unsigned char.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string_view trim_end(std::string_view text, std::string_view chars) {
    std::size_t end = text.find_last_not_of(chars);
    // "go  " trimmed of blanks has end 1, so two characters stay.
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::size_t first_non_blank(std::string_view text) {
    std::size_t f = text.find_first_not_of(' ');
    return f == std::string_view::npos ? text.size() : f;
}

}  // namespace dv
