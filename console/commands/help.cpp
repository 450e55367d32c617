/*
 * Prints the command summary and the notes on entering moves as three pages, each written from two
 * format strings. Between pages it reads a line through command, which decides whether the next
 * page follows. When help is started from a command file, these answers are taken from the file's
 * next lines.
 */
#include "console/commands/help.h"

#include <string_view>

#include "console/commands/cmdchar.h"
#include "console/commands/command.h"
#include "io/format.h"
#include "io/unit_numbers.h"
#include "io/word.h"

namespace dv {
namespace {

// These strings are formats, not plain text: each line needs its own 1x and quoted literal, a
// slash ends the line, and an apostrophe inside a literal is doubled, as in program''s.
constexpr std::string_view page1a =
    "(//1x,'?            : repeat the program''s last move'/"
    "1x,'ac           : analyze current game (using history file)'/"
    "1x,'ag           : analyze a game by keying in all moves'/"
    "1x,'ai           : enable asynchronous i/o mode'/"
    "1x,'bm(s)        : set vimbo mode (5 min)'/"
    "1x,'bp           : toggle beep announcing move on/off'/"
    "1x,'cl?          : control clock'/"
    "1x,'d            : display board'/"
    "1x,'dm           : display multiprocessing statistics'/"
    "1x,'dp=n         : control parallel processing depth'/)";
// The text is separate from the command table in options.cpp, so a change to one has to be made in
// the other by hand. The table compares only the leading columns: "draw" is found by its "dr" and
// "end" by its "en".
constexpr std::string_view page1b =
    "(1x,'draw         : offer program a draw'/"
    "1x,'eb           : activate electronic board'/"
    "1x,'end          : terminate execution'/"
    "1x,'f            : force vimbo to make a specific move'/"
    "1x,'h            : list game move history'/"
    "1x,'hs=n         : change size of hash table [hash,pawn,king]'/"
    "1x,'in x [title] : read input from file x until <eof>'/"
    "1x,'               [search file for title before processing]'/"
    "1x,'mp=n         : enable multiprocessing'/"
    "1x,'msg          : enter message into history file'/"
    "1x,'nm           : enable/disable null move algorithm'/)";
// In the forms with '=', the sign fills column 3 and the value starts in column 4, where routines
// such as cmd_sd scan for it: "sd=8" has its 8 there.
constexpr std::string_view page2a =
    "(1x,'pg           : print game history (compressed)'/"
    "1x,'pl           : play black/white (switch sides)'/"
    "1x,'po           : ponder a specific move'/"
    "1x,'pr           : program a sequence of automatic commands'/"
    "1x,'r n          : reset board to a prior position'/"
    "1x,'rk n         : set board by inputting moves'/"
    "1x,'sb n         : set up a specific board position'/"
    "1x,'sc           : score current board position'/"
    "1x,'scm          : scm 1 50 sets parameter 1 = 50'/"
    "1x,'scd          : displays current scoring parameters'/"
    "1x,'sd=n         : set a specific iteration depth'/"
    "1x,'sl=n         : set status display level (0-3)'/"
    "1x,'sm(s)        : set simultaneous mode'/"
    "1x,'sn=n         : set minimum nodes before stats displayed'/)";
// The "(s)" stands for a plain s in column 3, as in "bms", which cmd_bm, cmd_tm and cmd_sm test
// for to raise statlvl.
constexpr std::string_view page2b =
    "(1x,'so=n         : set opening book score margin'/"
    "1x,'sp x         : save current board position in file x'/"
    "1x,'sr           : set/display uscf ratings'/"
    "1x,'st=n         : set a specific time per move'/"
    "1x,'sv=n         : set upper bound to terminate search'/"
    "1x,'tm(s)        : toggle tournament mode on/off'/"
    "1x,'tr=n         : trace search'/"
    "1x,'tv           : toggle true-value search on/off'/"
    "1x,'vt=n         : set/reset video display'/"
    "1x,'   (s) in some commands turns on automatic search'/"
    "1x,'       statistics printout (do not type parentheses)'/)";
// The list of sample moves at the end runs on into page3b, so the two strings have to be printed
// in this order.
constexpr std::string_view page3a =
    "(1x,'multiple commands may be entered on one line separated '/"
    "1x,'by '';'' characters.  each command will be executed in'/"
    "1x,'sequence exactly as if they were entered on separate lines.'/"
    "1x,'all input is subject to this so caution should be used as'/"
    "1x,'it is possible to enter several moves at once.'/"
    "/1x,'moves are entered using standard algebraic notation.'/"
    "1x,'the program will also accept minimum algebraic notation'/"
    "1x,'if desired.  for example, the following are correct ways'/"
    "1x,'to input moves:  Nb1-c3, b1-c3, Nc3, Nbc3, Pe2-e4, e2-e4'/)";
// In '''go'' the first quote opens the literal and the next two print a single quote.
constexpr std::string_view page3b =
    "(1x,'e4, Nc3xe4, Nxe4, Ncxe4, Pe4xd5, exd5, exd.  notice that'/"
    "1x,'pieces are indicated by capital letters and files are'/"
    "1x,'indicated by small letters.  also, the ''x'' is used to'/"
    "1x,'indicate a capture move.'/"
    "1x,'note also that the ''pr'' command can be used to make the'/"
    "1x,'program play itself by using ''pl'' (change sides) and'/"
    "1x,'''go'' (make move) as the last two programmed commands!'/)";
constexpr std::string_view more = "(1x,'...press return for more')";

// Waits for the operator between two pages: a line that is not blank in column 1, or the end of
// a command file, ends the help (the line is not executed).
bool next_page() {
    fwrite(console_out, more);
    word endflag = 0;
    command(endflag);
    // A failed console read gives a blank line with endflag 0 and therefore moves on to the next
    // page.
    return endflag == 0 && cmdchar(1) == ' ';
}

}  // namespace

void cmd_he() {
    fwrite(console_out, page1a);
    fwrite(console_out, page1b);
    if (!next_page()) return;
    fwrite(console_out, page2a);
    fwrite(console_out, page2b);
    if (!next_page()) return;
    fwrite(console_out, page3a);
    fwrite(console_out, page3b);
    fwrite(console_out, more);
    // The last line is read only to hold the page on the screen; whatever it contains is not
    // examined here.
    word endflag = 0;
    command(endflag);
}

}  // namespace dv
