#include "core/tables/tree_probe.h"

// The probe of the tree table at a node's entry.
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/packed_move.h"
#include "core/areas/pv_row.h"
#include "core/areas/score.h"
#include "core/areas/splitcom.h"
#include "core/board/keys.h"
#include "core/tables/htable.h"
#include "core/tables/signature.h"
#include "core/tables/tree_entry.h"

namespace dv {

namespace {

// The probe key of the position at ply p, the side of sign sg to move.
std::uint64_t probekey(word p, word sg) {
    std::uint64_t key = hash ^ castlekey(castrt(p), castrt(p + 1));
    // En passant is possible after the other side's double pawn step beside a pawn of ours.
    // The root has no move of its own before it in the tree.
    if (p > 1) {
        const word to = pto(p - 1);
        if (pfrom(p - 1) - to == 20 * sg && board(to) == -sg && (board(to - 1) == sg || board(to + 1) == sg))
            key ^= epkey(fileof(to));
    }
    return key;
}

word homeslot(std::uint64_t key) { return static_cast<word>(key & static_cast<std::uint64_t>(htmask)) + 1; }

word area(word sg) { return sg > 0 ? 0 : htoff2; }

// The slots of the probe key `key` with the side of sign sg to move.
tree::probe slotsof(std::uint64_t key, word sg) {
    return {signature(key), homeslot(key), 2 * static_cast<word>((key >> 25) & 511) + 1, area(sg), sg > 0 ? 0 : 32};
}

}  // namespace

tree::probe tree::begin() {
    const std::uint64_t key = probekey(ply, sign);
    hashbd = key;
    const probe pr = slotsof(key, sign);
    hwork(1) = ~(halfmask << pr.shift);
    hwork(2) = static_cast<std::uint64_t>(pr.shift);
    return pr;
}

void htprefetch() {
    const word next = -sign;
    const tree::probe pr = slotsof(probekey(ply + 1, next), next);
    tree::prefetch_slots(pr, pr.aoff);
    tree::prefetch_slots(pr, htoffb);  // for the store at the node's exit
}

std::uint64_t probekey_after(word m) {
    const word sg = sign, from = move_from(m), to = move_to(m), type = move_type(m);
    const word code = sg * move_piece(m), placed = type >= 4 ? sg * (type - 2) : code;
    const std::uint64_t key = hash ^ keytab(to, board(to)) ^ keytab(to, placed) ^ keytab(from, code);
    return key ^ castlekey(castrt(ply + 1), castrt(ply + 2));
}

void htprefetch_move(word m) {
    const word type = move_type(m);
    if (type == 1 || type == 2 || type == 3 || move_to(m) >= 100) return;
    const word next = -sign;
    const tree::probe pr = slotsof(probekey_after(m), next);
    tree::prefetch_slots(pr, pr.aoff);
}

word lookup() {
    using namespace tree;
    const word p = ply;
    hmove(p) = 0;
    const probe pr = begin();
    // Each table word read once, hslot written once: the words are atomic, and the compiler
    // would otherwise reload them and store hslot at every slot.
    word slot = pr.home + pr.aoff;
    std::uint64_t a = htable(slot);
#pragma GCC unroll 8
    for (int k = 1; k < slots; ++k) {
        if ((a & sigmask) == pr.sig) break;
        slot += pr.step;
        a = htable(slot);
    }
    hslot = slot;
    if ((a & sigmask) != pr.sig) return lookup_nothing;
    hslotb = slot - pr.aoff + htoffb;
    const std::uint64_t h = half(htable(hslotb), pr.shift);

    const word m = static_cast<word>(h & movemask);
    if (m != nomove) {
        hmove(p) = m;
        if (m != 0) hexact(p) = static_cast<word>((a >> 62) & 1);
    }
    if (draft(h) < plylim - p) return lookup_nothing;
    ++hhits;
    word v = avalue(a);
    const word sg = sign;
    word result = lookup_nothing;
    switch (kind(h)) {
        case upper: result = sg * v < sg * value(p - 2) ? lookup_value : lookup_nothing; break;
        case lower: result = sg * v >= sg * value(p - 1) ? lookup_cutoff : lookup_nothing; break;
        default:
            // Mate distances and draw plies were stored relative to the storing node.
            if (mate(v)) v = v > 0 ? v - p : v + p;
            if (v >= drawscore && v <= drawscore + draw_band) v += p;
            if (sg * v >= sg * value(p - 1)) {
                result = lookup_cutoff;
            } else {
                result = lookup_value;
                for (word i = 1; i <= p - 1; ++i) pv(i, p) = pathmv(i, pid);
                pv(pvrow::length_word, p) = (p - 1) + pvrow::table_tail;
                pv(pvrow::depth_word, p) = depth;
                value(p) = v;
            }
    }
    if (result != lookup_nothing) legal(p - 1) = 0;
    return result;
}

}  // namespace dv
