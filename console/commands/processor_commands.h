#pragma once
// The processor commands: their count and the parameters and statistics of the parallel search.
#include "core/areas/array.h"

namespace dv {

void cmd_mp();  // number of processors
void cmd_dp();  // minimum split ply
void cmd_tn();  // nodes between splits
void cmd_dm();  // processor statistics

// The rules of these commands, shared with the settings file.
// 1 to 16 processors; any other number is reported as out of range.
bool processor_count_allowed(word n);
// Raises the minimum split ply to 2 and reports it.
void raise_split_ply();

}  // namespace dv
