#pragma once
// Asking the system for large pages.
#include <cstddef>

namespace dv::platform {

// Offers the whole pages within `bytes` bytes from `first` for large pages. Only advice: where the
// system has none, the memory works on small pages. Pages already touched stay small.
void advise_large_pages(void* first, std::size_t bytes);

}  // namespace dv::platform
