#pragma once
// The built-in opening-book image, written out unchanged as the book files at start-up.
#include <span>

namespace dv {

std::span<const unsigned char> builtin_book_image();

}  // namespace dv
