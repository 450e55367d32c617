/*
 * Brings the program from its initial areas to a position ready for play, and holds the small
 * machine and memory reports. Control runs straight through startup: common areas and books first,
 * then the questions, then the files, keys and board that the answers call for. A continued game
 * gets its state from the settings file, while a new one writes its starting position to the
 * history file. The log header comes near the end.
 */
#include "console/game/startup.h"

#include <string_view>

#include "console/commands/cmdchar.h"
#include "console/commands/command.h"
#include "console/commands/options.h"
#include "console/game/board_line.h"
#include "console/game/game_files.h"
#include "console/game/settings_file.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/namcom.h"
#include "core/board/keys.h"
#include "core/board/position.h"
#include "core/hooks.h"
#include "core/tables/htable.h"
#include "io/format.h"
#include "io/io_hooks.h"
#include "io/unit_numbers.h"
#include "io/units.h"
#include "io/word.h"

namespace dv {
namespace {

void open_book(word unit, std::string_view name) {
    open_unit(unit, name, fstatus::old_file, faccess::direct, fform::unformatted, 800);
}

// One value per line in columns 45-48; a shorter file leaves the later parameters as they are.
void read_default_scores() {
    // Without this file the scoring parameters stay as they are and nothing is reported.
    if (open_unit(cmdunit, "default.scores", fstatus::old_file, faccess::sequential, fform::formatted, 0, err_branch) !=
        iostat::ok)
        return;
    // The end of the file stops the loop early: a file of three lines sets scoreprm(1) to
    // scoreprm(3) only.
    for (long i = 1; i <= 200; ++i)
        if (fread(cmdunit, "(t45,i4)", {scoreprm(i)}, end_branch) != iostat::ok) break;
    fwrite(console_out, "(1x,'using default.scores')");
    close_unit(cmdunit);
}

}  // namespace

void startup() {
    cominit();
    open_book(book_white, "bookw");
    open_book(book_black, "bookb");
    open_book(book_main, "book");
    machtype = machine();
    word unit = console_out;
    banner(machtype, unit);
    htgeom(htdefault, pdefault, kdefault);
    fwrite(console_out, "(1x,'Dorn Vimbo version ',a4/1x,'what is your name?')", {vertext_text()});

    char line[console_line];
    word status = 0;
    io_hooks.engine_getline(line, status, console_line);
    fread_buf(line, sizeof line, "(a20)", {in_item(oppname.data(), oppname.size)});
    hooks.host.enter_scratch_dir();

    word ended = 0;
    fwrite(console_out, "(1x,'are you continuing your last game?')");
    command(ended);
    // The answer is kept now because the next question reads its own line into cmdline.
    word answer = cmdline(1);
    fwrite(console_out, "(1x,'should I play white?')");
    command(ended);
    // Only a small y counts here. For a continued game loadset later replaces mycolor with the
    // saved colour.
    if (cmdchar(1) == 'y') mycolor = 1;

    setio(answer);
    initkey();
    newbrd(1);
    // A capital Y has opened the last game's files as well: its settings are read back too.
    if (answer == charword('y') || answer == charword('Y')) {
        loadset();
    } else if (mymoves + oppmoves == 0) {
        genfen(movetext);
        fwrite_rec(history_file, 1, "(80a1)", {words{movetext.at(1), 80}});
    }
    read_default_scores();

    unit = game_log;
    banner(machtype, unit);
    fwrite(game_log, "(1x,'Ostra Vimbo version ',a4/)", {vertext_text()});
    fwrite(game_log, "(1x,a20)", {oppname_text()});

    // "ai" is no command: running it leaves no trace.
    textwords("ai", cmdline.at(1), console_line);
    // The name is compared at its full width of 20 characters, so the blanks after the word
    // matter.
    if (oppname_text() != "batch               ") {
        options(0);
    }
}

word machine() { return 8; }

// Code 8 gives the rvw line on both units, and a code below 1 prints nothing.
void banner(word code, word unit) {
    if (code == 1 || (code == 90 && unit == console_out)) fwrite(unit, "(1x,'running on a dorn-1'/)");
    else if (code >= 2 && code <= 4) fwrite(unit, "(1x,'running on a dorn rvk ',i1,/)", {code});
    else if (code == 5 || code == 6) fwrite(unit, "(1x,'running on a dorn rvk-ea '/)");
    else if (code >= 7) fwrite(unit, "(1x,'running on a dorn rvw '/)");
}

// The count is negative when the need has shrunk, as loadset passes the new need less the old.
void memreq(word, word n) { fwrite(console_out, "(1x,'memory request for ',i8,' words.')", {n}); }

}  // namespace dv
