#pragma once
// The fixed square tables of the evaluation, by square 1..100; squares off the real board hold 0.
#include "core/areas/array.h"

namespace dv {

using sqtable = arr<word, 1, 100>;

sqtable bcentr_table();    // centre table of bishops, queens and the ending king
sqtable ncentr_table();    // centre table of knights
sqtable outpost1_table();  // outpost squares of the program's knights
sqtable outpost2_table();  // outpost squares of the opponent's knights
sqtable sqcolor_table();   // square colour: 2 when row + column is even, else 1
sqtable mattab_table();    // general mating table: drive the lone king to the edge
sqtable kbnka_table();     // king, bishop and knight: corners of square 22's colour
sqtable kbnkb_table();     // the same for a bishop of the other colour

}  // namespace dv
