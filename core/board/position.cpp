#include "core/board/position.h"

#include <utility>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/piece.h"
#include "core/areas/square.h"
#include "core/eval/develop.h"
#include "core/eval/scoreprm.h"
#include "io/format.h"
#include "io/unit_numbers.h"

namespace dv {
namespace {

word distance(word sq, word s) {
    const word dr = rankof(sq) > krank(s) ? rankof(sq) - krank(s) : krank(s) - rankof(sq);
    const word df = fileof(sq) > kfile(s) ? fileof(sq) - kfile(s) : kfile(s) - fileof(sq);
    return dr > df ? dr : df;
}

// Pawn tables, material and kings, column by column and upward in each column, so the first
// pawn met on a column is its lowest and the last its highest.
void scan_board() {
    pfsum = prsum = pcmat1 = pcmat2 = npawn1 = npawn2 = 0;
    for (word c = first_column; c <= last_column; ++c) {
        pffirst1(c) = pffirst2(c) = 100;
        pflast1(c) = pflast2(c) = 0;
        pfcnt1(c) = pfcnt2(c) = 0;
        for (word r = first_row; r <= last_row; ++r) {
            const word sq = 10 * r + c, code = board(sq);
            if (code == piece::pawn || code == -piece::pawn) {
                auto& count = code > 0 ? pfcnt1.ref() : pfcnt2.ref();
                auto& first = code > 0 ? pffirst1.ref() : pffirst2.ref();
                auto& last = code > 0 ? pflast1.ref() : pflast2.ref();
                (code > 0 ? npawn1.ref() : npawn2.ref()) += 1;
                count(c) += 1;
                last(c) = r;
                if (first(c) == 100) first(c) = r;
                prsum += r;
                pfsum += c;
            } else if (code >= piece::knight && code <= piece::queen) {
                pcmat1 += material_units[code];
            } else if (code <= -piece::knight && code >= -piece::queen) {
                pcmat2 += material_units[-code];
            } else if (code == piece::king || code == -piece::king) {
                const word s = code > 0 ? 1 : 2;
                kfile(s) = c;
                ksq(s) = sq;
                krank(s) = r;
            }
        }
    }
    npawns = npawn2 + npawn1;
}

void add_entry(word s, word sq) {
    pllast(s) += 1;
    plsq(pllast(s)) = sq;
    pltype(pllast(s)) = board(sq);
    pindex(sq) = pllast(s);
}

// Each side's pieces nearest the enemy king first, scanning from the enemy's side of the board;
// then its pawns, most advanced first.
void piece_lists() {
    for (word sq = first_square; sq <= last_square; ++sq) pindex(sq) = sink_entry;
    plfirst(1) = 1;
    pllast(1) = 0;
    for (word k = 7; k >= 1; --k)
        for (word sq = last_square; sq >= first_square; --sq)
            if (board(sq) >= piece::knight && board(sq) <= piece::king && kdist1(sq) == k) add_entry(1, sq);
    lastpc(1) = lastpiece(1) = pllast(1);
    pawnfst(1) = pllast(1) + 1;
    for (word sq = 89; sq >= 32; --sq)
        if (board(sq) == piece::pawn) add_entry(1, sq);
    for (word i = pllast(1) + 1; i <= last_program_entry; ++i) plsq(i) = pltype(i) = 0;

    plfirst(2) = last_program_entry + 1;
    pllast(2) = last_program_entry;
    for (word k = 7; k >= 1; --k)
        for (word sq = first_square; sq <= last_square; ++sq)
            if (board(sq) <= -piece::knight && board(sq) >= -piece::king && kdist2(sq) == k) add_entry(2, sq);
    lastpc(2) = lastpiece(2) = pllast(2);
    pawnfst(2) = pllast(2) + 1;
    for (word sq = 32; sq <= 89; ++sq)
        if (board(sq) == -piece::pawn) add_entry(2, sq);
    for (word i = pllast(2) + 1; i <= last_opponent_entry; ++i) plsq(i) = pltype(i) = 0;
}

void keys() {
    hash = pawnkey = 0;
    for (word i = 1; i <= pllast(2); ++i) {
        if (plsq(i) == 0) continue;
        const word code = board(plsq(i));
        hash ^= keytab(plsq(i), code);
        if (code == piece::pawn || code == -piece::pawn) pawnkey ^= keytab(plsq(i), code);
    }
}

// King, bishop and knight against king: the mating table of the bishop's colour.
void mating_table() {
    if (npawns != 0 || (pcmat1 != 0 && pcmat2 != 0)) return;
    word s = 0, bishop = 0;
    if (pcmat1 == 5) {
        s = 1;
        bishop = piece::bishop;
    } else if (pcmat2 == 5) {
        s = 2;
        bishop = -piece::bishop;
    } else {
        return;
    }
    for (word i = plfirst(s); i <= lastpc(s); ++i) {
        if (pltype(i) != bishop) continue;
        const word sq = plsq(i);
        mattab = (fileof(sq) + rankof(sq)) % 2 == 0 ? kbnka : kbnkb;
        return;
    }
}

void occupancy() {
    occupy = 0;
    for (word sq = first_square; sq <= last_square; ++sq)
        if (board(sq) != piece::empty) occupy |= bitsq(sq);
}

// To the game log, and to the console at status level 4 and above.
void tell(fmt_text tmpl, bool console_first) {
    if (console_first && statlvl >= 4) fwrite(console_out, tmpl);
    fwrite(game_log, tmpl);
    if (!console_first && statlvl >= 4) fwrite(console_out, tmpl);
}

// The double steps of the program's queen's and king's pawns. A king's-pawn opening takes over
// from a queen's-pawn one seen fewer than four times.
void recognise_opening() {
    const word w = mycolor == 1 ? 1 : 0;
    if (board(55 + w) == piece::pawn && eopen == 0) {
        dopen += 1;
        if (dopen == 1) tell("(1x,'d4 opening recognized.')", true);
    }
    if (board(56 - w) == piece::pawn && dopen <= 3) {
        eopen += 1;
        dopen = 0;
        if (eopen == 1) tell("(1x,'e4 opening recognized.')", true);
    }
}

void development() {
    pscore = 0;
    const word kept = std::exchange(ply.ref(), 0);
    develop();
    ply = kept;
    if (devsum == 0) devdone += 1;
    if (devdone == 1) tell("(/1x,'development completed.'/)", false);
}

void material() {
    mscore = 0;
    for (word i = 1; i <= pllast(2); ++i) {
        const word code = pltype(i);
        if (code > 0) mscore += pcval(code);
        if (code < 0) mscore -= pcval(-code);
    }
}

}  // namespace

void newbrd(word flag) {
    board.fill(piece::offboard);
    for (word r = 4; r <= 7; ++r)
        for (word c = first_column; c <= last_column; ++c) board(10 * r + c) = piece::empty;
    // The back row with the program black: a8 = 22.
    const word back[8] = {piece::rook, piece::knight, piece::bishop, piece::queen,
                          piece::king, piece::bishop, piece::knight, piece::rook};
    for (word c = first_column; c <= last_column; ++c) {
        board(20 + c) = back[c - first_column];
        board(30 + c) = piece::pawn;
        board(80 + c) = -piece::pawn;
        board(90 + c) = -back[c - first_column];
    }
    if (mycolor == 1) {
        board(25) = piece::king;
        board(26) = piece::queen;
        board(95) = -piece::king;
        board(96) = -piece::queen;
    }
    castrt(1) = castrt(2) = 3;
    eopen = dopen = devdone = 0;
    // The per-file parameters run from the queen's rook file; with the program white the
    // columns run from the king's rook file.
    if (mycolor == 1 && flag != 0) turn_pawn_columns();
    locate();
}

void locate() {
    scan_board();
    for (word sq = first_square; sq <= last_square; ++sq) {
        kdist1(sq) = 8 - distance(sq, 2);
        kdist2(sq) = 8 - distance(sq, 1);
    }
    piece_lists();
    keys();
    mating_table();
    occupancy();
    recognise_opening();
    development();
    material();
}

}  // namespace dv
