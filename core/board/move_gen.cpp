#include "core/board/move_gen.h"

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/move_type.h"
#include "core/areas/packed_move.h"
#include "core/areas/piece.h"
#include "core/board/attack.h"
#include "core/board/castling.h"
#include "core/board/rays.h"

namespace dv {
namespace {

// The state one generation works with, held in locals: every move written to mvlist would
// otherwise make the compiler read the list end and the piece lists again, since they live in the
// same engine common. The list end and the scratch words go back to it once, at the end. The
// side's sign S is a constant, so no board test waits on a multiplication.
template <word S>
struct generator {
    bool captures_only;  // caponly
    word n;              // last used mvlist index of the ply
    word piece = 0;      // genpc
    word square = 0;     // cursq

    // Appends a move to the ply's list. mvlist is shared by all plies; a list that would run past
    // its end keeps the moves that fit.
    void append(word move) {
        if (n >= mvlist.hi) return;
        n += 1;
        mvlist(n) = move;
    }

    // A pawn move to the last row as the promotions queen, knight, rook, bishop (queen and knight
    // only when captures alone are wanted).
    void promotions(word from, word to, word captured) {
        append(pack_move(piece::pawn, captured, to, from, movetype::promote_queen));
        append(pack_move(piece::pawn, captured, to, from, movetype::promote_knight));
        if (captures_only) return;
        append(pack_move(piece::pawn, captured, to, from, movetype::promote_rook));
        append(pack_move(piece::pawn, captured, to, from, movetype::promote_bishop));
    }

    // Ends the generation with its result.
    void finish(word result) const {
        lend(ply) = n;
        genpc = piece;
        cursq = square;
        retflag = result;
    }
};

bool free_of_attack(word sg, word square) { return attack(-sg, square) == 0; }

// In captures-only mode an advanced pawn still pushes when no enemy pawn stands two rows ahead.
template <word S>
bool quiet_push_allowed(const arr<word, 1, 120>& b, word f) {
    const word ahead = f + 20 * S;
    const bool advanced = S > 0 ? f >= 61 : f < 60;
    if (!advanced) return false;
    for (word q = ahead - 1; q <= ahead + 1; ++q)
        if (b(q) == -piece::pawn * S) return false;
    return true;
}

// Castling with the rook of column 2 (rights bit 1) is tested before the one of column 9 (bit 2).
template <word S>
void gencast(generator<S>& g) {
    if (inchk(ply) != 0) return;
    const word r = rowoff(side), rights = castrt(ply + 2);
    const auto& b = board.ref();
    for (word bit = 1; bit <= 2; ++bit) {
        if ((rights & bit) == 0) continue;
        const word type = (bit == 1) == (mycolor == 1) ? movetype::castle_king_side : movetype::castle_queen_side;
        const castle_squares c = castling(mycolor, type);
        if (b(r + c.rfrom) != piece::rook * S || b(r + c.kfrom) != piece::king * S) continue;
        const word step = c.rfrom < c.kfrom ? -1 : 1;
        bool ok = true;
        for (word q = c.kfrom + step; ok && q != c.rfrom; q += step) ok = b(r + q) == piece::empty;
        for (word q = c.kfrom + step; ok && q != c.kto + step; q += step) ok = free_of_attack(S, r + q);
        if (ok) g.append(pack_move(0, 0, 0, 0, type));
    }
}

template <word S>
void genep(generator<S>& g) {
    const word a = ply >= 2 ? pfrom(ply - 1) : rootpos(7);
    const word b = ply >= 2 ? pto(ply - 1) : rootpos(8);
    if ((b - a == 20 || a - b == 20) && board(b) == -piece::pawn * S) {
        const word to = b + 10 * S;
        const word pawn = piece::pawn * S;
        if (board(b - 1) == pawn) g.append(pack_move(piece::pawn, piece::pawn, to, b - 1, movetype::en_passant));
        if (board(b + 1) == pawn) g.append(pack_move(piece::pawn, piece::pawn, to, b + 1, movetype::en_passant));
    }
}

// False when a capture of the enemy king was found.
template <word S>
bool genpiece(generator<S>& g) {
    const word first = plfirst(side), last = lastpiece(side);
    const std::uint64_t occ = occupy;
    const auto& b = board.ref();
    const auto& squares = plsq.ref();
    const auto& types = pltype.ref();
    for (word i = first; i <= last; ++i) {
        const word pc = types(i) * S, from = squares(i);
        g.piece = pc;
        g.square = from;
        if (pc < piece::knight) continue;  // a pawn, or a captured entry
        const word d1 = dirfst(pc), d2 = dirlst(pc);
        const bool slides = d1 < 9;
        if (g.captures_only) {
            // Only occupied squares matter: the first one along each line, every one a knight or
            // king reaches.
            const auto take = [&](word q) {
                const word c = b(q) * S;
                if (c == -piece::king) return false;
                if (c < 0) g.append(pack_move(pc, -c, q, from, movetype::normal));
                return true;
            };
            if (!slides) {
                if (!each_occupied_step(pc, from, occ, take)) return false;
                continue;
            }
            for (word d = d1; d <= d2; ++d) {
                const word q = first_occupied(from, d, occ);
                if (q != 0 && !take(q)) return false;
            }
            continue;
        }
        for (word d = d1; d <= d2; ++d) {
            const word step = dirs(d);
            for (word q = from + step;; q += step) {
                // The off-board code reads as an own piece, or for the opponent as below the
                // king's: only a square that holds something needs the edge test.
                const word c = b(q) * S;
                if (c > 0) break;
                if (c < 0) {
                    if (c < -piece::king) break;
                    if (c == -piece::king) return false;
                    g.append(pack_move(pc, -c, q, from, movetype::normal));
                    break;
                }
                g.append(pack_move(pc, piece::empty, q, from, movetype::normal));  // only a full list gets here
                if (!slides) break;
            }
        }
    }
    return true;
}

// False when a capture of the enemy king was found.
template <word S>
bool genpawn(generator<S>& g) {
    const word first = pawnfst(side), last_index = pllast(side);
    const auto& b = board.ref();
    const auto& squares = plsq.ref();
    const auto& types = pltype.ref();
    // The steps of the direction table's pawn entries, forward for the side.
    constexpr word capture_left = 9 * S, capture_right = 11 * S, push = 10 * S, double_push = 20 * S;
    for (word i = first; i <= last_index; ++i) {
        if (types(i) != piece::pawn * S) continue;
        const word f = squares(i);
        g.square = f;
        word last = 27;
        if (g.captures_only) last = quiet_push_allowed<S>(b, f) ? 27 : 26;
        else if (S > 0 ? f < 40 : f >= 81) last = 28;
        // Whether the pawn's moves reach the last row is known from where it stands.
        const bool promotes = S > 0 ? f >= 81 : f < 40;
        const auto move = [&](word to, word captured) {
            if (promotes)
                g.promotions(f, to, captured);
            else g.append(pack_move(piece::pawn, captured, to, f, movetype::normal));
        };
        for (const word q : {f + capture_left, f + capture_right}) {
            const word c = b(q) * S;
            if (c >= 0 || c < -piece::king) continue;  // nothing to take, or the edge seen by the opponent
            if (c == -piece::king) return false;
            move(q, -c);
        }
        if (last < 27 || b(f + push) != piece::empty) continue;
        move(f + push, piece::empty);
        if (last < 28 || b(f + double_push) != piece::empty) continue;
        g.append(pack_move(piece::pawn, piece::empty, f + double_push, f, movetype::normal));
    }
    return true;
}

template <word S>
void generate() {
    generator<S> g{false, lstart(ply) - 1};
    lend(ply) = g.n;
    caponly = ply > plylim && extflag(ply) == 0 && inchk(ply) == 0 ? 1 : 0;
    g.captures_only = caponly == 1;
    g.piece = genpc;
    g.square = cursq;
    if (ply <= plylim && castrt(ply + 2) != 0) gencast(g);
    genep(g);
    if (!genpiece(g)) return g.finish(king_capturable);
    if (!genpawn(g)) return g.finish(king_capturable);
    g.finish(moves_listed);
}

}  // namespace

void movgen() {
    if (sign > 0)
        generate<1>();
    else
        generate<-1>();
}

}  // namespace dv
