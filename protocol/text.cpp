/*
 * Cuts and reads command text for the UCI layer; the functions that return views point into the
 * caller's text and copy nothing.
 */
#include "protocol/text.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace dv {

std::vector<std::string_view> split_blanks(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (true) {
        // A run of blanks yields no empty token, and only the space counts as a blank, not a tab.
        i = text.find_first_not_of(' ', i);
        if (i == std::string_view::npos) return tokens;
        std::size_t end = text.find(' ', i);
        if (end == std::string_view::npos) end = text.size();
        tokens.push_back(text.substr(i, end - i));
        i = end;
    }
}

std::int64_t leading_number(std::string_view text) {
    // strtoll needs a terminating null, which a view need not have.
    std::string copy(text);
    return std::strtoll(copy.c_str(), nullptr, 10);
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string_view trim_end(std::string_view text, std::string_view chars) {
    std::size_t end = text.find_last_not_of(chars);
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::size_t first_non_blank(std::string_view text) {
    std::size_t f = text.find_first_not_of(' ');
    // The length, unlike npos, can go straight to remove_prefix even when the text is all blanks.
    return f == std::string_view::npos ? text.size() : f;
}

}  // namespace dv
