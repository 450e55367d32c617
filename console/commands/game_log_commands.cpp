/*
 * Handles the game log, the history file, saved positions and the programmed command slots.
 * Several routines borrow cmdline as their record buffer, so what the operator typed is gone once
 * they have read a record, and arguments have to be taken from it first. The analysis file goes
 * through cmdunit, the same unit command files are read from, while a saved position has its own
 * unit and borrows only the command-file name buffer. Message lines and slot edits are read
 * through command, so they can also come from a command file.
 */
#include "console/commands/game_log_commands.h"

#include <algorithm>
#include <cstdlib>

#include "console/commands/cmdchar.h"
#include "console/commands/command.h"
#include "console/commands/scan.h"
#include "console/game/board_line.h"
#include "console/game/game_list.h"
#include "console/game/game_reset.h"
#include "core/areas/ctlcom.h"
#include "core/areas/gamcom.h"
#include "core/board/position.h"
#include "core/search/processors.h"
#include "io/format.h"
#include "io/unit_numbers.h"
#include "io/units.h"
#include "io/word.h"

namespace dv {
void cmd_ac() {
    if (cmdchar(4) == ' ') {
        fwrite(console_out, "(1x,'number of moves missing. (ag ''n'')')");
        return;
    }
    // The count is read now because both rcmnd and the loop below can change cmdline. It is in
    // full moves: "ac 3" asks for 6 half-moves, cut below to 5 if only 5 were played.
    word halfmoves = 2 * scan_at(4);
    if (cmdchar(2) == 'g') {
        // "ag n" keys in the first n moves as "rk n" does, rebuilding the history file.
        cmdline(2) = charword('k');
        rcmnd();
    }
    // Records past the last move played hold no move.
    halfmoves = std::min(halfmoves, mymoves + oppmoves);
    // This also ends a command file being read and puts input back on the console.
    if (reopen_cmdunit("agame", fstatus::unknown, err_branch) != iostat::ok) return;
    if (mycolor == 1) fwrite(cmdunit, "('go')");
    for (word k = 1; k <= halfmoves; ++k) {
        // Half-move k is in record k + 1 of the history file.
        fread_rec(history_file, k + 1, "(30a1)", {words_in{cmdline.at(1), 30}});
        // Odd half-moves belong to the program when mycolor is 1, even ones otherwise. Its own
        // moves get the prefix "f;", the opponent's are written as they stand.
        const bool programs = (k % 2 == 1) == (mycolor == 1);
        if (programs) {
            fwrite(cmdunit, "('f;',30a1)", {words{cmdline.at(1), 30}});
        } else {
            fwrite(cmdunit, "(30a1)", {words{cmdline.at(1), 30}});
        }
    }
    close_unit(cmdunit);
    mymoves = 0;
    oppmoves = 0;
    newbrd(0);
    fwrite(console_out,
           "(/1x,'Set program options, then type \"in agame\"'/1x,'pondering is now turned off.  DO NOT do'/"
           "1x,'anything that might turn it back on.'/)");
}

void cmd_lg() {
    rewind_unit(game_log);
    for (;;) {
        if (fread(game_log, "(80a1)", {words_in{cmdline.at(1), console_line}}, end_branch) == iostat::end) break;
        long last = console_line;
        while (last > 0 && cmdchar(last) == ' ') --last;
        fwrite(console_out, "(1x,80a1)", {words{cmdline.at(1), static_cast<std::size_t>(last)}});
    }
    // Back before the end of the file: the next record written follows the last one.
    backspace_unit(game_log);
}

void cmd_ms() {
    fwrite(console_out, "(1x,'enter message, blank line or <eof> to terminate'/)");
    for (;;) {
        word endflag = 0;
        command(endflag);
        // A line that merely starts with a blank ends the message too. So does a failed console
        // read, which leaves cmdline blank with endflag 0.
        if (endflag != 0 || cmdchar(1) == ' ') return;
        fwrite(game_log, "(80a1)", {words{cmdline.at(1), console_line}});
    }
}

void cmd_sp() {
    arr<word, 1, 80> boardline;
    genfen(boardline);
    // The name is taken from columns 4 to 33; cmdfile_name drops the trailing blanks.
    set_cmdfile(4, 30);
    if (open_unit(board_file, cmdfile_name(), fstatus::new_file, faccess::sequential, fform::formatted, 0,
                  err_branch) != iostat::ok) {
        fwrite(console_out, "(1x,' -- error --  file already exists')");
        return;
    }
    fwrite(board_file, "('sb'/80a1)", {words{boardline.at(1), 80}});
    close_unit(board_file);
}

void cmd_pr() {
    for (;;) {
        for (word k = 1; k <= 10; ++k) fwrite(console_out, "(1x,i2,2x,5a1)", {k, words{&progcmd(1, k), 5}});
        fwrite(console_out, "(1x,'enter command number; command','[return when done]')");
        word endflag = 0;
        command(endflag);
        if (endflag != 0) return;
        const word slot = scan_at(1);
        if (slot == 0) return;
        // The command text is read before the slot is range-checked, so a bad number still uses up
        // its second line.
        command(endflag);
        if (endflag != 0) return;
        // A slot number outside 1..10 stores nothing; the list shows the slots unchanged.
        if (slot < 1 || slot > 10) continue;
        for (long c = 1; c <= 5; ++c) progcmd(c, slot) = cmdline(c);
    }
}

void cmd_en() {
    // The listing and the processor shutdown must come before exit, which does not return.
    hcmnd(1);
    end_all_processors();
    std::exit(0);
}

}  // namespace dv
