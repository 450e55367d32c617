/*
 * Builds the start image of the names block: a blank opponent name and the version text.
 */
#include "core/areas/namcom.h"

namespace dv {

void make_namini(namcom_t& n) {
    n.oppname.fill(' ');
    constexpr std::string_view version = "49h ";
    for (long i = 1; i <= 4; ++i) n.vertext(i) = version[static_cast<std::size_t>(i - 1)];
}

void namreset() { make_namini(namcom); }

}  // namespace dv
