#include "core/game/inform.h"

#include <string_view>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/pv_row.h"
#include "core/areas/score.h"
#include "core/areas/shared_word.h"
#include "core/areas/splitcom.h"
#include "core/board/attack.h"
#include "core/board/make_move.h"
#include "core/game/move_text.h"
#include "core/game/progress_lines.h"
#include "core/time/cptime.h"
#include "io/format.h"
#include "io/unit_numbers.h"
#include "io/word.h"

namespace dv {

namespace {

constexpr word linefull = 36;  // a line is printed once it holds this many characters

// The text of the line being built, one character per word, and the lines printed so far.
struct linebuf {
    arr<word, 1, 72> text;
    word fill = 0;
    word printed = 0;
    std::string_view marker;
    word secs = 0;
    float score = 0;

    void put(char c) { text(++fill) = charword(c); }
    char last() const { return fill == 0 ? ' ' : wordchar(text(fill)); }

    // Lines print only at a status level above 0; the line is emptied either way.
    void print() {
        if (statlvl > 0) write();
        ++printed;
        fill = 0;
    }
    void write() const {
        const words w{text.at(1), static_cast<std::size_t>(fill)};
        if (printed != 0) fwrite(console_out, "(40x,72a1)", {w});
        else if (depth <= 0) fwrite(console_out, "(17x,'book ',2x,a5,t30,f9.3,2x,72a1)", {hms5(secs), score, w});
        else fwrite(console_out, "(17x,i3,a2,2x,a5,t30,f9.3,2x,72a1)", {depth, marker, hms5(secs), score, w});
    }
    void flush_if_full() {
        if (fill >= linefull) print();
    }
};

bool gated() {
    const word nodes = nodecnt + seen(nodestot);
    if (splitply(0) != 0) return nodes < statnodes;
    return nodes < statnodes && value(1) < mate_min && depth > 0;
}

// Side and sign of the mover at ply p of the root line.
void setply(word p) {
    ply = p;
    side = (p % 2 != 0) ? 1 : 2;
    sign = sgn(side);
}

// Appends the text of the move in curmove, then a blank.
void append_move(linebuf& line, word mark) {
    outmove(mark, 1);
    for (long i = 1; i <= 30 && wordchar(movetext(i)) != ' '; ++i) line.put(wordchar(movetext(i)));
    line.put(' ');
}

}  // namespace

void inform(const char* marker, word length) {
    if (pv(1, 1) == 0 || gated()) return;
    clocknow = readclock();
    const word s = value(1);
    const word as = s < 0 ? -s : s;
    const word md = (as >= mate_min && as <= mate_max) ? mate_max - as : 999;
    const word n = std::min<word>(pv_length(1), md);
    if (n <= 0) return;  // nothing to show; pv(1,1) stays made

    word saved_last_moves[6];
    for (long i = 0; i < 6; ++i) saved_last_moves[i] = rootpos(4 + i);
    const word oply = ply, oside = side, osign = sign;

    linebuf line;
    line.marker = std::string_view(marker, static_cast<std::size_t>(length));
    line.secs = (clocknow - mvstart) / 100;
    line.score = shownscore(s);

    setply(1);
    mfrom = extrct(pv(1, 1));
    unmakemv();
    for (word p = 1; p <= n; ++p) {
        setply(p);
        mfrom = extrct(pv(p, 1));
        const long w = (p % 2 != 0) ? 4 : 7;  // the mover's last-move words
        rootpos(w) = mfrom;
        rootpos(w + 1) = mto;
        rootpos(w + 2) = mtype;
        castrt(p + 2) = castrt(p);
        const word mark = p == md ? 2 : (givchk(side) != 0 ? 1 : 0);
        append_move(line, mark);
        line.flush_if_full();
        pfrom(p) = mfrom;
        pto(p) = mto;
        ptype(p) = mtype;
        makemv();
    }
    for (word p = n; p >= 2; --p) {
        setply(p);
        mfrom = extrct(pv(p, 1));
        unmakemv();
    }

    if (pv(pvrow::length_word, 1) >= pvrow::table_tail && n != md)
        for (char c : {'.', '.', '.'}) line.put(c);
    if (depth != 0 && s >= drawscore && s < drawscore + draw_band) {
        if (line.fill != 0 && line.last() != ' ') line.put(' ');
        for (char c : {'d', 'r', 'a', 'w'}) line.put(c);
    }
    if (line.fill != 0) line.print();

    for (long i = 0; i < 6; ++i) rootpos(4 + i) = saved_last_moves[i];
    ply = oply;
    side = oside;
    sign = osign;
}

}  // namespace dv
