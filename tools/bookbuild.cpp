// Builds the built-in opening book from the opening lines:
//   dv_bookbuild [lines file] [image file]   (default data/book_lines.txt, data/book.bin)
#include <cstdio>
#include <exception>
#include <string>

#include "tools/bookimage.h"
#include "tools/booklines.h"
#include "tools/bookscore.h"

int main(int argc, char** argv) {
    using namespace dv::bookbuild;
    const std::string lines = argc > 1 ? argv[1] : "data/book_lines.txt";
    const std::string image = argc > 2 ? argv[2] : "data/book.bin";
    try {
        const auto positions = playlines(lines, linepositions);
        std::fprintf(stderr, "%zu line positions\n", positions.size());
        const auto all = candidates(positions);
        std::fprintf(stderr, "%zu candidate entries\n", all.size());
        const auto words = layout(all);
        check(words);
        write(image, words);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "wrote %s\n", image.c_str());
    return 0;
}
