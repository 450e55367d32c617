/*
 * Turns book images from bytes into words and from words into files, lowest byte first both ways,
 * so whole words come out with their bytes unchanged. File names are relative, so opening them
 * again needs the same current directory.
 */
#include "tests/support/bookfiles.h"

#include <fstream>

#include "io/unit_numbers.h"
#include "io/units.h"

namespace dv::testsupport {
namespace {

void write_image(const char* name, const std::vector<word>& image) {
    std::ofstream out(name, std::ios::binary);
    for (word x : image)
        for (int b = 0; b < 8; ++b) out.put(static_cast<char>((static_cast<std::uint64_t>(x) >> (8 * b)) & 0xFF));
}

}  // namespace

std::vector<word> book_words(std::span<const unsigned char> image) {
    // Bytes after the last whole word are dropped: 20 bytes give two words.
    std::vector<word> w(image.size() / 8, 0);
    for (std::size_t i = 0; i < w.size(); ++i) {
        std::uint64_t x = 0;
        // Starts at the highest byte, so bytes 2, 1, 0, 0, 0, 0, 0, 0 give 258.
        for (int b = 7; b >= 0; --b) x = (x << 8) | image[8 * i + static_cast<std::size_t>(b)];
        w[i] = static_cast<word>(x);
    }
    return w;
}

void open_book_files(const std::vector<word>& book, const std::vector<word>& white, const std::vector<word>& black) {
    write_image("book", book);
    write_image("bookw", white);
    write_image("bookb", black);
    open_book_units();
}

void open_book_units() {
    open_unit(book_white, "bookw", fstatus::old_file, faccess::direct, fform::unformatted, 800);
    open_unit(book_black, "bookb", fstatus::old_file, faccess::direct, fform::unformatted, 800);
    open_unit(book_main, "book", fstatus::old_file, faccess::direct, fform::unformatted, 800);
}

}  // namespace dv::testsupport
