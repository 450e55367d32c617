#pragma once
// Typed input during a search.

namespace dv {

void stats();

}  // namespace dv
