#pragma once
// The book image: 3000 records of 50 (key, value) pairs, pair 1 of record 1 holding the record
// count, each position in its home record.
#include <string>
#include <vector>

#include "core/areas/array.h"
#include "tools/booklines.h"

namespace dv::bookbuild {

inline constexpr word records = 3000;

// Home record of a position (1-based).
word homerecord(word key, word white);

// The image as 100 words per record: each record's positions in the order the lines reach them.
// Where a record cannot hold them all, the lowest-valued are left out and reported on stderr.
std::vector<word> layout(const std::vector<lineposition>& positions);

void write(const std::string& path, const std::vector<word>& image);

}  // namespace dv::bookbuild
