#pragma once
// Start-up: the questions, the book, the machine and the banner.
#include "core/areas/array.h"

namespace dv {

// The start-up: questions, game files, position, settings, scoring parameters, log header.
void startup();
// The machine type code: 8.
word machine();
// The machine banner for a machine type code on a unit: on the console code 90 is shown as the
// dorn-1, in the game log as the rvw.
void banner(word code, word unit);
// Reports a change of memory need of n words; code is not used.
void memreq(word code, word n);

}  // namespace dv
