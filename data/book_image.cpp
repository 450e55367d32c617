/*
 * Gives the linked-in book bytes and their separately stored size as one read-only span, without
 * copying.
 */
#include "data/book_image.h"

#include <cstdint>

extern "C" {
extern const std::uint64_t dv_book_image_size;
extern const unsigned char dv_book_image_data[];
}

namespace dv {

std::span<const unsigned char> builtin_book_image() {
    return {dv_book_image_data, static_cast<std::size_t>(dv_book_image_size)};
}

}  // namespace dv
