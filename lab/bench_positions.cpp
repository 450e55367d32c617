/*
 * Finds " b " in a FEN and gives 2, otherwise 1.
 */
#include "lab/bench_positions.h"

#include <string_view>

namespace dv::lab {

word fen_colour(const char* fen) { return std::string_view(fen).find(" b ") != std::string_view::npos ? 2 : 1; }

}  // namespace dv::lab
