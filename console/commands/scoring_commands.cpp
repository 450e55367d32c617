/*
 * Shows the parts of the current score, lists and changes the scoring parameters and piece tables,
 * and moves the parameters to and from a file. Everything works on shared words: the scorers leave
 * their results in pscore and mscore, and the parameters live in scoreprm. The console listing and
 * the parameter file come from the same page templates, so the layout built there is also the file
 * format, and the reader depends on its value column.
 */
#include "console/commands/scoring_commands.h"

#include <array>
#include <string>
#include <string_view>

#include "console/commands/cmdchar.h"
#include "console/commands/command.h"
#include "console/commands/scan.h"
#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/areas/piece.h"
#include "core/areas/square.h"
#include "core/board/position.h"
#include "core/eval/develop.h"
#include "core/eval/evaluate.h"
#include "core/eval/evprep.h"
#include "core/eval/king_safety.h"
#include "core/eval/pawns.h"
#include "core/eval/scoreprm.h"
#include "io/format.h"
#include "io/unit_numbers.h"
#include "io/units.h"

namespace dv {
namespace {

constexpr int listing_pages = 9;

// First and last parameter of a listing page: 16 to a page, 17 on the last.
constexpr word page_first(int page) { return 16 * (page - 1) + 1; }
// Page 9 starts at 129, so its 17 entries mean an nlistedprm of 145; a larger one would overrun
// the item array of write_page().
constexpr word page_last(int page) { return page == listing_pages ? nlistedprm : 16 * page; }

// The listing template of a page: one line per parameter, i3, 1x, the quoted name and i4, or
// for an unnamed parameter i3 and the value at column 45.
const std::string& page_template(int page) {
    // Built once, on the first call, and kept for the whole run, so the references returned stay
    // valid.
    static const std::array<std::string, listing_pages> templates = [] {
        std::array<std::string, listing_pages> t;
        for (int p = 1; p <= listing_pages; ++p) {
            std::string& s = t[static_cast<std::size_t>(p - 1)];
            s.push_back('(');
            for (word i = page_first(p); i <= page_last(p); ++i) {
                if (i != page_first(p)) s.push_back('/');
                const std::string_view name = scorename(i);
                if (name.empty()) {
                    s.append("i3,t45,i4");
                    continue;
                }
                s.append("i3,1x,'");
                for (const char c : name) {
                    s.push_back(c);
                    // Inside a quoted format string a quote is written twice; a single one would
                    // end the name early.
                    if (c == '\'') s.push_back(c);
                }
                // i3 and 1x fill four columns, so a name of 40 characters puts the value at column
                // 45, where cmd_rs() reads it.
                s.append("',i4");
            }
            s.push_back(')');
        }
        return t;
    }();
    return templates[static_cast<std::size_t>(page - 1)];
}

// The (i, scoreprm(i)) pairs of a page as one stretch of integer items.
void write_page(word unit, int page) {
    std::array<word, 2 * 17> items{};
    std::size_t n = 0;
    for (word i = page_first(page); i <= page_last(page); ++i) {
        items[n++] = i;
        items[n++] = scoreprm(i);
    }
    fwrite(unit, runtime_template(page_template(page)), {words{items.data(), n}});
}

// A score in pawns, through the real scratch word.
float pawns_of(word score) {
    fscore = static_cast<float>(score) / 1000.0f;
    return fscore;
}

// pscore is one word shared by the scorers, so it is cleared before each part and printed before
// the next one runs. The last three lines need evaluate() first, as they print the mscore and
// pscore it leaves.
void score_display() {
    pscore = 0;
    pawns();
    fwrite(console_out, "(1x,'pawn score.....................',f7.3)", {pawns_of(pscore)});
    pscore = 0;
    kingn();
    fwrite(console_out, "(1x,'opponent king safety score.....',f7.3)", {pawns_of(pscore)});
    pscore = 0;
    kingp();
    fwrite(console_out, "(1x,'program king safety score......',f7.3)", {pawns_of(pscore)});
    pscore = 0;
    develop();
    fwrite(console_out, "(1x,'development score..............',f7.3)", {pawns_of(pscore)});
    evaluate();
    fwrite(console_out, "(1x,'material score.................',f7.3)", {pawns_of(mscore)});
    fwrite(console_out, "(1x,'total score...................',f8.3)", {pawns_of(mscore + pscore)});
    fwrite(console_out, "(1x,\"pscore=\",i8,2x,\"mscore=\",i8)", {pscore, mscore});
}

// "scm i v" and the number pair after a piece letter of "scd": i from column 5, v from the
// column after the character that ended i.
void parameter_change() {
    if (cmdchar(5) == ' ') return;
    word col = 5;
    const word i = scan(col);
    // Steps over the single character that ended i: in "scm 12 250" the first scan stops at column
    // 7 and v is read from column 8. A second blank there would end the second scan at once, with
    // v as 0.
    ++col;
    const word v = scan(col);
    // The limit is the whole range cmd_rs() can fill, beyond the last parameter the listing shows.
    if (i < 1 || i > 200) {
        fwrite(console_out, "(1x,'no such scoring parameter.')");
        return;
    }
    fwrite(console_out, "(1x,'was ',i4)", {scoreprm(i)});
    scoreprm(i) = v;
}

void parameter_listing() {
    for (int page = 1; page <= listing_pages; ++page) {
        write_page(console_out, page);
        fwrite(console_out, "(1x,'press return for more....')");
        word endflag = 0;
        // The reply is read only to pause; endflag is not looked at, so the listing runs through
        // all its pages.
        command(endflag);
    }
}

// One board of "scd": the letter expected in column 4, the piece type, and a template whose order
// of items must match the order in which piece_tables() stores them.
struct piece_board {
    char letter;
    word type;
    fmt_text tmpl;
};

constexpr piece_board piece_boards[] = {
    {'p', piece::pawn,
     "(9x,'program pawn board',21x,'opponent pawn board'//8(1x,i1,1x,8i4,5x,i1,1x,8i4/)/"
     "3x,'   a   b   c   d   e   f   g   h'7x,'   a   b   c   d   e   f   g   h'//"
     "16x,'weak pawns',29x,'weak pawns'/2x,8(1x,8i4,7x,8i4/))"},
    {'n', piece::knight,
     "(8x,'program knight board',19x,'opponent knight board'//8(1x,i1,1x,8i4,5x,i1,1x,8i4/)/"
     "3x,'   a   b   c   d   e   f   g   h'7x,'   a   b   c   d   e   f   g   h'/)"},
    {'b', piece::bishop,
     "(8x,'program bishop board',19x,'opponent bishop board'//8(1x,i1,1x,8i4,5x,i1,1x,8i4/)/"
     "3x,'   a   b   c   d   e   f   g   h'7x,'   a   b   c   d   e   f   g   h'/)"},
    {'r', piece::rook,
     "(9x,'program rook board',21x,'opponent rook board'//8(1x,i1,1x,8i4,5x,i1,1x,8i4/)/"
     "3x,'   a   b   c   d   e   f   g   h'7x,'   a   b   c   d   e   f   g   h'/)"},
    {'q', piece::queen,
     "(8x,'program queen board',20x,'opponent queen board'//8(1x,i1,1x,8i4,5x,i1,1x,8i4/)/"
     "3x,'   a   b   c   d   e   f   g   h'7x,'   a   b   c   d   e   f   g   h'/)"},
    {'k', piece::king,
     "(9x,'program king board',21x,'opponent king board'//8(1x,i1,1x,8i4,5x,i1,1x,8i4/)/"
     "3x,'   a   b   c   d   e   f   g   h'7x,'   a   b   c   d   e   f   g   h'/)"},
};

// The program's table of a piece type on the left, the opponent's on the right, row 9 first;
// the pawn boards add the weak-pawn values of columns 9 down to 2.
void piece_tables(const piece_board& b) {
    const long mine = pcsq_table(b.type);
    const long theirs = pcsq_table(-b.type);
    // Eight rows of two labels and sixteen values make 144 items; the pawn board's weak-pawn
    // values add 16.
    std::array<word, 8 * 18 + 16> items{};
    std::size_t n = 0;
    for (long r = last_row; r >= first_row; --r) {
        items[n++] = r - 1;
        // Columns run downwards because column 9 stands under the letter a: the first value
        // printed is square 99, in the row labelled 8.
        for (long c = last_column; c >= first_column; --c) items[n++] = pcsq(10 * r + c, mine);
        items[n++] = r - 1;
        for (long c = last_column; c >= first_column; --c) items[n++] = pcsq(10 * r + c, theirs);
    }
    if (b.type == piece::pawn) {
        for (long c = last_column; c >= first_column; --c) items[n++] = weak1(c);
        for (long c = last_column; c >= first_column; --c) items[n++] = weak2(c);
    }
    fwrite(console_out, b.tmpl, {words{items.data(), n}});
}

// A blank in column 4 gives the parameter pages; a letter gives its board and then, if column 5 is
// filled, a parameter change. The board is printed first, so it does not show that change.
void listings() {
    evprep();
    pscore = 0;
    pawns();
    if (cmdchar(4) == ' ') {
        parameter_listing();
        // The pauses of the listing have read new input lines, so the columns of the original
        // command are not examined any further.
        return;
    }
    for (const piece_board& b : piece_boards) {
        if (cmdchar(4) == b.letter) piece_tables(b);
    }
    parameter_change();
}

}  // namespace

void cmd_sc() {
    ply = 0;
    locate();
    if (cmdchar(3) == 'd') {
        listings();
    } else if (cmdchar(3) == 'm') {
        parameter_change();
    } else {
        score_display();
    }
}

void cmd_ws() {
    set_cmdfile(4, 30);
    // Status unknown accepts a new file as well as an existing one, while cmd_rs() insists on an
    // existing file.
    if (reopen_cmdunit(cmdfile_name(), fstatus::unknown, err_branch) != iostat::ok) {
        fwrite(console_out, "(1x,'file cannot be written, check name')");
        return;
    }
    for (int page = 1; page <= listing_pages; ++page) write_page(cmdunit, page);
    close_unit(cmdunit);
}

void cmd_rs() {
    set_cmdfile(4, 30);
    if (reopen_cmdunit(cmdfile_name(), fstatus::old_file, err_branch) != iostat::ok) {
        fwrite(console_out, "(1x,'file does not exist, check name')");
        return;
    }
    for (long i = 1; i <= 200; ++i) {
        word v = 0;
        // The line's position alone picks the parameter; the number and name printed on it are
        // skipped. A file from cmd_ws() ends after the listed parameters, and since the value goes
        // through v, those not reached keep what they had.
        if (fread(cmdunit, "(t45,i4)", {v}, end_branch) == iostat::end) return;
        scoreprm(i) = v;
    }
}

}  // namespace dv
