#pragma once
// Book files for tests: images written in the current directory as the start-up writes them, and
// opened on their units as the main program opens them.
#include <span>
#include <vector>

#include "core/areas/array.h"

namespace dv::testsupport {

// The image's bytes as little-endian words.
std::vector<word> book_words(std::span<const unsigned char> image);

// Writes "book", "bookw" and "bookb" and opens them on units 10, 8 and 9 (direct access,
// unformatted, 800-byte records).
void open_book_files(const std::vector<word>& book, const std::vector<word>& white, const std::vector<word>& black);

// Opens the files that open_book_files wrote again, after a set-up's reset closed the units.
void open_book_units();

}  // namespace dv::testsupport
