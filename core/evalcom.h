#pragma once
// The evaluation block: the scoring parameters and the fixed square tables.
#include "core/array.h"

namespace dv {

struct evalcom_t {
    arr<word, 1, 200> scoreprm;  // scoring parameters p1..p200
    arr<word, 1, 100> kbnka;     // mating table, bishop on the colour of square 22
    arr<word, 1, 100> kbnkb;     // mating table, bishop on the other colour
};

inline evalcom_t evalcom;

inline auto& scoreprm = evalcom.scoreprm;
inline auto& kbnka = evalcom.kbnka;
inline auto& kbnkb = evalcom.kbnkb;

}  // namespace dv
