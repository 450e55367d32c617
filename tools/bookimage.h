#pragma once
// The built-in book image: 3000 records of 50 (key, value) pairs, each position in its home
// record, with the figures the engine's book is known by.
#include <string>
#include <vector>

#include "core/array.h"
#include "tools/bookscore.h"

namespace dv::bookbuild {

inline constexpr word records = 3000;
inline constexpr word pairs = 80887;        // besides the count in record 1
inline constexpr word fewest = 10;          // pairs of the emptiest record
inline constexpr word most = 47;            // and of the fullest
inline constexpr word linepositions = 3027; // entries of value 131072
inline constexpr word startrecord = 2317;   // the start position's record and pair
inline constexpr word startpair = 33;

// Home record of a position (1-based).
word homerecord(word key, word white);

// Chooses the entries (earlier candidates first, the worst-valued moves left out) so that the
// figures hold, and lays them out: 100 words per record.
std::vector<word> layout(const std::vector<candidate>& all);

// Every figure and rule of the image; the first that fails is thrown.
void check(const std::vector<word>& image);

void write(const std::string& path, const std::vector<word>& image);

}  // namespace dv::bookbuild
