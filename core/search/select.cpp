/*
 * Hands the search one move per call for the node at the current ply, producing moves in stages so
 * that a cutoff on an early one saves generating the rest. A new node has listix 0 and starts at
 * the null move; a later call picks up its place from phase, phasect and listix of that ply. The
 * step functions chain until one hands out a move or the node runs dry. The ph functions answer
 * with phase_found or phase_empty in retflag, which is then replaced by the select code that the
 * search reads. Ply 1 takes its moves from the ordered root list instead.
 */
#include "core/search/select.h"

#include "core/areas/ctlcom.h"
#include "core/areas/debug_bits.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/move_type.h"
#include "core/areas/piece.h"
#include "core/areas/shared_word.h"
#include "core/areas/splitcom.h"
#include "core/board/attack.h"
#include "core/board/move_gen.h"
#include "core/game/move_text.h"
#include "core/hooks.h"
#include "core/search/backup.h"
#include "core/search/capture_phase.h"
#include "core/search/extend.h"
#include "core/search/killers.h"
#include "core/search/root_phase.h"
#include "core/search/validmv.h"
#include "core/tables/htable.h"
#include "core/tables/tree_probe.h"
#include "core/time/timechk.h"
#include "io/format.h"
#include "io/unit_numbers.h"

namespace dv {
namespace {

// Hash moves that failed the validity test since the engine reset, by every processor.
word badmoves = 0;

// The steps of one call, in the order a node runs through them.
enum class step { null_move, hash_move, generate, captures, killers, remaining, hand_out, done, illegal };

// A node's list starts behind its parent's; there must be a slot left for it.
bool room(word p) { return lend(p - 1) < mvlist.hi; }

step null_step(word p) {
    if (nulldepth == 0) return step::hash_move;
    // With plylim 6 and nulldepth 2 the null move is tried down to ply 4. phnull leaves phasect at
    // 1, so the call after the null move's search falls through to the hash move.
    if (p <= plylim - nulldepth && phasect(p) == 0 && room(p)) {
        lstart(p) = lend(p - 1) + 1;
        lend(p) = lstart(p);
        phnull();
        if (retflag == phase_found) return step::hand_out;
    }
    phase(p) = phase_hash;
    phasect(p) = 0;
    return step::hash_move;
}

step hash_step(word p) {
    // A phasect of 1 means the hash move has had its turn.
    if (phasect(p) != 0) return step::generate;
    lstart(p) = lend(p - 1) + 1;
    lend(p) = lstart(p);
    if (hmove(p) == 0 || !room(p)) return step::generate;
    phhash();
    if (retflag == phase_found) return step::hand_out;
    // A refused hash move was not searched, so it is forgotten here; otherwise generate would
    // strike it from the list and it would be lost.
    hmove(p) = 0;
    return step::generate;
}

step generate(word p) {
    if (p > plylim && inchk(p) == 0) extend();
    movgen();
    if (retflag == king_capturable) return step::illegal;
    // Zero tells the parent that its move was legal. It must follow the king test: an illegal move
    // counted here would hide a mate or stalemate from no_move in the search.
    legal(p - 1) = 0;
    if (lend(p) < lstart(p)) return step::done;
    if (hmove(p) != 0)
        for (word k = lstart(p); k <= lend(p); ++k)
            if (mvlist(k) == hmove(p)) {
                // Already searched by the hash step. The gap stays in the list, and the later
                // steps skip zero entries.
                mvlist(k) = 0;
                break;
            }
    phase(p) = phase_captures;
    phasect(p) = 0;
    phcapt();
    return step::captures;
}

step capture_step(word p) {
    for (;;) {
        // phasect runs one above the entries left: 3 allows two more, then the third pass drops to
        // 0 and ends the captures. A zeroed entry uses up one count as well.
        phasect(p) -= 1;
        if (phasect(p) <= 0) return step::killers;
        listix(p) += 1;
        if (listix(p) > lend(p)) return step::killers;
        if (mvlist(listix(p)) != 0) break;
    }
    // The next capture's node is asked of the memory while this one is searched.
    const word next = listix(p) + 1;
    if (phasect(p) > 1 && next <= lend(p) && mvlist(next) != 0) htprefetch_move(mvlist(next));
    mfrom = extrct(mvlist(listix(p)));
    return step::hand_out;
}

step killer_step(word p) {
    phase(p) = phase_killers;
    phasect(p) = p * 65536;
    if (p <= plylim || inchk(p) != 0) {
        phkill();
        return retflag == phase_found ? step::hand_out : step::remaining;
    }
    // Below the horizon and not in check: captures only, unless the side may go on checking.
    return extflag(p) != 0 ? step::remaining : step::done;
}

step remaining_step(word p) {
    phase(p) = phase_rest;
    // Zero makes phrest start again at the top of the list, so captures that the capture step did
    // not reach still get their turn.
    phasect(p) = 0;
    phrest();
    return retflag == phase_found ? step::hand_out : step::done;
}

// Where a later call of the node resumes.
step resume_step(word p) {
    switch (phase(p)) {
        case phase_null: return step::null_move;
        case phase_hash: return step::hash_move;
        case phase_captures:
            if (phasect(p) == 0) phcapt();
            return step::captures;
        case phase_killers: phkill(); return retflag == phase_found ? step::hand_out : step::remaining;
        case phase_rest: phrest(); return retflag == phase_found ? step::hand_out : step::done;
        default: return step::done;
    }
}

void nonroot() {
    const word p = ply;
    step s;
    if (listix(p) == 0) {
        // The clock is consulted only on a node's first call, before any of its moves is made.
        if (nodecnt >= nodechk) {
            if (timechk() == timechk_stop) {
                pathmv(p, pid) = 0;
                retflag = select_timeup;
                return;
            }
        }
        s = step::null_move;
    } else {
        s = resume_step(p);
    }
    for (;;) {
        switch (s) {
            case step::null_move: s = null_step(p); break;
            case step::hash_move: s = hash_step(p); break;
            case step::generate: s = generate(p); break;
            case step::captures: s = capture_step(p); break;
            case step::killers: s = killer_step(p); break;
            case step::remaining: s = remaining_step(p); break;
            case step::hand_out:
                pathmv(p, pid) = mvlist(listix(p));
                // Zeroed after the path move is read, so that no later phase hands the move out
                // again.
                mvlist(listix(p)) = 0;
                retflag = select_move;
                return;
            case step::done:
                phase(p) = phase_done;
                pathmv(p, pid) = 0;
                retflag = select_none;
                return;
            case step::illegal:
                pathmv(p, pid) = 0;
                // The search then takes back the parent's move without storing the node or
                // updating killers.
                retflag = select_illegal;
                return;
        }
    }
}

}  // namespace

void select() {
    if (ply != 1) {
        nonroot();
        return;
    }
    // phroot marks used moves in rootnod rather than in the list.
    phroot();
    if (retflag == phase_found) {
        pathmv(1, pid) = mvlist(listix(1));  // the root list keeps its entries
        return;
    }
    phase(1) = phase_done;
    pathmv(1, pid) = 0;
    retflag = select_none;
}

void phnull() {
    const word p = ply;
    retflag = phase_empty;
    // The parent's phase is still phase_null while its null move is being searched, so two null
    // moves never follow each other.
    if (inchk(p) < 0 || phase(p - 1) == phase_null || pcmat1 < 19 || pcmat2 < 19) return;
    mvlist(lstart(p)) = nullmove;
    listix(p) = lstart(p);
    word m = nullmove;
    mfrom = extrct(m);
    phasect(p) = 1;
    retflag = phase_found;
}

void phhash() {
    const word p = ply;
    phasect(p) = 1;
    mfrom = extrct(hmove(p));
    if (p > plylim && extflag(p) == 0 && inchk(p) == 0 && mcapt == 0 && mtype < movetype::promote_knight) {
        // Below the horizon only captures, promotions and pawn moves to the last two rows.
        const bool advanced = mpiece == piece::pawn && (side == 1 ? mto > 80 : mto < 40);
        if (!advanced) {
            retflag = phase_empty;
            return;
        }
    }
    mvlist(lstart(p)) = hmove(p);
    listix(p) = lstart(p);
    // Zero from validmv means the move is valid.
    if (validmv(hmove(p)) == 0) {
        // Done here as well as in generate, because a cutoff on this move can leave the node
        // before its list is generated.
        legal(p - 1) = 0;
        retflag = phase_found;
        return;
    }
    // A collision in the tree table: report it and erase the slot.
    const word count = count_up(badmoves);
    // Only the first 24 failures are printed, but the slot is erased each time.
    if (count <= 24) {
        fwrite(console_out, "(/1x,'pid',i3,' bad move hashed',i4,' ply=',i2)", {pid, count, p});
        if ((dbgbits & debugbit::bad_hash_move) != 0) {
            hooks.console.dcmnd();
            outmove(0, 0);
            fwrite(console_out, "(1x,'bad move is ',7a1)", {words{movetext.at(1), 7}});
        }
    }
    htable(hslot) = 0;
    retflag = phase_empty;
}

void phrest() {
    const word p = ply;
    if (phasect(p) == 0) {
        // One before the start, since the loop steps forward first. With entries 11 to 14 and 11
        // and 13 zeroed, successive calls give 12, then 14, then phase_empty.
        listix(p) = lstart(p) - 1;
        phasect(p) = 1;
    }
    while (listix(p) < lend(p)) {
        listix(p) += 1;
        if (mvlist(listix(p)) == 0) continue;
        mfrom = extrct(mvlist(listix(p)));
        // An extended node below the horizon only goes on with checks.
        if (extflag(p) == 0 || givchk_generated(side) != 0) {
            retflag = phase_found;
            return;
        }
    }
    retflag = phase_empty;
}

void selreset() { badmoves = 0; }

}  // namespace dv
