#pragma once
// The move in curmove as a packed word, the layout the move generators build.
#include "core/areas/engcom.h"

namespace dv {

inline word packcur() {
    return mfrom + 128 * mto + 16384 * mtype + 131072 * mcapt + 1048576 * mpiece;
}

}  // namespace dv
