#pragma once
// Counts the calls of the global operator new, so a benchmark or a test can show that a hot-path
// routine allocates nothing. The counting operator new replaces the global one in every program
// linked with this library; it allocates as the default one does.
#include <cstddef>

namespace dv::lab {

std::size_t allocations();  // operator new calls since the program started

}  // namespace dv::lab
