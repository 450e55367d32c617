#include "tools/bookvalue.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace dv::bookbuild {
namespace {

struct move {
    std::size_t to;  // entry
    word searched;   // its value in the search of the position moved from
    int lines;       // lines of theory through it
};

// Every entry's moves to entries a ply deeper (only theory positions were searched).
std::vector<std::vector<move>> movesof(const std::vector<std::vector<successor>>& moves, const bookset& set) {
    std::map<std::pair<word, word>, std::size_t> where;
    for (std::size_t e = 0; e < set.entries.size(); ++e) where[{set.entries[e].white, set.entries[e].key}] = e;
    std::vector<std::vector<move>> out(set.entries.size());
    for (std::size_t e = 0; e < set.entries.size(); ++e) {
        const auto& from = set.entries[e];
        if (from.theory < 0) continue;
        for (const auto& s : moves[static_cast<std::size_t>(from.theory)]) {
            const auto it = where.find({1 - from.white, s.key});
            if (it == where.end() || set.entries[it->second].ply <= from.ply) continue;
            const auto& to = set.entries[it->second];
            int lines = 0;
            if (to.theory >= 0) {
                const auto l =
                    set.lines.find({static_cast<std::size_t>(from.theory), static_cast<std::size_t>(to.theory)});
                if (l != set.lines.end()) lines = l->second;
            }
            out[e].push_back({it->second, s.value, lines});
        }
    }
    return out;
}

// Material of white less black's, from the placement field of the position's text.
int balance(const std::string& fen) {
    int b = 0;
    for (char c : fen.substr(0, fen.find(' '))) {
        const auto at = std::string("pnbrqPNBRQ").find(c);
        if (at == std::string::npos) continue;
        constexpr int worth[] = {1, 3, 3, 5, 9};
        b += at < 5 ? -worth[at] : worth[at - 5];
    }
    return b;
}

// Per entry, which of its moves are main: of theory those that carry at least 1/mainshare of the
// lines of the most travelled, and of them, when any qualifies, only those that no game of main
// moves leaves before ply `shallowest`; past the theory every move (the tree pass takes the best).
// Walked from the deepest entries up, so a short side line does not end the book early.
std::vector<std::vector<bool>> mainmoves(const std::vector<std::vector<move>>& next,
                                         const std::vector<bookentry>& entries, const std::vector<std::size_t>& order,
                                         const std::vector<word>& backed) {
    std::vector<std::vector<bool>> main(entries.size());
    std::vector<int> leaves(entries.size());  // the earliest ply a game of main moves from it leaves the book
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const std::size_t e = *it;
        const auto& ms = next[e];
        int mostlines = 0;
        for (const auto& m : ms) mostlines = std::max(mostlines, m.lines);
        std::vector<bool> is(ms.size());
        bool deep = false;
        for (std::size_t k = 0; k < ms.size(); ++k) {
            is[k] = mostlines > 0 ? ms[k].lines > 0 && ms[k].lines * mainshare >= mostlines : true;
            deep = deep || (is[k] && leaves[ms[k].to] >= shallowest);
        }
        word bestmain = -valuecap - 1;
        for (std::size_t k = 0; k < ms.size(); ++k) {
            if (deep && leaves[ms[k].to] < shallowest) is[k] = false;
            if (is[k]) bestmain = std::max(bestmain, backed[ms[k].to]);
        }
        // The moves the tree pass makes equal: within equalwithin of the best main, past the theory the best.
        const word within = mostlines > 0 ? equalwithin : 0;
        leaves[e] = ms.empty() ? entries[e].ply : std::numeric_limits<int>::max();
        for (std::size_t k = 0; k < ms.size(); ++k)
            if (is[k] && backed[ms[k].to] >= bestmain - within) leaves[e] = std::min(leaves[e], leaves[ms[k].to]);
        main[e] = std::move(is);
    }
    return main;
}

}  // namespace

std::vector<word> values(const theory& th, const std::vector<std::vector<successor>>& moves, const bookset& set) {
    const auto& entries = set.entries;
    const auto next = movesof(moves, set);
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return entries[a].ply < entries[b].ply; });

    std::vector<word> backed(entries.size());
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const std::size_t e = *it;
        if (next[e].empty()) {
            backed[e] = entries[e].searched;
            continue;
        }
        word best = -valuecap;
        for (const auto& m : next[e]) best = std::max(best, backed[m.to]);
        backed[e] = -best;
    }

    const auto main = mainmoves(next, entries, order, backed);
    std::vector<word> tree(entries.size(), 0);
    std::vector<long> from(entries.size(), -1);  // the entry that gave the value
    from[0] = 0;
    tree[0] = startvalue;
    std::size_t inconsistent = 0, unvalued = 0;
    for (std::size_t e : order) {
        if (from[e] < 0) {
            ++unvalued;
            continue;
        }
        if (next[e].empty()) continue;
        int mostlines = 0;
        for (const auto& m : next[e]) mostlines = std::max(mostlines, m.lines);
        word bestmain = -valuecap - 1;
        for (std::size_t k = 0; k < next[e].size(); ++k)
            if (main[e][k]) bestmain = std::max(bestmain, backed[next[e][k].to]);
        // Past the theory only the search's best move counts as main.
        bool bestgiven = false;
        for (std::size_t k = 0; k < next[e].size(); ++k) {
            const auto& m = next[e][k];
            if (from[m.to] >= 0) continue;
            from[m.to] = static_cast<long>(e);
            const bool equal = main[e][k] && backed[m.to] >= bestmain - equalwithin &&
                               (mostlines > 0 || (!bestgiven && backed[m.to] == bestmain));
            if (equal) {
                tree[m.to] = -tree[e];
                bestgiven = true;
            } else {
                tree[m.to] = std::clamp(-tree[e] - belowmargin - std::max<word>(0, bestmain - backed[m.to]), -valuecap,
                                        valuecap);
            }
        }
        word best = -valuecap - 1;
        for (const auto& m : next[e]) best = std::max(best, tree[m.to]);
        if (best != -tree[e]) ++inconsistent;
    }
    if (unvalued != 0) throw std::logic_error("book positions not reached from the start");

    // Best moves of theory that recapture, in ply order, then those into the ends of theory,
    // deepest first.
    std::vector<std::size_t> recaptures, ends;
    for (std::size_t e : order) {
        if (entries[e].ply < 3 || entries[e].theory < 0) continue;
        const auto p = static_cast<std::size_t>(from[e]);
        const auto g = static_cast<std::size_t>(from[p]);
        if (tree[e] != -tree[p] || entries[p].theory < 0 || entries[g].theory < 0) continue;
        const int before = balance(th.positions[static_cast<std::size_t>(entries[g].theory)].fen);
        const int captured = balance(th.positions[static_cast<std::size_t>(entries[p].theory)].fen);
        const int after = balance(th.positions[static_cast<std::size_t>(entries[e].theory)].fen);
        const bool theoryend = std::none_of(next[e].begin(), next[e].end(), [](const move& m) { return m.lines > 0; });
        if (captured != before && after == before) recaptures.push_back(e);
        else if (theoryend) ends.push_back(e);
    }
    std::stable_sort(ends.begin(), ends.end(),
                     [&](std::size_t a, std::size_t b) { return entries[a].ply > entries[b].ply; });
    recaptures.insert(recaptures.end(), ends.begin(), ends.end());
    std::vector<word> stored = tree;
    const std::size_t marked = std::min(recaptures.size(), preferredcount);
    for (std::size_t k = 0; k < marked; ++k) stored[recaptures[k]] = preferred;
    if (marked != preferredcount) throw std::runtime_error("too few best moves of theory for the preferred positions");
    std::fprintf(stderr, "values: %zu positions whose best reply is valued from elsewhere; %zu preferred\n",
                 inconsistent, marked);
    return stored;
}

}  // namespace dv::bookbuild
