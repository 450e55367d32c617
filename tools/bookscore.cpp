#include "tools/bookscore.h"

#include <algorithm>
#include <cstdio>

#include "core/engcom.h"
#include "core/gamcom.h"
#include "core/rootlist.h"
#include "tools/bookpos.h"

namespace dv::bookbuild {
namespace {

constexpr word margin = 100;  // the book's default margin: the moves it may choose

word capped(word v) { return std::clamp(v, -valuecap, valuecap); }

// The positions after the root moves of `fen`, and for a leaf the expected replies.
void score(const std::string& fen, bool leaf, std::vector<candidate>& out) {
    setup(fen);
    const word mover = whitetomove(fen);
    sortply1();
    const word best = lend(1) > 0 ? capped(rootrec(5, 1)) : 0;
    for (word k = 1; k <= lend(1); ++k) {
        const word move = rootrec(1, k);
        const word v = capped(rootrec(5, k));
        out.push_back({key_after(move), 1 - mover, v, origin::move});
        const word reply = rootrec(2, k);
        if (leaf && reply != 0 && v >= best - margin) out.push_back({key_after(move, reply), mover, -v, origin::reply});
    }
}

}  // namespace

std::vector<candidate> candidates(const std::vector<lineposition>& lines) {
    std::vector<candidate> all;
    setup(startfen);
    all.push_back({bookkey(), 1, startvalue, origin::start});
    for (const auto& p : lines) all.push_back({p.key, p.white, linevalue, origin::line});
    score(startfen, false, all);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        score(lines[i].fen, lines[i].leaf, all);
        if ((i + 1) % 500 == 0) std::fprintf(stderr, "scored %zu of %zu positions\n", i + 1, lines.size());
    }
    return all;
}

}  // namespace dv::bookbuild
