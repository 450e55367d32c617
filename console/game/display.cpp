#include "console/game/display.h"

#include <string_view>

#include "console/commands/cmdchar.h"
#include "core/console_calls.h"
#include "io/format.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "io/word.h"

namespace dv {
namespace {

// Which colour sits at the bottom and which square each cell shows.
struct view {
    word colour;  // 1: black at the bottom (view B), 2: white at the bottom (view W)
    bool turned;  // row 1 from square 99 down to 92, else from 22 up to 29

    word square(long r, long c) const { return turned ? 110 - 10 * r - c : 11 + 10 * r + c; }
    word rank(long r) const { return colour == 1 ? r : 9 - r; }
};

// The view from the program's side works with the other colour, whose numbering puts the
// program's pieces at the bottom.
view view_for(bool program_side) {
    return program_side ? view{3 - mycolor, true} : view{mycolor, false};
}

// The top-left cell, a8 or h1, is a light square.
bool light(long r, long c) { return (r + c) % 2 == 0; }

word cell2(word code, bool lit) {
    constexpr std::string_view cells[13] = {" K", " Q", " R", " B", " N", " P", " -",
                                            "PP", "NN", "BB", "RR", "QQ", "KK"};
    return wordpk(code == 0 && lit ? " +" : cells[code + 6]);
}

word cell3(word code) {
    constexpr std::string_view cells[13] = {" K ", " Q ", " R ", " B ", " N ", " P ", "   ",
                                            "(P)", "(N)", "(B)", "(R)", "(Q)", "(K)"};
    return wordpk(cells[code + 6]);
}

void print(std::string_view tmpl, out_list items, bool logged) {
    fwrite(6, tmpl, items);
    if (logged) fwrite(3, tmpl, items);
}

void upper_files(const view& v, bool logged) {
    if (v.colour == 1) print("(15x,' h  g  f  e  d  c  b  a'/)", {}, logged);
}

void lower_files(const view& v, bool logged) {
    if (v.colour == 2) print("(/15x,' a  b  c  d  e  f  g  h')", {}, logged);
}

constexpr char esc = 27;

// The items of one VT100 row: per cell the escape, '[', the attribute (7 reverse video on a
// light square, 0 normal), 'm' and the cell text; then the escape and the attribute reset.
struct vt_items {
    word w[42];
    vt_items(const view& v, long r, std::string_view reset) {
        long n = 0;
        for (long c = 1; c <= 8; ++c) {
            w[n++] = charword(esc);
            w[n++] = charword('[');
            w[n++] = light(r, c) ? 7 : 0;
            w[n++] = charword('m');
            w[n++] = cell3(board(v.square(r, c)));
        }
        w[n++] = charword(esc);
        w[n++] = wordpk(reset);
    }
};

}  // namespace

void dcmnd() {
    const char form = cmdchar(2);
    const bool logged = form == '*';
    const view v = view_for(form == ' ' || form == '*');
    upper_files(v, logged);
    for (long r = 1; r <= 8; ++r) {
        word cells[8];
        for (long c = 1; c <= 8; ++c) cells[c - 1] = cell2(board(v.square(r, c)), light(r, c));
        print("(15x,8(a2,1x),i3)", {words{cells, 8}, v.rank(r)}, logged);
    }
    lower_files(v, logged);
}

void vtdcmnd() {
    const char form = wordchar(movetext(2));
    const view v = view_for(!(form == ' ' || form == '*'));
    upper_files(v, false);
    const std::string_view e(&esc, 1);
    if (vtype == 2) {
        for (long r = 1; r <= 8; ++r) {
            const vt_items row(v, r, "[0m");
            fwrite(6, "(15x,8(a1,a1,i1,a1,a3),a1,a3,i3)", {words{row.w, 42}, v.rank(r)});
        }
    } else if (vtype == 3) {
        fwrite(6, "(14x,a1,a2,'lqqqqqqqqqqqqqqqqqqqqqqqqk')", {e, "(0"});
        for (long r = 1; r <= 8; ++r) {
            const vt_items row(v, r, "[0mx");
            fwrite(6, "(14x,a1,8(a1,a1,i1,a1,a3),a1,a4,i3)", {"x", words{row.w, 42}, v.rank(r)});
        }
        fwrite(6, "(14x,'mqqqqqqqqqqqqqqqqqqqqqqqqj',a1,'(B')", {e});
    }
    lower_files(v, false);
}

}  // namespace dv
