#pragma once
// Counts the calls of the global operator new, so a test or a benchmark can show that a hot-path
// routine allocates nothing. The counting operator new replaces the global one in every program
// linked with the test support library; it allocates as the default one does.
#include <cstddef>

namespace dv::testalloc {

std::size_t count();  // operator new calls since the program started

}  // namespace dv::testalloc
