#include "core/game/move_input.h"

#include <algorithm>
#include <initializer_list>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/move_type.h"
#include "core/areas/piece.h"
#include "core/areas/square.h"
#include "core/board/attack.h"
#include "core/board/move_gen.h"
#include "core/game/move_text.h"
#include "core/hooks.h"
#include "io/format.h"
#include "io/unit_numbers.h"
#include "io/word.h"

namespace dv {
namespace {

constexpr word inputbase = 1000;  // input lists its moves from mvlist(1001), clear of the search
constexpr word nosquare = 100;    // a rank digit 0 or 9: matches no row

char chr(long k) { return k <= console_line ? wordchar(cmdline(k)) : ' '; }

// Piece type of a piece letter in either case; 0 for any other character.
word piecetype(char c) {
    switch (c) {
        case 'P':
        case 'p': return piece::pawn;
        case 'N':
        case 'n': return piece::knight;
        case 'B':
        case 'b': return piece::bishop;
        case 'R':
        case 'r': return piece::rook;
        case 'Q':
        case 'q': return piece::queen;
        case 'K':
        case 'k': return piece::king;
        default: return 0;
    }
}

// One move of the list as the matching sees it; from 0 = ruled out.
struct candidate {
    word from, to, piece, captured, type;
};

// What the text names; 0 = not given. Files and ranks end up as board columns and rows.
struct wanted {
    // The squares hold characters after read_text and board numbers only after convert.
    word fromfile = 0, tofile = 0, fromrank = 0, torank = 0;
    word piece = 0, promo = 0;
    char piecechar = 0, promochar = 0;
    bool piece_given = false, promo_given = false, check_given = false, capture = false;
};

wanted read_text() {
    wanted w;
    long sep = 1;
    while (sep <= console_line && chr(sep) != ' ' && chr(sep) != 'x' && chr(sep) != '-') ++sep;
    w.capture = chr(sep) == 'x';
    // The separator position is passed over once, so e2 e4 reads like e2e4.
    for (long k = 1; k <= console_line; ++k) {
        if (k == sep) continue;
        const char c = chr(k);
        if (c == ' ' || c == '=' || c == '+') break;
        if (c >= '0' && c <= '9') {
            w.fromrank = w.torank;
            w.torank = c;
        } else if (c >= 'a' && c <= 'h') {
            w.fromfile = w.tofile;
            w.tofile = c;
        } else {
            w.piece_given = true;
            w.piecechar = c;
        }
    }
    for (long k = 1; k <= console_line; ++k) {
        if (chr(k) == '+') w.check_given = true;
        if (chr(k) == '=') {
            w.promo_given = true;
            w.promochar = chr(k + 1);
        }
    }
    return w;
}

// Characters to columns and rows; false when a piece letter is none of P N B R Q K.
bool convert(wanted& w) {
    auto row = [](word c) { return c == 0 ? 0 : c >= '1' && c <= '8' ? c - '1' + first_row : nosquare; };
    auto column = [](word c) { return c == 0 ? 0 : last_column - (c - 'a'); };
    w.fromrank = row(w.fromrank);
    w.torank = row(w.torank);
    w.fromfile = column(w.fromfile);
    w.tofile = column(w.tofile);
    const bool squares_given = w.fromfile && w.fromrank && w.tofile && w.torank;
    if (w.piece_given) {
        w.piece = piecetype(w.piecechar);
        if (w.piece == 0) return false;
    } else if (!squares_given) {
        w.piece = piece::pawn;
    }
    if (w.promo_given) {
        w.promo = piecetype(w.promochar);
        if (w.promo == 0) return false;
    }
    w.piece *= sign;
    if (mycolor == 2)
        for (word* x : {&w.fromfile, &w.tofile, &w.fromrank, &w.torank})
            if (*x != 0) *x = 11 - *x;
    return true;
}

bool matches(const candidate& m, const wanted& w, word checks) {
    if (m.from == 0) return false;  // ruled out already, or castling (whose word has no squares)
    if (w.promo_given && (m.type < movetype::promote_knight || movetype::promoted_type(m.type) != w.promo))
        return false;
    if (w.piece != 0 && m.piece != w.piece) return false;
    if (w.capture && m.captured == piece::empty) return false;
    if (w.fromfile != 0 && fileof(m.from) != w.fromfile) return false;
    if (w.tofile != 0 && fileof(m.to) != w.tofile) return false;
    if (w.fromrank != 0 && rankof(m.from) != w.fromrank) return false;
    if (w.torank != 0 && rankof(m.to) != w.torank) return false;
    if (w.check_given && checks == 0) return false;
    return true;
}

// Asks until one of the five letters is typed.
word promotion_asked() {
    for (;;) {
        fwrite(console_out, "(1x,'promote to which piece? (q/r/b/n)',3(a1,15(' ')))",
               {words{&beepch, 1}, words{&beepch, 1}, words{&beepch, 1}});
        word endflag = 0;
        hooks.console.command(endflag);
        const word type = piecetype(chr(1));
        if (type != 0 && type != piece::king) return type;
    }
}

class matcher {
public:
    explicit matcher(const inputlist& list) : list_(list) {
        for (long k = 1; k <= list.count; ++k) {
            // extrc2 returns the from-square and fills the rest of curmove, so it has to run
            // before mto and the other fields are read.
            const word from = extrc2(list.moves(k));
            moves_[k] = {from, mto, sign * mpiece, mcapt, mtype};
        }
    }

    // Castling is found by its type, since its packed word has no squares to compare. Other
    // spellings leave wanted_type at 0, the loop does not run and the move counts as illegal.
    word castling() const {
        word wanted_type = 0;
        if (chr(2) == '-' && chr(3) == 'o' && chr(4) == ' ') wanted_type = castyp(1);
        if (chr(2) == '-' && chr(3) == 'o' && chr(4) == '-' && chr(5) == 'o') wanted_type = castyp(2);
        for (long k = 1; wanted_type != 0 && k <= list_.count; ++k)
            if (moves_[k].type == wanted_type) return choose(k);
        return move_illegal;
    }

    word named(const wanted& w) {
        long left = 0, last = 0;
        bool all_promotions = true;
        for (long k = 1; k <= list_.count; ++k) {
            alive_[k] = matches(moves_[k], w, list_.checks(k));
            if (!alive_[k]) continue;
            ++left;
            last = k;
            all_promotions = all_promotions && moves_[k].type >= movetype::promote_knight;
        }
        if (left == 1) return choose(last);
        if (left == 0) return move_illegal;
        if (!all_promotions) return move_ambiguous;
        const word promo = promotion_asked();
        left = 0;
        for (long k = 1; k <= list_.count; ++k) {
            if (!alive_[k] || movetype::promoted_type(moves_[k].type) != promo) continue;
            ++left;
            last = k;
        }
        return left == 1 ? choose(last) : left == 0 ? move_illegal : move_ambiguous;
    }

private:
    word choose(long k) const {
        // The constructor left curmove on the last move of the list, so the chosen one is unpacked
        // again.
        mfrom = extrc2(list_.moves(k));
        return move_found;
    }

    // Held by reference, so the list must outlive the matcher.
    const inputlist& list_;
    candidate moves_[listmax + 1] = {};
    bool alive_[listmax + 1] = {};
};

word parse(const inputlist& list) {
    matcher m(list);
    if (chr(1) == 'o') return m.castling();
    // In bb4 the first b is taken as the bishop, not as a from-file. The change stays in cmdline,
    // so inpars does not try the text again.
    if (chr(1) == 'b' && chr(2) == 'b') cmdline(1) = charword('B');
    wanted w = read_text();
    if (!convert(w)) return move_unrecognizable;
    return m.named(w);
}

}  // namespace

void inpars(const inputlist& list) {
    // A text such as bc4 is a pawn move first and a bishop move second.
    for (;;) {
        retflag = parse(list);
        // The capital B written below fails this test, so there are at most two readings, and the
        // second one's answer replaces the first's.
        if (retflag == move_found || chr(1) != 'b') return;
        cmdline(1) = charword('B');
    }
}

void input(word printflag) {
    const word start = lstart(ply), end = lend(ply), limit = plylim;
    lstart(ply) = inputbase + 1;
    side = 2 - ply % 2;
    sign = sgn(side);
    plylim = ply + 1;
    inchk(ply) = attack(-sign, ksq(side));
    extflag(ply) = 0;

    // The program's last game move is the previous move the en-passant rule looks at.
    const word from1 = pfrom(1), to1 = pto(1);
    if (ply == 2) {
        pfrom(1) = rootpos(4);
        pto(1) = rootpos(5);
    }
    castrt(ply + 2) = castrt(ply);
    movgen();
    if (ply == 2) {
        pfrom(1) = from1;
        pto(1) = to1;
    }

    const word n = std::min<word>(lend(ply) - inputbase, listmax);
    lstart(ply) = start;
    lend(ply) = end;
    plylim = limit;
    for (long k = 1; k <= n; ++k) {
        inlist(k) = mvlist(inputbase + k);
        mfrom = extrc2(inlist(k));
        if (ilegal(side) != 0) inlist(k) = 0;
        inchkmv(k) = givchk(side) != 0 ? 1 : 0;
    }
    incount = n;

    inpars({inlist, incount, inchkmv});
    if (retflag == move_found) {
        retflag = input_move;
        return;
    }
    if (printflag != 0) {
        const words beep{&beepch, 1};
        if (retflag == move_unrecognizable) fwrite(console_out, "(1x,'unrecognizable move.',a1)", {beep});
        else if (retflag == move_illegal) fwrite(console_out, "(1x,'illegal move.',a1)", {beep});
        else fwrite(console_out, "(1x,'that''s ambiguous.',a1)", {beep});
    }
    retflag = input_no_move;
}

}  // namespace dv
