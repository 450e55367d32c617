#pragma once
// Game log, analysis files and programmed commands.

namespace dv {

void cmd_ac();               // "ac n", "ag n": write the analysis file "agame"
void cmd_lg();               // list the game log on the console
void cmd_ms();               // copy message lines into the game log
void cmd_sp();               // save the position as a command file
void cmd_pr();               // edit the programmed command slots
[[noreturn]] void cmd_en();  // list the game into the game log and end the process

}  // namespace dv
