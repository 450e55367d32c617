#pragma once
// Static exchange.
#include "core/array.h"

namespace dv {

word swapoff(word& sq);

}  // namespace dv
