/*
 * Chooses the positions that fill the book image, from the theory lines and the searched value of
 * each move. The stages run in a fixed order: cutlines marks theory and counts the lines through
 * each move, two dropping passes trim the marks, and beyondtheory ranks positions a ply further
 * on, which top the records up to set counts. They share one vector of kept flags, indexed like
 * th.positions and only cleared after cutlines. Ranking must follow the trimming, because whatever
 * the flags no longer cover may become a candidate. Counts that cannot be met throw.
 */
#include "tools/bookselect.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "tools/bookimage.h"

namespace dv::bookbuild {
namespace {

// Theory indices start at 0, so a negative one lets the valuing of the book tell these entries
// apart.
constexpr long beyond = -1;

std::size_t room(word rec) { return rec == 1 ? mostpairs - 1 : mostpairs; }  // record 1 holds the count

// The value of the move from theory position `from` into `to`.
word movevalue(const theory& th, const std::vector<std::vector<successor>>& moves, std::size_t from, std::size_t to) {
    // The key alone is enough here, since all successors of one position have the same side to
    // move.
    for (const auto& s : moves[from])
        if (s.key == th.positions[to].key) return s.value;
    throw std::logic_error("a line move missing from its position's moves");
}

// An empty list gives -valuecap, which is why searchbias leaves such positions out.
word bestvalue(const std::vector<successor>& moves) {
    word best = -valuecap;
    for (const auto& s : moves) best = std::max(best, s.value);
    return best;
}

// The search at a fixed depth sees the side that moves worse off than it is: the median of the
// theory positions' best values measures by how much.
word searchbias(const std::vector<std::vector<successor>>& moves) {
    std::vector<word> best;
    for (const auto& m : moves)
        if (!m.empty()) best.push_back(bestvalue(m));
    if (best.empty()) return 0;
    // Only the middle element has to be in place. An even count takes the upper of the two middle
    // values: -60, -40, -30, 10 gives index 2, so -30.
    std::nth_element(best.begin(), best.begin() + static_cast<long>(best.size() / 2), best.end());
    return best[best.size() / 2];
}

// The line prefixes short of a clearly losing move: the theory positions kept, the lines through
// every move and each position's value from the first line reaching it.
void cutlines(const theory& th, const std::vector<std::vector<successor>>& moves, const std::vector<openingline>& lines,
              std::vector<bool>& kept, std::vector<word>& searched, bookset& set) {
    kept.assign(th.positions.size(), false);
    searched.assign(th.positions.size(), 0);
    // A separate flag is needed because 0 is also a possible searched value.
    std::vector<bool> valued(th.positions.size(), false);
    kept[0] = true;
    std::size_t cut = 0;
    for (std::size_t l = 0; l < th.paths.size(); ++l) {
        const auto& path = th.paths[l];
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            const word v = movevalue(th, moves, path[i], path[i + 1]);
            // With a best value of 40 the limit is 40 - 1500 = -1460: a move valued -1460 stays,
            // one at -1461 ends the line.
            if (v < bestvalue(moves[path[i]]) - losingmove) {
                std::fprintf(stderr, "cut %s before %s (ply %zu, %ld)\n", lines[l].where.c_str(),
                             lines[l].moves[i].c_str(), i + 1, static_cast<long>(v));
                ++cut;
                // Only the rest of this line is given up; another line may still keep the same
                // positions.
                break;
            }
            kept[path[i + 1]] = true;
            if (!valued[path[i + 1]]) searched[path[i + 1]] = v;
            valued[path[i + 1]] = true;
            // Counts only moves before the cut. These counts later decide which theory moves are
            // main.
            ++set.lines[{path[i], path[i + 1]}];
        }
    }
    std::fprintf(stderr, "%zu lines cut before a losing move\n", cut);
}

// Drops what is not reached from the start through kept positions on moves that go a ply deeper.
std::size_t dropunreached(const theory& th, const bookset& set, std::vector<bool>& kept) {
    std::vector<bool> reached(kept.size(), false);
    reached[0] = true;
    // The moves run from lower to higher plies: one pass in ply order settles all.
    std::vector<std::pair<std::size_t, std::size_t>> order(set.lines.size());
    std::transform(set.lines.begin(), set.lines.end(), order.begin(), [](const auto& e) { return e.first; });
    // Only moves to a higher ply count, so every move that could reach a position is handled
    // before the moves leaving it.
    std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
        return th.positions[a.first].ply < th.positions[b.first].ply;
    });
    for (const auto& [from, to] : order)
        if (reached[from] && kept[to] && th.positions[to].ply > th.positions[from].ply) reached[to] = true;
    std::size_t dropped = 0;
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (kept[i] && !reached[i]) {
            kept[i] = false;
            ++dropped;
        }
    return dropped;
}

// Theory positions over a record's room: the deepest go.
std::size_t dropoverfull(const theory& th, std::vector<bool>& kept) {
    std::vector<std::vector<std::size_t>> byrecord(static_cast<std::size_t>(records + 1));
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (kept[i])
            byrecord[static_cast<std::size_t>(homerecord(th.positions[i].key, th.positions[i].white))].push_back(i);
    std::size_t dropped = 0;
    for (word r = 1; r <= records; ++r) {
        auto& list = byrecord[static_cast<std::size_t>(r)];
        if (list.size() <= room(r)) continue;
        // Indices were added in ascending order and the sort is stable, so on equal plies the
        // higher index goes first. A record of 49 loses its last 2, record 1 would lose 3.
        std::stable_sort(list.begin(), list.end(),
                         [&](std::size_t a, std::size_t b) { return th.positions[a].ply < th.positions[b].ply; });
        for (std::size_t k = room(r); k < list.size(); ++k) kept[list[k]] = false;
        dropped += list.size() - room(r);
    }
    return dropped;
}

// `white` is the side to move in this position, while `value` is for the side that moved into it.
struct candidate {
    word key, white, value;
    int ply;
    word rec;
};

// The positions one ply beyond the kept theory, in the order they are taken.
std::vector<candidate> beyondtheory(const theory& th, const std::vector<std::vector<successor>>& moves,
                                    const std::vector<bool>& kept) {
    // The side to move belongs to the identity: equal keys with different sides are different
    // positions.
    std::set<std::pair<word, word>> known;
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (kept[i]) known.insert({th.positions[i].white, th.positions[i].key});
    std::vector<std::vector<successor>> ranked(kept.size());
    std::size_t longest = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (!kept[i]) continue;
        for (const auto& s : moves[i])
            if (known.count({1 - th.positions[i].white, s.key}) == 0) ranked[i].push_back(s);
        std::stable_sort(ranked[i].begin(), ranked[i].end(),
                         [](const successor& a, const successor& b) { return a.value > b.value; });
        longest = std::max(longest, ranked[i].size());
    }
    std::vector<candidate> out;
    // Ranks count only moves that leave the kept theory. If moves are worth 30, 10 and -20 and the
    // first leads to a kept position, rank 0 is the 10.
    for (std::size_t rank = 0; rank < longest; ++rank)
        for (std::size_t i = 0; i < kept.size(); ++i) {
            if (rank >= ranked[i].size()) continue;
            const auto& s = ranked[i][rank];
            const word white = 1 - th.positions[i].white;
            // A position reached from several parents is taken once, with the value and ply of the
            // first.
            if (!known.insert({white, s.key}).second) continue;
            out.push_back({s.key, white, s.value, th.positions[i].ply + 1, homerecord(s.key, white)});
        }
    return out;
}

}  // namespace

bookset select(const theory& th, const std::vector<std::vector<successor>>& moves,
               const std::vector<openingline>& lines) {
    bookset set;
    std::vector<bool> kept;
    std::vector<word> searched;
    cutlines(th, moves, lines, kept, searched, set);
    const word bias = searchbias(moves);
    std::fprintf(stderr, "search bias %ld removed from the searched values\n", static_cast<long>(bias));
    std::size_t overfull = 0, unreached = dropunreached(th, set, kept);
    // Both passes only clear flags, so the loop ends once no record is over its room.
    for (std::size_t more = 1; more != 0;) {
        more = dropoverfull(th, kept);
        overfull += more;
        unreached += dropunreached(th, set, kept);
    }
    std::fprintf(stderr, "theory positions dropped: %zu from full records, %zu no longer reached\n", overfull,
                 unreached);

    std::vector<std::size_t> count(static_cast<std::size_t>(records + 1), 0);
    count[1] = 1;  // the record count
    const word startkey = th.positions[0].key;
    const word startrec = homerecord(startkey, 1);
    std::size_t belowstart = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (!kept[i]) continue;
        const auto& p = th.positions[i];
        // Entries follow position order, so the start at index 0 comes first, where the valuing
        // begins its tree.
        set.entries.push_back({p.key, p.white, p.ply, static_cast<long>(i), searched[i] - bias});
        const word rec = homerecord(p.key, p.white);
        ++count[static_cast<std::size_t>(rec)];
        if (rec == startrec && p.key < startkey) ++belowstart;
    }
    // The start must be pair 33 of its record, so at most 32 positions may be keyed below it.
    if (belowstart >= startpair) throw std::runtime_error("the start's record holds too many positions keyed below it");
    const std::size_t theorycount = set.entries.size();

    const auto candidates = beyondtheory(th, moves, kept);
    std::vector<bool> taken(candidates.size(), false);
    // The extra one is the record count, which takes up a pair of the image.
    std::size_t total = theorycount + 1;
    // Takes candidates in order where `fits` says so for their record: only those of the start's
    // record keyed below it when `startside`, else never those.
    auto take = [&](bool startside, auto fits) {
        for (std::size_t c = 0; c < candidates.size() && total < imagepairs; ++c) {
            const auto& k = candidates[c];
            const auto r = static_cast<std::size_t>(k.rec);
            const bool below = k.rec == startrec && k.key < startkey;
            // `fits` sees the count before the candidate is added, so n < 10 fills a record to
            // exactly 10.
            if (taken[c] || below != startside || !fits(k.rec, count[r])) continue;
            taken[c] = true;
            ++count[r];
            ++total;
            set.entries.push_back({k.key, k.white, k.ply, beyond, k.value - bias});
            if (below) ++belowstart;
        }
    };
    // With 20 theory positions already below the start, this takes up to 12 more. Later passes
    // skip that side, so the start keeps its place.
    take(true, [&](word, std::size_t) { return belowstart < startpair - 1; });
    take(false, [&](word, std::size_t n) { return n < fewestpairs; });
    word fewest = 0, fullest = 1;
    for (word r = 1; r <= records; ++r) {
        const auto n = count[static_cast<std::size_t>(r)];
        if (fewest == 0 && n == fewestpairs) fewest = r;
        // The strict comparison leaves ties with the lower-numbered record.
        if (r != startrec && n > count[static_cast<std::size_t>(fullest)]) fullest = r;
    }
    if (fewest == 0 || fewest == fullest) throw std::runtime_error("no record left at the fewest pairs");
    take(false, [&](word r, std::size_t n) { return r == fullest && n < mostpairs; });
    // Stopping at 46 means this pass brings no further record to the full 47.
    take(false, [&](word r, std::size_t n) { return r != fewest && r != fullest && n < mostpairs - 1; });
    // Running out of candidates ends a pass silently, so the totals are checked here.
    if (total != imagepairs || belowstart != startpair - 1 || count[static_cast<std::size_t>(fullest)] != mostpairs)
        throw std::runtime_error("too few positions beyond the theory to fill the image: " + std::to_string(total) +
                                 " pairs, " + std::to_string(belowstart) + " below the start, " +
                                 std::to_string(count[static_cast<std::size_t>(fullest)]) + " in the fullest");
    std::fprintf(stderr, "%zu theory positions, %zu one ply beyond of %zu found\n", theorycount,
                 set.entries.size() - theorycount, candidates.size());
    return set;
}

}  // namespace dv::bookbuild
