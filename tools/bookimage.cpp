#include "tools/bookimage.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace dv::bookbuild {
namespace {

constexpr word half = records / 2;
constexpr std::size_t pairs_per_record = 50;

// The positions a record keeps when it has too many: the best-valued, the earlier on equal values.
void trim(std::vector<std::size_t>& list, std::size_t room, const std::vector<lineposition>& positions, word rec) {
    std::stable_sort(list.begin(), list.end(),
                     [&](std::size_t a, std::size_t b) { return positions[a].value > positions[b].value; });
    for (std::size_t i = room; i < list.size(); ++i) {
        const auto& p = positions[list[i]];
        std::fprintf(stderr, "dropped from record %ld: key 0x%010lX, value %ld, line %d\n", static_cast<long>(rec),
                     static_cast<unsigned long>(p.key), static_cast<long>(p.value), p.row);
    }
    list.resize(room);
    std::sort(list.begin(), list.end());
}

}  // namespace

word homerecord(word key, word white) { return (key & 0xFFFF) % half + white * half + 1; }

std::vector<word> layout(const std::vector<lineposition>& positions) {
    std::vector<std::vector<std::size_t>> byrecord(static_cast<std::size_t>(records + 1));
    for (std::size_t i = 0; i < positions.size(); ++i)
        byrecord[static_cast<std::size_t>(homerecord(positions[i].key, positions[i].white))].push_back(i);
    std::vector<word> image(static_cast<std::size_t>(records * 100), 0);
    image[0] = records;
    std::size_t written = 0, dropped = 0;
    for (word r = 1; r <= records; ++r) {
        auto& list = byrecord[static_cast<std::size_t>(r)];
        const std::size_t room = r == 1 ? pairs_per_record - 1 : pairs_per_record;
        if (list.size() > room) {
            dropped += list.size() - room;
            trim(list, room, positions, r);
        }
        std::size_t w = static_cast<std::size_t>((r - 1) * 100) + (r == 1 ? 2 : 0);
        for (std::size_t i : list) {
            image[w] = positions[i].key;
            image[w + 1] = positions[i].value;
            w += 2;
        }
        written += list.size();
    }
    std::fprintf(stderr, "%zu pairs written, %zu dropped\n", written, dropped);
    return image;
}

void write(const std::string& path, const std::vector<word>& image) {
    std::ofstream out(path, std::ios::binary);
    for (word x : image)
        for (int b = 0; b < 8; ++b) out.put(static_cast<char>((static_cast<std::uint64_t>(x) >> (8 * b)) & 0xFF));
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace dv::bookbuild
