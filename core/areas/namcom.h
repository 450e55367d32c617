#pragma once
// The names block: the opponent's name and the version text, kept as plain character texts.
#include <string_view>

#include "core/areas/array.h"

namespace dv {

struct namcom_t {
    arr<char, 1, 20> oppname;  // the answer to the name question; also names the game files
    arr<char, 1, 4> vertext;   // version text
};

inline namcom_t namcom;
// Fills n with the initial image of the block; namreset() restores the global block to it.
void make_namini(namcom_t& n);
void namreset();

inline auto& oppname = namcom.oppname;
inline auto& vertext = namcom.vertext;

// The texts as a20 / a4 items.
inline std::string_view oppname_text() { return {oppname.data(), oppname.size}; }
inline std::string_view vertext_text() { return {vertext.data(), vertext.size}; }

}  // namespace dv
