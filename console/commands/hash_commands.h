#pragma once
// Hash sizes.
#include "core/areas/array.h"

namespace dv {

void cmd_hs();  // show or set the hash-table sizes; clears the tables

// The rule of the command, shared with the settings file.
// Installs the hash tables of the base-2 exponents t, p, k, shrinking them until they fit and
// printing every candidate; false, and nothing changed, when a candidate has a table below 2 entries.
bool fit_hash_sizes(word t, word p, word k);

}  // namespace dv
