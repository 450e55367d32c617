#include <string>

#include "console/commands/scan.h"
#include "console/game/game_list.h"
#include "console/game/turn.h"
#include "core/areas/ctlcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/namcom.h"
#include "io/clock_text.h"
#include "io/format.h"
#include "io/unit_numbers.h"
#include "io/word.h"

namespace dv {
namespace {

// One move record of the history file: its text and the seconds the move took. The records are
// read into a buffer of their own, so a listing asked for during a search leaves the move lists
// alone.
struct move_record {
    word text[30];
    word seconds = 0;

    // With its clocks and book-move number (not shown), or without them.
    static move_record full(word rec) {
        move_record m;
        word clocks[3];
        fread_rec(history_file, rec, "(30a1,4i6)", {words_in{m.text, 30}, m.seconds, clocks[0], clocks[1], clocks[2]});
        return m;
    }
    static move_record brief(word rec) {
        move_record m;
        fread_rec(history_file, rec, "(30a1,i6)", {words_in{m.text, 30}, m.seconds});
        return m;
    }
    // A half-move not made yet.
    static move_record missing() {
        move_record m;
        textwords("....", m.text, 30);
        return m;
    }

    char first() const { return wordchar(text[0]); }
    // Position of the last non-blank character among the first 15, at least 1.
    word length() const {
        word n = 1;
        for (word k = 1; k <= 15; ++k)
            if (wordchar(text[k - 1]) != ' ') n = k;
        return n;
    }
    // A record without a move shows no time.
    word shown_seconds() const { return first() == '.' ? 0 : seconds; }
};

}  // namespace

void hcmnd(word dest) {
    const word unit = dest == 0 ? console_out : game_log;
    word limit = oppmoves + mymoves - (pondering != 0 ? 1 : 0);
    // The listing ends with the record of the move the program is about to make.
    if (program_to_move(limit)) limit += 1;
    if (mycolor == 2) fwrite(unit, "(4x,'white',15x,'black+')");
    else fwrite(unit, "(5x,'white+',13x,'black')");
    for (word j = 1; 2 * j - 1 <= limit; ++j) {
        const move_record white = move_record::full(2 * j);
        const move_record black = 2 * j <= limit ? move_record::full(2 * j + 1) : move_record::missing();
        const word w = white.length(), b = black.length();
        const std::string tmpl = "(1x,i3,1x," + std::to_string(w) + "a1,1x,a5,t25," + std::to_string(b) + "a1,1x,a5)";
        fwrite(unit, runtime_template(tmpl),
               {j, words{white.text, static_cast<std::size_t>(w)}, hms(white.shown_seconds(), 5),
                words{black.text, static_cast<std::size_t>(b)}, hms(black.shown_seconds(), 5)});
    }
}

void pgcmnd() {
    word width = scan_at(4);
    if (width < 11) width = 30;
    // A line can run 14 columns past the width; wider lines would not fit the 80 columns.
    if (width > 66) width = 66;
    if (mycolor == 2) fwrite(console_out, "(1x,a20,' - dorn vimbo')", {oppname_text()});
    else fwrite(console_out, "(1x,'dorn vimbo - ',a20)", {oppname_text()});
    word line[console_line];
    word p = 1;
    textwords("", line, console_line);
    auto put = [&](char c) { line[p++ - 1] = charword(c); };
    for (word k = 1; k <= oppmoves + mymoves; ++k) {
        const move_record move = move_record::brief(k + 1);
        if (k % 2 == 1) {
            for (char c : std::to_string((k + 1) / 2)) put(c);
            put(' ');
        }
        for (word i = 0; i < 10 && wordchar(move.text[i]) != ' '; ++i) put(wordchar(move.text[i]));
        put(' ');
        if (p >= width) {
            fwrite(console_out, "(1x,80a1)", {words{line, static_cast<std::size_t>(p)}});
            textwords("", line, console_line);
            p = 1;
        }
    }
    if (p > 1) fwrite(console_out, "(1x,80a1)", {words{line, static_cast<std::size_t>(p)}});
}

}  // namespace dv
