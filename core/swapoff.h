#pragma once
// Static exchange on a square.
#include "core/array.h"

namespace dv {

// What the side capturing first wins by the exchange on sq (0 when nothing).
word swapoff(word& sq);

}  // namespace dv
