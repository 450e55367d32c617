// Builds the built-in opening book from the lines of opening theory (the project's own and an ECO
// classification), each move valued by the engine's own search to a fixed depth and the values
// backed up as a tree; the image is the same for any number of workers.
//   dv_bookbuild [lines file] [ECO file] [image file] [depth] [workers]
//   (defaults: data/openings.txt, /usr/share/scid/data/scid.eco, data/book.bin, 4, 8)
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "lab/core_alone.h"
#include "tools/bookimage.h"
#include "tools/booklines.h"
#include "tools/bookscore.h"
#include "tools/bookselect.h"
#include "tools/bookvalue.h"
#include "tools/ecolines.h"

int main(int argc, char** argv) {
    using namespace dv::bookbuild;
    dv::install_host(dv::lab::core_alone);
    const auto begun = std::chrono::steady_clock::now();
    const std::string own = argc > 1 ? argv[1] : "data/openings.txt";
    const std::string eco = argc > 2 ? argv[2] : "/usr/share/scid/data/scid.eco";
    const std::string image = argc > 3 ? argv[3] : "data/book.bin";
    try {
        const dv::word depth = argc > 4 ? std::stol(argv[4]) : 4;
        const int workers = argc > 5 ? std::stoi(argv[5]) : 8;
        auto lines = readlines(own);
        const std::size_t ownlines = lines.size();
        for (auto& l : readeco(eco)) lines.push_back(std::move(l));
        std::fprintf(stderr, "%zu lines (%zu own)\n", lines.size(), ownlines);
        const auto th = playlines(lines);
        std::fprintf(stderr, "%zu theory positions\n", th.positions.size());
        const auto moves = score(th.positions, depth, workers);
        const auto set = select(th, moves, lines);
        const auto value = values(th, moves, set);
        std::vector<bookpair> pairs;
        for (std::size_t e = 0; e < set.entries.size(); ++e)
            pairs.push_back({set.entries[e].key, set.entries[e].white, value[e]});
        write(image, layout(pairs));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begun;
    std::fprintf(stderr, "wrote %s in %.1f s\n", image.c_str(), took.count());
    return 0;
}
