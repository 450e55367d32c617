#pragma once
// Hash sizes and processor commands.

namespace dv {

void cmd_hs();  // show or set the hash-table sizes; clears the tables
void cmd_mp();  // number of processors
void cmd_dp();  // minimum split ply
void cmd_tn();  // nodes between splits
void cmd_dm();  // processor statistics

}  // namespace dv
