/*
 * Copies one image into three files in turn; those written before a failure stay in place.
 */
#include "protocol/book_files.h"

#include <cstdio>

namespace dv {

bool write_book_files(const std::filesystem::path& dir, std::span<const unsigned char> image) {
    for (const char* name : {"book", "bookw", "bookb"}) {
        std::FILE* file = std::fopen((dir / name).c_str(), "wb");
        if (file == nullptr) return false;
        bool whole = std::fwrite(image.data(), 1, image.size(), file) == image.size();
        // Closing is tested first, so the file is closed even after a short write.
        if (std::fclose(file) != 0 || !whole) return false;
    }
    return true;
}

}  // namespace dv
