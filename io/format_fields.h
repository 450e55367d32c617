#pragma once
// Editing of single fields: numbers and texts to and from the columns of a record.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "io/word.h"

namespace dv {

// The 8 characters of a character word, first character from the lowest byte.
std::array<char, 8> word_chars(word w);

// Output: each appends exactly w characters to `out`; a number that does not fit gives w asterisks.
void put_int(std::string& out, word v, unsigned w);
void put_hex(std::string& out, word v, unsigned w);
void put_real(std::string& out, float v, unsigned w, unsigned d);
// The first w characters of `text`, or w - L blanks followed by its L characters.
void put_text(std::string& out, std::string_view text, unsigned w);

// Input from a field of w columns (blank-padded by the caller); false when it is no number.
// Blanks are ignored; an all-blank field is 0.
bool get_int(std::string_view field, word& v);
bool get_hex(std::string_view field, word& v);
bool get_real(std::string_view field, unsigned d, float& v);
// Left-justified into dst[0..len), blank-padded; a field wider than len gives its last len characters.
void get_text(std::string_view field, char* dst, std::size_t len);

}  // namespace dv
