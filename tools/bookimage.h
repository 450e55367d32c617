#pragma once
// The book image: 3000 records of 50 (key, value) pairs, pair 1 of record 1 holding the record
// count, each position in its home record.
#include <string>
#include <vector>

#include "core/areas/array.h"

namespace dv::bookbuild {

inline constexpr word records = 3000;

// Home record of a position (1-based).
word homerecord(word key, word white);

struct bookpair {
    word key;
    word white;  // 1 when white is to move
    word value;
};

// The image as 100 words per record, each record's pairs in key order. Throws when a record
// cannot hold its positions.
std::vector<word> layout(const std::vector<bookpair>& pairs);

void write(const std::string& path, const std::vector<word>& image);

}  // namespace dv::bookbuild
