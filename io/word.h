#pragma once
// The 64-bit word of every area and record, and character words: up to 8 characters in one
// word, first character in the lowest byte, blank-padded. Texts kept one character per word use
// the first byte of each word.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dv {

using word = std::int64_t;

// The first min(length, 8) characters of text in one word, the rest blanks.
word wordpk(const char* text, word length);
inline word wordpk(std::string_view text) { return wordpk(text.data(), static_cast<word>(text.size())); }

// A character as a one-character word: the character followed by seven blanks.
word charword(char c);
// The first character of a character word.
inline char wordchar(word w) { return static_cast<char>(static_cast<std::uint64_t>(w) & 0xFF); }

// The text of n one-character words, and the reverse (blank-filling the n words).
std::string wordstext(const word* w, std::size_t n);
void textwords(std::string_view text, word* w, std::size_t n);

}  // namespace dv
