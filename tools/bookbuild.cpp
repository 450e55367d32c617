// Builds the built-in opening book from the opening lines, each position valued by the engine's
// own search to a fixed depth; the image is the same for any number of workers.
//   dv_bookbuild [lines file] [image file] [depth] [workers]
//   (defaults: data/openings.txt, data/book.bin, 3, the number of processors)
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>

#include "tools/bookimage.h"
#include "tools/booklines.h"
#include "tools/bookscore.h"

int main(int argc, char** argv) {
    using namespace dv::bookbuild;
    const auto begun = std::chrono::steady_clock::now();
    const std::string lines = argc > 1 ? argv[1] : "data/openings.txt";
    const std::string image = argc > 2 ? argv[2] : "data/book.bin";
    try {
        const dv::word depth = argc > 3 ? std::stol(argv[3]) : 3;
        const int workers = argc > 4 ? std::stoi(argv[4]) : static_cast<int>(std::thread::hardware_concurrency());
        auto positions = playlines(lines);
        std::fprintf(stderr, "%zu positions\n", positions.size());
        score(positions, depth, workers);
        write(image, layout(positions));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begun;
    std::fprintf(stderr, "wrote %s in %.1f s\n", image.c_str(), took.count());
    return 0;
}
