/*
 * Divides one fixed word array among the tables; htage and htclear cover the sizes htgeom last
 * installed, htreset the whole array.
 */
#include "core/tables/htable.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "core/tables/tree_entry.h"
#include "platform/large_pages.h"

namespace dv {

// The default sizes end at word 971777 of 978160.
word htextent(word e, word f, word g) { return 3 * e + 2 * g + f + f / 2 + 3 * htspare + 1; }

bool htgeom(word e, word f, word g) {
    for (word size : {e, f, g})
        if (size < 2 || !std::has_single_bit(static_cast<std::uint64_t>(size))) return false;
    if (htextent(e, f, g) > htwords) return false;
    htsize = e;
    psize = f;
    ksize = g;
    htmask = e - 1;
    pmask = f - 1;
    kmask = g - 1;
    htoffb = e + htspare;
    htoff2 = 2 * e + 2 * htspare;
    koff1 = 3 * e + 3 * htspare + 1;
    koff2 = koff1 + g;
    poffa = koff2 + g + 1;
    poffb = poffa + f;
    return true;
}

void htage() {
    // Spare words are included: a probe from slot htsize can reach 7 * 1023 = 7161 words further.
    for (word i = 1; i <= htsize + htspare; ++i) {
        htable(i) |= tree::aged;
        htable(i + htoff2) |= tree::aged;
    }
}

void htreset() {
    platform::advise_large_pages(htable.data(), sizeof htable);
    htable.fill(tword{0});
}

void htclear() {
    platform::advise_large_pages(htable.data(), sizeof htable);
    // Indices start at 1, so the last word's index is also the count.
    std::fill_n(htable.at(1), htextent(htsize, psize, ksize), tword{0});
}

}  // namespace dv
