/*
 * Puts one image under three names, storing its bytes once where hard links work and again for a
 * name whose link fails.
 */
#include "protocol/book_files.h"

#include <cstdio>
#include <system_error>

namespace dv {
namespace {

bool write_image(const std::filesystem::path& file, std::span<const unsigned char> image) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) return false;
    bool whole = std::fwrite(image.data(), 1, image.size(), out) == image.size();
    // fclose comes first so that the stream is closed even after a short write; its flush can also
    // fail, on a full disk for instance.
    return std::fclose(out) == 0 && whole;
}

}  // namespace

bool write_book_files(const std::filesystem::path& dir, std::span<const unsigned char> image) {
    const std::filesystem::path book = dir / "book";
    if (!write_image(book, image)) return false;
    for (const char* name : {"bookw", "bookb"}) {
        std::error_code ec;
        std::filesystem::create_hard_link(book, dir / name, ec);
        // A name that already exists makes the link fail too, and is then overwritten.
        if (ec && !write_image(dir / name, image)) return false;
    }
    return true;
}

}  // namespace dv
