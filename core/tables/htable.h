#pragma once
// The hash array: the tree table (transposition table), the two king-safety tables and the pawn
// table in one word array, laid out by three power-of-two sizes.
//
// With e = htsize, f = psize, g = ksize (ctlcom) the words are, by index:
//   1 .. e + 7168                  tree words A, program (side 1) to move
//   htoffb + 1 .. htoffb + e+7168   tree words B, both sides: low half side 1, high half side 2
//   htoff2 + 1 .. htoff2 + e+7168   tree words A, opponent (side 2) to move
//   koff1 .. koff1 + g - 1         king-safety entries of the program's king: koff1 + (key & kmask)
//   koff2 .. koff2 + g - 1         king-safety entries of the opponent's king
//   koff2 + g                      unused
//   poffa .. poffa + f - 1         pawn words A: poffa + (pawn key & pmask)
//   poffb .. poffb + f/2 - 1       pawn words B: entry i uses word poffb + i/2, low half for even i
// Each tree area has 7168 spare words so that the eight slots of a probe never leave it.
#include "core/areas/array.h"
#include "core/areas/ctlcom.h"
#include "core/areas/gamcom.h"
#include "core/tables/tword.h"

namespace dv {

constexpr word htwords = 978160;  // words of the array
constexpr word htspare = 7168;    // spare words after each tree area

// Default sizes: 2^18 tree entries per side, 2^16 pawn entries, 2^15 king entries per side.
constexpr word htdefault = word{1} << 18;
constexpr word pdefault = word{1} << 16;
constexpr word kdefault = word{1} << 15;

// Aligned to the large page size, so that large pages can cover all of it.
constexpr std::size_t largepage = std::size_t{1} << 21;
alignas(largepage) inline arr<tword, 1, htwords> htable;

// Last word in use for the sizes e (tree), f (pawn), g (king): 3e + 2g + f + f/2 + 21505.
word htextent(word e, word f, word g);

// Installs the sizes with all their masks and offsets. Sizes that are not powers of two of at
// least 2, or whose tables would not fit into the array, are refused: false, nothing changed.
bool htgeom(word e, word f, word g);

// Marks every tree word A of both sides as aged (before each search).
void htage();

// Zeroes the whole array at program start, after offering it for large pages (a page once
// touched stays small).
void htreset();

// Zeroes every word in use, the tree, king-safety and pawn tables. The table is first offered to
// the system for large pages: the probes jump all over it, and on small pages nearly every probe
// would also miss the address translation caches.
void htclear();

}  // namespace dv
