#pragma once
// Hash sizes and processor commands.
#include "core/areas/array.h"

namespace dv {

void cmd_hs();  // show or set the hash-table sizes; clears the tables
void cmd_mp();  // number of processors
void cmd_dp();  // minimum split ply
void cmd_tn();  // nodes between splits
void cmd_dm();  // processor statistics

// The rules of these commands, shared with the settings file.
// Installs the hash tables of the base-2 exponents t, p, k, shrinking them until they fit and
// printing every candidate; false, and nothing changed, when a candidate has a table below 2 entries.
bool fit_hash_sizes(word t, word p, word k);
// 1 to 16 processors; any other number is reported as out of range.
bool processor_count_allowed(word n);
// Raises the minimum split ply to 2 and reports it.
void raise_split_ply();

}  // namespace dv
