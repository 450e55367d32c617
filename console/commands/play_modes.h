#pragma once
// Play modes and search settings: the commands that switch the play mode or show or set one
// search or display setting.
#include "core/areas/array.h"

namespace dv {

void cmd_bm();  // fast timed mode (average time control), toggled
void cmd_tm();  // tournament mode, toggled
void cmd_sm();  // simultaneous mode, toggled
void cmd_sd();  // absolute search depth, or time with '+'
void cmd_st();  // absolute time per move
void cmd_sv();  // search bound, or a mate target with 'm'
void cmd_sl();  // status display level
void cmd_sn();  // nodes before the search statistics
void cmd_so();  // book score margin
void cmd_nm();  // null-move depth reduction
void cmd_db();  // debug bits
void cmd_tr();  // trace depth
void cmd_vt();  // video device type
void cmd_tv();  // true-value search, toggled
void cmd_bp();  // beep, toggled
void cmd_dr();  // draw offer to the program

// The range rules of the settings, shared with the settings file; a refused value is reported
// with the command's message.
bool search_depth_allowed(word depth);  // not below 0
bool time_limit_allowed(word seconds);  // at least 1 second
word video_type(word n);                // 1 to 3, clamped silently

}  // namespace dv
