#pragma once
// The lines of an ECO classification file in the format Scid ships (scid.eco): entries of a code,
// a quoted name and the moves with their numbers, each ended by "*".
#include <string>
#include <vector>

#include "tools/booklines.h"

namespace dv::bookbuild {

// Every entry with at least one move, its moves without numbers, check marks or annotations and
// castling as o-o / o-o-o. Throws when the file cannot be read.
std::vector<openingline> readeco(const std::string& path);

}  // namespace dv::bookbuild
