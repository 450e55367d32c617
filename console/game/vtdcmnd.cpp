/*
 * Draws the board on the console with terminal escape sequences, one prepared list of items per
 * row. Video type 2 gives plain rows and type 3 adds a drawn frame; for other types only the file
 * lines above and below appear.
 */
#include "console/game/vtdcmnd.h"

#include <string_view>

#include "console/game/board_view.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/piece.h"
#include "io/unit_numbers.h"
#include "io/word.h"

namespace dv {
namespace {

constexpr char esc = 27;

// Codes run from minus king to plus king, so adding king gives the index: 0 finds the blank cell
// and 1 finds "(P)". Positive codes are the ones in parentheses.
word cell3(word code) {
    constexpr std::string_view cells[2 * piece::king + 1] = {" K ", " Q ", " R ", " B ", " N ", " P ", "   ",
                                                             "(P)", "(N)", "(B)", "(R)", "(Q)", "(K)"};
    return wordpk(cells[code + piece::king]);
}

// The items of one VT100 row: per cell the escape, '[', the attribute (7 reverse video on a
// light square, 0 normal), 'm' and the cell text; then the escape and the attribute reset.
struct vt_items {
    // Eight cells of five items and the two closing ones make 42, the count both row formats
    // expect.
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

void vtdcmnd() {
    const char form = wordchar(movetext(2));
    const view v = view_for(!(form == ' ' || form == '*'));
    upper_files(v, false);
    const std::string_view e(&esc, 1);
    if (vtype == 2) {
        for (long r = 1; r <= 8; ++r) {
            const vt_items row(v, r, "[0m");
            fwrite(console_out, "(15x,8(a1,a1,i1,a1,a3),a1,a3,i3)", {words{row.w, 42}, v.rank(r)});
        }
    } else if (vtype == 3) {
        // "(0" selects the line-drawing characters, in which l, q, k, x, m and j show as frame
        // parts while capitals, digits and parentheses stay readable. The "(B" after the last row
        // restores normal text; without it later small letters would show as graphics.
        fwrite(console_out, "(14x,a1,a2,'lqqqqqqqqqqqqqqqqqqqqqqqqk')", {e, "(0"});
        for (long r = 1; r <= 8; ++r) {
            const vt_items row(v, r, "[0mx");
            fwrite(console_out, "(14x,a1,8(a1,a1,i1,a1,a3),a1,a4,i3)", {"x", words{row.w, 42}, v.rank(r)});
        }
        fwrite(console_out, "(14x,'mqqqqqqqqqqqqqqqqqqqqqqqqj',a1,'(B')", {e});
    }
    lower_files(v, false);
}

}  // namespace dv
