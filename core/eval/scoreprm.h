#pragma once
// The scoring parameters: their numbers, listing names and initial values. Parameters 1..145 are
// listed and saved, most of them under a 40-character dotted name; 146..200 feed no term.
#include <cstddef>
#include <string_view>

#include "core/areas/array.h"

namespace dv {

constexpr long nscoreprm = 200;           // words of scoreprm
constexpr long nlistedprm = 145;          // parameters the listings and parameter files carry
constexpr std::size_t scorenamelen = 40;  // width of a listing name

// Listing name of parameter i (1..145), dots included; empty for the unnamed ones (139..145).
std::string_view scorename(word i);

// Initial value of parameter i (1..200).
word scoreinitial(word i);

}  // namespace dv
