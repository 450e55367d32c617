#pragma once
// The clock commands and the limits of their values.
#include "core/areas/array.h"

namespace dv {

// The clock commands, every line beginning "cl": column 3 picks the subcommand (b, c, d, s, t, q,
// '=', anything else shows the time control), column 4 qualifies it.
void ccmnd();
// The range rules of the clock settings, shared with the settings file; a negative value is
// reported with the command's message.
bool beginning_time_allowed(word minutes);
bool surplus_allowed(word seconds);

}  // namespace dv
