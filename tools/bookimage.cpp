/*
 * Sorts positions into their home records, lays these out as one flat word array and writes it
 * byte by byte. Input order does not affect the image as long as keys within a record differ.
 */
#include "tools/bookimage.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace dv::bookbuild {
namespace {

constexpr word half = records / 2;
constexpr std::size_t pairs_per_record = 50;

}  // namespace

// Black to move takes records 1-1500, white 1501-3000, so white must be 0 or 1. Key 65541 has low
// 16 bits 5: record 6 for black, 1506 for white.
word homerecord(word key, word white) { return (key & 0xFFFF) % half + white * half + 1; }

std::vector<word> layout(const std::vector<bookpair>& pairs) {
    std::vector<std::vector<bookpair>> byrecord(static_cast<std::size_t>(records + 1));
    for (const auto& p : pairs) byrecord[static_cast<std::size_t>(homerecord(p.key, p.white))].push_back(p);
    std::vector<word> image(static_cast<std::size_t>(records * 100), 0);
    image[0] = records;
    for (word r = 1; r <= records; ++r) {
        auto& list = byrecord[static_cast<std::size_t>(r)];
        // Record 1 gives its first pair to the record count, leaving 49.
        const std::size_t room = r == 1 ? pairs_per_record - 1 : pairs_per_record;
        if (list.size() > room) throw std::logic_error("record " + std::to_string(r) + " overfull");
        std::sort(list.begin(), list.end(), [](const bookpair& a, const bookpair& b) { return a.key < b.key; });
        // Record 2 starts at word 100; unused pairs stay zero.
        std::size_t w = static_cast<std::size_t>((r - 1) * 100) + (r == 1 ? 2 : 0);
        for (const auto& p : list) {
            image[w] = p.key;
            image[w + 1] = p.value;
            w += 2;
        }
    }
    return image;
}

void write(const std::string& path, const std::vector<word>& image) {
    std::ofstream out(path, std::ios::binary);
    for (word x : image)
        for (int b = 0; b < 8; ++b) out.put(static_cast<char>((static_cast<std::uint64_t>(x) >> (8 * b)) & 0xFF));
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace dv::bookbuild
