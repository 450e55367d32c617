#include "tools/bookimage.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

namespace dv::bookbuild {
namespace {

constexpr word half = records / 2;

struct entry {
    candidate c;
    std::size_t order;  // place among the candidates
    bool fixed() const { return c.from == origin::start || c.from == origin::line; }
};

// A record's entries, best kept first: the fixed ones, the expected replies, then the moves by
// value; the candidates' order breaks ties.
bool keepfirst(const entry& a, const entry& b) {
    auto rank = [](const entry& e) { return e.fixed() ? 0 : e.c.from == origin::reply ? 1 : 2; };
    if (rank(a) != rank(b)) return rank(a) < rank(b);
    if (rank(a) == 2 && a.c.value != b.c.value) return a.c.value > b.c.value;
    return a.order < b.order;
}

void fail(const std::string& what) { throw std::runtime_error("book image: " + what); }

// Entries per record, each record's list in keep-first order.
std::vector<std::vector<entry>> grouped(const std::vector<candidate>& all) {
    std::vector<std::vector<entry>> byrecord(records + 1);
    std::set<std::pair<word, word>> seen;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (seen.insert({all[i].white, all[i].key}).second)
            byrecord[static_cast<std::size_t>(homerecord(all[i].key, all[i].white))].push_back({all[i], i});
    for (auto& r : byrecord) std::stable_sort(r.begin(), r.end(), keepfirst);
    return byrecord;
}

word total(const std::vector<std::vector<entry>>& byrecord) {
    word n = 0;
    for (const auto& r : byrecord) n += static_cast<word>(r.size());
    return n;
}

// Drops the worst-valued moves, record floors kept, until the total is right.
void trim(std::vector<std::vector<entry>>& byrecord, word minrecord, word maxrecord) {
    for (auto& r : byrecord)
        if (static_cast<word>(r.size()) > most) r.resize(static_cast<std::size_t>(most));
    auto& low = byrecord[static_cast<std::size_t>(minrecord)];
    if (static_cast<word>(low.size()) < fewest) fail("too few positions for the emptiest record");
    low.resize(static_cast<std::size_t>(fewest));
    // Candidates for removal: the last entries of the other records, worst value first.
    std::vector<std::pair<word, word>> byvalue;  // (value, record)
    for (word r = 1; r <= records; ++r) {
        if (r == minrecord || r == maxrecord) continue;
        for (const auto& e : byrecord[static_cast<std::size_t>(r)])
            if (!e.fixed()) byvalue.push_back({e.c.value, r});
    }
    std::stable_sort(byvalue.begin(), byvalue.end());
    word excess = total(byrecord) - pairs;
    for (const auto& [value, r] : byvalue) {
        if (excess <= 0) break;
        auto& list = byrecord[static_cast<std::size_t>(r)];
        const word floor = r == startrecord ? startpair : fewest + 1;
        if (static_cast<word>(list.size()) <= floor || list.back().fixed()) continue;
        list.pop_back();
        --excess;
    }
    if (excess > 0) fail("cannot leave out enough positions");
    if (excess < 0) fail("too few positions");
}

}  // namespace

word homerecord(word key, word white) { return (key & 0xFFFF) % half + white * half + 1; }

std::vector<word> layout(const std::vector<candidate>& all) {
    auto byrecord = grouped(all);
    // The fullest record keeps its 47, the emptiest is brought down to 10.
    word maxrecord = 0, minrecord = 0;
    for (word r = 1; r <= records; ++r) {
        const word n = static_cast<word>(byrecord[static_cast<std::size_t>(r)].size());
        if (maxrecord == 0 && n >= most && r != startrecord) maxrecord = r;
        if (r != startrecord && (minrecord == 0 || n < static_cast<word>(byrecord[static_cast<std::size_t>(minrecord)].size())))
            minrecord = r;
    }
    if (maxrecord == 0) fail("no record holds 47 positions");
    trim(byrecord, minrecord, maxrecord);
    std::vector<word> image(static_cast<std::size_t>(records * 100), 0);
    image[0] = records;
    for (word r = 1; r <= records; ++r) {
        auto list = byrecord[static_cast<std::size_t>(r)];
        std::stable_sort(list.begin(), list.end(), [](const entry& a, const entry& b) { return a.order < b.order; });
        if (r == startrecord) {
            const auto start = std::find_if(list.begin(), list.end(), [](const entry& e) { return e.c.from == origin::start; });
            if (start == list.end() || static_cast<word>(list.size()) < startpair) fail("start record");
            const entry s = *start;
            list.erase(start);
            list.insert(list.begin() + (startpair - 1), s);
        }
        std::size_t w = static_cast<std::size_t>((r - 1) * 100) + (r == 1 ? 2 : 0);
        for (const auto& e : list) {
            image[w] = e.c.key;
            image[w + 1] = e.c.value;
            w += 2;
        }
    }
    return image;
}

void check(const std::vector<word>& image) {
    if (image.size() != static_cast<std::size_t>(records * 100)) fail("size");
    if (image[0] != records || image[1] != 0) fail("record count");
    word count = 0, lines = 0, low = 50, high = 0;
    std::set<std::pair<word, word>> seen;
    for (word r = 1; r <= records; ++r) {
        const std::size_t base = static_cast<std::size_t>((r - 1) * 100);
        word n = 0;
        bool ended = false;
        for (word j = r == 1 ? 2 : 1; j <= 50; ++j) {
            const word key = image[base + static_cast<std::size_t>(2 * j - 2)];
            const word value = image[base + static_cast<std::size_t>(2 * j - 1)];
            if (key == 0 && value == 0) {
                ended = true;
                continue;
            }
            if (ended) fail("a pair after an empty one in record " + std::to_string(r));
            if (key < 0 || key > 0xFFFFFFFFFF) fail("key beyond 40 bits");
            const word white = r > half ? 1 : 0;
            if (homerecord(key, white) != r) fail("a key outside its home record");
            if (!seen.insert({white, key}).second) fail("a key twice");
            if (value == linevalue) ++lines;
            else if (value < -valuecap || value > valuecap) fail("value out of range");
            ++n;
        }
        count += n;
        low = std::min(low, n);
        high = std::max(high, n);
    }
    if (count != pairs) fail("pairs: " + std::to_string(count));
    if (low != fewest || high != most) fail("pairs per record: " + std::to_string(low) + ".." + std::to_string(high));
    if (lines != linepositions) fail("line positions: " + std::to_string(lines));
    const std::size_t s = static_cast<std::size_t>((startrecord - 1) * 100 + 2 * (startpair - 1));
    if (image[s] != 0xF10279090C || image[s + 1] != startvalue) fail("start position");
}

void write(const std::string& path, const std::vector<word>& image) {
    std::ofstream out(path, std::ios::binary);
    for (word x : image)
        for (int b = 0; b < 8; ++b) out.put(static_cast<char>((static_cast<std::uint64_t>(x) >> (8 * b)) & 0xFF));
    if (!out) fail("cannot write " + path);
}

}  // namespace dv::bookbuild
