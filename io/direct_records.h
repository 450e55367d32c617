#pragma once
// Direct-access records on disk, numbered from 1.
// Formatted: record n is recl characters and a '\n' at (n - 1) * (recl + 1).
// Unformatted: record n is the recl bytes at (n - 1) * recl; words are stored little-endian
// (the byte order of a character word: first character in the lowest byte).
#include <cstddef>
#include <string>
#include <vector>

#include "io/format.h"

namespace dv {

iostat read_text_record(int fd, word recl, word rec, std::string& record);
// Writes records rec, rec + 1, ..., each blank-filled to recl characters; records between the end
// of the file and rec are created blank.
iostat write_text_records(int fd, word recl, word rec, const std::vector<std::string>& records);

iostat read_word_record(int fd, word recl, word rec, word* w, std::size_t count);

}  // namespace dv
