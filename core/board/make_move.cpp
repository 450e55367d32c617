/*
 * Plays the current move on the shared position and takes it back. makemv first stores the keys,
 * material and score for the ply, then picks a helper by move type that updates the board,
 * occupancy, piece lists, hash and pawn tables. unmakemv copies the stored values back, and its
 * helpers reverse the rest from the board and the per-ply save slots, so what a make helper saves
 * has to match what its counterpart restores. quickmv and unquick are a lighter pair that leaves
 * lists, occupancy and keys as they were.
 */
#include "core/board/make_move.h"

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/move_type.h"
#include "core/areas/piece.h"
#include "core/board/castling.h"

namespace dv {
namespace {

using column_table = arr<word, 1, 10>;

// One side's pawn-column tables. low(c) is the row of the side's rearmost pawn on column c,
// high(c) that of its most advanced one, whichever way the side's pawns run.
struct pawn_columns {
    // These refer to the engine's own tables, so a const pawn_columns still changes the position.
    column_table& count;
    column_table& low;
    column_table& high;
    word& pawns;
    word forward;  // +1 for the program's pawns, -1 for the opponent's

    // Multiplying by forward turns the comparison round for the opponent: of rows 4 and 6, row 6
    // is further forward with +1 and row 4 with -1.
    word further_forward(word a, word b) const { return (a - b) * forward > 0 ? a : b; }
    word further_back(word a, word b) const { return (a - b) * forward < 0 ? a : b; }

    // Recomputes low and high of column f from the board.
    void rescan(word f) const {
        column_table& lowest_row = forward > 0 ? low : high;
        column_table& highest_row = forward > 0 ? high : low;
        // An empty column keeps these two values. For either side they put low beyond every row
        // and high behind every row, so the first pawn to arrive replaces both through
        // further_back and further_forward.
        lowest_row(f) = 100;
        highest_row(f) = 0;
        // The count decides this, so callers must lower it before they rescan.
        if (count(f) == 0) return;
        for (word q = f + 30; q <= f + 80; q += 10) {
            if (board(q) != piece::pawn * forward) continue;
            const word row = rankof(q);
            if (row < lowest_row(f)) lowest_row(f) = row;
            // The squares are visited in rising order, so the last pawn found has the highest row.
            highest_row(f) = row;
        }
    }
    // Uses slots k and k + 1 of the ply. Slots 1 and 2 hold the column the mover arrives on, 3 and
    // 4 the one it leaves, 5 and 6 that of a captured pawn; the unmake helpers read the same
    // numbers.
    void save(word k, word f) const {
        pfsave(ply, k) = low(f);
        pfsave(ply, k + 1) = high(f);
    }
    void restore(word k, word f) const {
        low(f) = pfsave(ply, k);
        high(f) = pfsave(ply, k + 1);
    }
};

// The opponent's last and first tables are passed in swapped order: pffirst2 holds the smallest
// row number on a column, which for pawns running down the board is the most advanced pawn.
pawn_columns columns(word s) {
    if (s == 1) return {pfcnt1, pffirst1, pflast1, npawn1, 1};
    return {pfcnt2, pflast2, pffirst2, npawn2, -1};
}

word& material(word s) { return s == 1 ? pcmat1.ref() : pcmat2.ref(); }

std::uint64_t key(word s, word c) { return keytab(s, c); }

// Puts code on `to`, empties `from` and moves the piece-list entry; a captured entry is cleared
// (with nothing captured the writes go to the sink entry); answers the code captured. The
// words read twice are held in locals: each store to the engine common would otherwise make the
// compiler read them again.
word shift_piece(word from, word to, word code) {
    auto& b = board.ref();
    auto& index = pindex.ref();
    // Both list indexes and the captured code are read before the stores below overwrite them.
    const word p = ply, captured = b(to), moved = index(from), taken = index(to);
    const std::uint64_t occ = occupy, to_bit = bitsq(to);
    capt(p) = captured;
    b(to) = code;
    b(from) = piece::empty;
    // Keeps the bit of `to` only if the square was occupied, so that unshift_piece can put back
    // exactly the occupancy there was: after a quiet move it ORs in zero.
    epbit(p) = to_bit & occ;
    occupy = (occ | to_bit) & nbitsq(from);
    capidx(p) = taken;
    index(to) = moved;
    index(from) = sink_entry;
    plsq(moved) = to;
    plsq(taken) = 0;
    pltype(moved) = code;
    pltype(taken) = 0;
    return captured;
}

// Undoes shift_piece; answers the code that comes back on `to`.
word unshift_piece(word from, word to, word code) {
    auto& b = board.ref();
    auto& index = pindex.ref();
    const word p = ply, captured = capt(p), moved = index(to), taken = capidx(p);
    b(from) = code;
    b(to) = captured;
    occupy = ((occupy | bitsq(from)) & nbitsq(to)) | epbit(p);
    index(from) = moved;
    index(to) = taken;
    plsq(moved) = from;
    plsq(taken) = to;
    pltype(moved) = code;
    pltype(taken) = captured;
    return captured;
}

// Material, pawn key and the other side's pawn tables after the capture of code c on `to`.
void take(word to, word c) {
    // These totals leave pawns out. The sign of the captured code tells whose total falls:
    // positive codes belong to pcmat1.
    if (c >= piece::knight && c <= piece::queen) pcmat1 -= material_units[c];
    if (c <= -piece::knight && c >= -piece::queen) pcmat2 -= material_units[-c];
    if (c == piece::pawn || c == -piece::pawn) {
        const pawn_columns other = columns(3 - side);
        const word tf = fileof(to);
        pawnkey ^= key(to, c);
        prsum -= rankof(to);
        pfsum -= tf;
        // Order matters here: the old rows are saved before rescan overwrites them, and rescan
        // needs the lowered count. It also reads the board, so take must run after shift_piece has
        // replaced the captured pawn.
        other.count(tf) -= 1;
        other.save(5, tf);
        other.rescan(tf);
        other.pawns -= 1;
        npawns -= 1;
    }
    mscore += sign * pcval(mcapt);
}

// Restores only what unmakemv has not already copied back, which leaves the pawn sums, counts and
// column rows. mcapt is set again from the captured code, and it stays as it is when nothing was
// captured.
void untake(word to, word c) {
    mcapt = piece_type(c);
    if (mcapt != piece::pawn) return;
    const pawn_columns other = columns(3 - side);
    const word tf = fileof(to);
    prsum += rankof(to);
    pfsum += tf;
    other.count(tf) += 1;
    other.restore(5, tf);
    other.pawns += 1;
    npawns += 1;
}

// Castling rights of the mover when a piece leaves or reaches one of its own corners.
void corner_rights(word from, word to) {
    if (castrt(side) == 0) return;
    const word r = rowoff(side);
    // Bit 1 belongs to the rook of column 2 and bit 2 to that of column 9: rights 3 become 3 & 2 =
    // 2 when the first corner is touched. Arriving counts as well as leaving, because a rook
    // captured on its corner does not change its owner's rights here; another rook landing there
    // would otherwise pass the generator's test for castling.
    if (from == r + 22 || to == r + 22) castrt(ply + 2) &= 2;
    if (from == r + 29 || to == r + 29) castrt(ply + 2) &= 1;
}

void make_pawn_tables(word from, word to) {
    const pawn_columns own = columns(side);
    const word ff = fileof(from), tf = fileof(to), fr = rankof(from), tr = rankof(to);
    prsum += tr - fr;
    pfsum += tf - ff;
    own.save(1, tf);
    if (tf == ff) {
        // Pawns cannot pass each other on a column, so the rearmost one is still rearmost after
        // its push. The count stays the same and no rescan is needed.
        if (own.low(tf) == fr) own.low(tf) = tr;
        own.high(tf) = own.further_forward(own.high(tf), tr);
        return;
    }
    own.low(tf) = own.further_back(own.low(tf), tr);
    own.high(tf) = own.further_forward(own.high(tf), tr);
    own.count(ff) -= 1;
    own.count(tf) += 1;
    own.save(3, ff);
    // The pawn that left may have been the first or last on its column, so both rows are found
    // again from the board, where it is already gone.
    own.rescan(ff);
}

void make_normal() {
    const word from = mfrom, to = mto, p = board(from);
    const word captured = shift_piece(from, to, p);
    // With nothing captured the first key comes from the zero row of keytab and has no effect. The
    // hash changes made by makemv cover piece placement only; castlekey and epkey are not mixed
    // in.
    hash ^= key(to, captured) ^ key(to, p) ^ key(from, p);
    const word type = piece_type(p);
    if (type == piece::king) {
        castrt(ply + 2) = 0;
        ksq(side) = to;
        krank(side) = rankof(to);
        kfile(side) = fileof(to);
    } else if (type == piece::pawn) {
        pawnkey ^= key(to, p) ^ key(from, p);
        make_pawn_tables(from, to);
    } else {
        corner_rights(from, to);
    }
    if (mcapt != 0) take(to, captured);
}

void make_promotion() {
    const word from = mfrom, to = mto, s = sign, code = s * mpromo;
    const pawn_columns own = columns(side);
    const word ff = fileof(from);
    const word captured = shift_piece(from, to, code);
    hash ^= key(to, captured) ^ key(to, code) ^ key(from, piece::pawn * s);
    // Only the pawn's departure enters the pawn key, since the new piece is no pawn.
    pawnkey ^= key(from, piece::pawn * s);
    pfsum -= ff;
    prsum -= rankof(from);
    own.count(ff) -= 1;
    // Saves low alone, before rescan changes it; unmake_promotion gets high from the square the
    // pawn stood on.
    pfsave(ply, 1) = own.low(ff);
    own.rescan(ff);
    own.pawns -= 1;
    npawns -= 1;
    material(side) += material_units[mpromo];
    if (pindex(to) > lastpc(side)) lastpc(side) = pindex(to);
    // The promoted piece keeps the pawn's list entry, which may lie past the last entry genpiece
    // visits. The old limit is saved first, then raised to take the entry in.
    lpsave(ply) = lastpiece(side);
    if (pindex(to) > lastpiece(side)) lastpiece(side) = pindex(to);
    mscore += s * (pcval(mpromo) - pcval(piece::pawn));
    if (mcapt != 0) take(to, captured);
}

void make_en_passant() {
    // The captured pawn stands one row behind `to`: with sign 1, a pawn going from 65 to 76
    // captures on 66.
    const word from = mfrom, to = mto, s = sign, e = to - 10 * s;
    const pawn_columns own = columns(side), other = columns(3 - side);
    const word ff = fileof(from), tf = fileof(to), tr = rankof(to);
    capt(ply) = -piece::pawn * s;
    board(to) = board(from);
    board(from) = piece::empty;
    board(e) = piece::empty;
    epbit(ply) = bitsq(e);
    occupy = ((occupy | bitsq(to)) & nbitsq(from)) & nbitsq(e);
    pindex(to) = pindex(from);
    pindex(from) = sink_entry;
    // The captured pawn's index must be kept before its square is pointed at the sink, as unmaking
    // finds the list entry through capidx.
    capidx(ply) = pindex(e);
    pindex(e) = sink_entry;
    plsq(pindex(to)) = to;
    plsq(capidx(ply)) = 0;
    pltype(pindex(to)) = piece::pawn * s;
    pltype(capidx(ply)) = 0;
    const std::uint64_t change = key(to, piece::pawn * s) ^ key(from, piece::pawn * s) ^ key(e, -piece::pawn * s);
    hash ^= change;
    pawnkey ^= change;
    // Combines two changes: the mover adds tr - fr and the captured pawn, on row tr - s, leaves
    // the sum, which gives s - fr. Going from row 5 to row 6 with s = 1, that is 6 - 5 - 5 = -4.
    // The columns reduce in the same way to -ff.
    prsum += s - rankof(from);
    pfsum -= ff;
    own.save(1, tf);
    own.save(3, ff);
    other.save(5, tf);
    own.low(tf) = own.further_back(own.low(tf), tr);
    own.high(tf) = own.further_forward(own.high(tf), tr);
    own.count(ff) -= 1;
    own.count(tf) += 1;
    own.rescan(ff);
    other.count(tf) -= 1;
    other.rescan(tf);
    other.pawns -= 1;
    npawns -= 1;
    mscore += s * pcval(piece::pawn);
}

// Moves king and rook between the castling squares; `out` from home, else back home.
void shift_castle(bool out) {
    const word r = rowoff(side), s = sign;
    // The generator packs castling moves with zero squares, so mfrom and mto are of no use here.
    // For colour 1 on the king side at row offset 0, the king goes from 25 to 23 and the rook from
    // 22 to 24; with `out` false the same pairs run backwards.
    const castle_squares c = castling(mycolor, mtype);
    const word kf = r + (out ? c.kfrom : c.kto), kt = r + (out ? c.kto : c.kfrom);
    const word rf = r + (out ? c.rfrom : c.rto), rt = r + (out ? c.rto : c.rfrom);
    board(kf) = piece::empty;
    board(rf) = piece::empty;
    board(kt) = piece::king * s;
    board(rt) = piece::rook * s;
    occupy = (occupy & nbitsq(kf) & nbitsq(rf)) | bitsq(kt) | bitsq(rt);
    pindex(kt) = pindex(kf);
    pindex(rt) = pindex(rf);
    pindex(kf) = sink_entry;
    pindex(rf) = sink_entry;
    plsq(pindex(kt)) = kt;
    plsq(pindex(rt)) = rt;
    pltype(pindex(kt)) = piece::king * s;
    pltype(pindex(rt)) = piece::rook * s;
    ksq(side) = kt;
    krank(side) = rankof(kt);
    kfile(side) = fileof(kt);
}

void make_castle() {
    capt(ply) = piece::empty;
    castrt(ply + 2) = 0;
    shift_castle(true);
    const word r = rowoff(side), s = sign;
    const castle_squares c = castling(mycolor, mtype);
    const word king = piece::king * s, rook = piece::rook * s;
    hash ^= key(r + c.kfrom, king) ^ key(r + c.kto, king) ^ key(r + c.rfrom, rook) ^ key(r + c.rto, rook);
}

void unmake_normal() {
    const word from = mfrom, to = mto, p = board(to);
    const word captured = unshift_piece(from, to, p);
    const word type = piece_type(p);
    if (type == piece::king) {
        ksq(side) = from;
        krank(side) = rankof(from);
        kfile(side) = fileof(from);
    } else if (type == piece::pawn) {
        const pawn_columns own = columns(side);
        const word ff = fileof(from), tf = fileof(to);
        prsum += rankof(from) - rankof(to);
        pfsum += ff - tf;
        if (tf == ff) {
            own.restore(1, tf);
            return;  // a push captures nothing
        }
        own.restore(3, ff);
        own.count(tf) -= 1;
        own.count(ff) += 1;
        own.restore(1, tf);
    }
    if (captured != piece::empty) untake(to, captured);
}

void unmake_promotion() {
    const word from = mfrom, to = mto;
    const pawn_columns own = columns(side);
    const word ff = fileof(from), fr = rankof(from);
    // Must be read before unshift_piece puts the captured code back on `to`.
    mpromo = piece_type(board(to));
    const word captured = unshift_piece(from, to, piece::pawn * sign);
    pfsum += ff;
    own.count(ff) += 1;
    prsum += fr;
    own.low(ff) = pfsave(ply, 1);
    own.high(ff) = fr;  // the promoting pawn was the column's most advanced one
    own.pawns += 1;
    npawns += 1;
    // genpawn starts at pawnfst, so an entry that is a pawn again must not lie before it.
    if (pindex(from) < pawnfst(side)) pawnfst(side) = pindex(from);
    lastpiece(side) = lpsave(ply);
    if (captured != piece::empty) untake(to, captured);
}

void unmake_en_passant() {
    const word from = mfrom, to = mto, s = sign, e = to - 10 * s;
    const pawn_columns own = columns(side), other = columns(3 - side);
    const word ff = fileof(from), tf = fileof(to), tr = rankof(to);
    board(from) = board(to);
    board(to) = piece::empty;
    board(e) = -piece::pawn * s;
    occupy = ((occupy | bitsq(from)) & nbitsq(to)) | bitsq(e);
    pindex(from) = pindex(to);
    pindex(to) = sink_entry;
    pindex(e) = capidx(ply);
    plsq(pindex(from)) = from;
    plsq(pindex(e)) = e;
    pltype(pindex(from)) = board(from);
    pltype(pindex(e)) = -piece::pawn * s;
    prsum += rankof(from) - tr;
    pfsum += ff - tf;
    own.restore(3, ff);
    own.count(tf) -= 1;
    own.count(ff) += 1;
    own.restore(1, tf);
    // The second half returns the captured pawn's row, tr - s, and column; together the two halves
    // cancel the single step taken in make_en_passant.
    prsum += tr - s;
    pfsum += tf;
    other.count(tf) += 1;
    other.restore(5, tf);
    other.pawns += 1;
    npawns += 1;
}

}  // namespace

void makemv() {
    const word p = ply;
    // Saved before any helper runs, so these values can be copied back without reversing each
    // change.
    keysave(p) = hash;
    pkeysave(p) = pawnkey;
    pm1save(p) = pcmat1;
    pm2save(p) = pcmat2;
    matsave(p) = mscore;
    switch (mtype) {
        case movetype::normal: make_normal(); break;
        case movetype::castle_king_side:
        case movetype::castle_queen_side: make_castle(); break;
        case movetype::en_passant: make_en_passant(); break;
        case movetype::promote_knight:
        case movetype::promote_bishop:
        case movetype::promote_rook:
        case movetype::promote_queen: make_promotion(); break;
        // Lowering plylim makes movgen turn to captures alone at an earlier ply. unmakemv adds
        // nulldepth back, so its value has to be the same at both calls.
        default: plylim -= nulldepth; break;  // the null move
    }
}

void unmakemv() {
    const word p = ply;
    hash = keysave(p);
    pawnkey = pkeysave(p);
    pcmat1 = pm1save(p);
    pcmat2 = pm2save(p);
    mscore = matsave(p);
    // castrt(p + 2) holds the mover's rights after this ply and castrt(p) those before it. Copying
    // them back lets the next move tried at this ply start from unreduced rights; a side whose
    // castrt(side) is zero has none to bring back.
    if (castrt(side) != 0) castrt(p + 2) = castrt(p);
    switch (mtype) {
        case movetype::normal: unmake_normal(); break;
        case movetype::castle_king_side:
        case movetype::castle_queen_side: shift_castle(false); break;
        case movetype::en_passant: unmake_en_passant(); break;
        case movetype::promote_knight:
        case movetype::promote_bishop:
        case movetype::promote_rook:
        case movetype::promote_queen: unmake_promotion(); break;
        default: plylim += nulldepth; break;
    }
}

// Between this and unquick, occupancy, piece lists, hash, krank and kfile still describe the
// position before the move, so code running in between may rely only on the board and ksq for the
// changed squares.
void quickmv() {
    const word from = mfrom, to = mto, s = sign;
    switch (mtype) {
        case movetype::normal:
            capt(ply) = board(to);
            board(to) = board(from);
            board(from) = piece::empty;
            if (board(to) == piece::king * s) ksq(side) = to;
            break;
        case movetype::castle_king_side:
        case movetype::castle_queen_side: {
            capt(ply) = piece::empty;
            const word r = rowoff(side);
            const castle_squares c = castling(mycolor, mtype);
            board(r + c.kfrom) = piece::empty;
            board(r + c.rfrom) = piece::empty;
            board(r + c.kto) = piece::king * s;
            board(r + c.rto) = piece::rook * s;
            ksq(side) = r + c.kto;
            break;
        }
        case movetype::en_passant:
            board(to) = board(from);
            board(from) = piece::empty;
            board(to - 10 * s) = piece::empty;
            capt(ply) = -piece::pawn * s;
            break;
        // Unlike makemv, this treats every remaining type as a promotion, so it must not be given
        // the null move.
        default:
            capt(ply) = board(to);
            board(to) = s * mpromo;
            board(from) = piece::empty;
            break;
    }
}

void unquick() {
    const word from = mfrom, to = mto, s = sign;
    switch (mtype) {
        case movetype::normal:
            board(from) = board(to);
            board(to) = capt(ply);
            // Tests `from` because the piece is already back there; `to` now holds the captured
            // code.
            if (board(from) == piece::king * s) ksq(side) = from;
            break;
        case movetype::castle_king_side:
        case movetype::castle_queen_side: {
            const word r = rowoff(side);
            const castle_squares c = castling(mycolor, mtype);
            board(r + c.kto) = piece::empty;
            board(r + c.rto) = piece::empty;
            board(r + c.kfrom) = piece::king * s;
            board(r + c.rfrom) = piece::rook * s;
            ksq(side) = r + c.kfrom;
            break;
        }
        case movetype::en_passant:
            board(from) = board(to);
            board(to) = piece::empty;
            board(to - 10 * s) = -piece::pawn * s;
            break;
        default:
            // The promoted piece is simply overwritten, so mpromo is not needed to go back.
            board(from) = piece::pawn * s;
            board(to) = capt(ply);
            break;
    }
}

}  // namespace dv
