#pragma once
// The unit numbers, fixed across the program: the console and every file are reached through one
// of them. A unit holds the same kind of file for the whole run.
#include "io/word.h"

namespace dv {

inline constexpr word history_file = 1;   // the game's moves with their times, one direct-access record each
inline constexpr word settings_file = 2;  // the settings, rewritten at every wait, read back to continue a game
inline constexpr word game_log = 3;       // a copy of most console lines, appended to for the whole game
inline constexpr word console_in = 5;     // the operator's lines
inline constexpr word console_out = 6;    // standard output
inline constexpr word book_white = 8;     // "bookw": the book consulted first when the program plays white
inline constexpr word book_black = 9;     // "bookb": the same for black
inline constexpr word book_main = 10;     // "book": the book for a wide margin, or when the colour's gave no move
inline constexpr word cmdunit = 11;       // command files, parameter files, the analysis file
inline constexpr word board_file = 12;    // the saved-position file

// Columns of a console line; the command line cmdline holds one.
inline constexpr word console_line = 80;

}  // namespace dv
