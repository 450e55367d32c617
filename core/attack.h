#pragma once
// Attack, check and legality tests (-1 yes, 0 no).
#include "core/array.h"

namespace dv {

word attack(word& sg, word& sq);
word givchk(word& s);
word ilegal(word& s);

}  // namespace dv
