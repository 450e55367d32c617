#include "core/tables/tree_store.h"

// The stores of the tree table at a node's exit.
#include <optional>
#include "core/areas/ctlcom.h"
#include "core/areas/debug_bits.h"
#include "core/areas/engcom.h"
#include "core/areas/pv_row.h"
#include "core/areas/score.h"
#include "core/areas/splitcom.h"
#include "core/tables/htable.h"
#include "core/tables/signature.h"
#include "core/tables/tree_entry.h"

namespace dv {
namespace {

// Chooses the slot for the position at the current ply into hslot and hslotb: the position's
// own slot, else the first aged one, else the one of smallest draft (the later on equal drafts).
// False when nothing may be stored: every slot is deeper than the node, or the position's own
// entry is an exact one of greater draft.
bool chooseslot(const tree::probe& pr, word d) {
    using namespace tree;
    // The slot on locals, hslot and hslotb written once: the table's words are atomic, and the
    // compiler would otherwise store both at every slot and no longer unroll the loop itself.
    word index = pr.home;
    word kept = 0;
    word keptdraft = 0;
    bool chosen = false;
    bool storable = true;
#pragma GCC unroll 8
    for (int k = 1; k <= slots; ++k, index += pr.step) {
        const std::uint64_t a = htable(index + pr.aoff);
        const std::uint64_t h = half(htable(index + htoffb), pr.shift);
        if ((a & sigmask) == pr.sig) {
            chosen = true;
            storable = !(draft(h) > d && kind(h) == exact);
            break;
        }
        if (a & aged) {
            chosen = true;
            break;
        }
        if (k == 1 || draft(h) <= keptdraft) {
            kept = index;
            keptdraft = draft(h);
        }
    }
    if (!chosen) {
        // Nothing replaceable leaves the last slot in hslot, as the scan reached it.
        storable = keptdraft <= d;
        index = storable ? kept : index - pr.step;
    }
    hslot = index + pr.aoff;
    hslotb = index + htoffb;
    return storable;
}

bool storesoff() { return (dbgbits & debugbit::no_stores) != 0; }

// The start both stores share: the probe with a slot chosen for draft d, or none when stores are
// off or no slot may be replaced.
std::optional<tree::probe> store_probe(word d) {
    if (storesoff()) return std::nullopt;
    const tree::probe pr = tree::begin();
    if (!chooseslot(pr, d)) return std::nullopt;
    return pr;
}

}  // namespace

void hstore() {
    using namespace tree;
    const word p = ply;
    const word d = plylim - p;
    const auto pr = store_probe(d);
    if (!pr) return;
    const word v = value(p);
    const bool inside = side == 1 ? value(p - 2) < v && v < value(p - 1) : value(p - 1) < v && v < value(p - 2);
    if (inside) {
        hstorex();
        return;
    }
    htable(hslot) = worda(pr->sig, v, hexact(p));
    sethalf(halfb(upper, d + draftbias, 0));
}

void hstorex() {
    using namespace tree;
    const word p = ply;
    const word d = plylim - p;
    const word v = value(p);
    const std::uint64_t sig = signature(hashbd);
    // A draw scores the draw value plus its ply: keep it relative to this node.
    const word w = v >= drawscore && v <= drawscore + draw_band ? v - p : v;
    std::uint64_t a = worda(sig, w, hexact(p));
    const word move = pv_length(p) >= p ? pv(p, p) : 0;
    word draftfield = d + draftbias;
    if (mate(v)) {
        // The mate distance from this node, at a draft no search can exceed.
        draftfield = matedraft;
        const word rebased = v > 0 ? v + p : v - p;
        a = (a & ~(valmask << valshift)) | (static_cast<std::uint64_t>(rebased + valbias) << valshift);
    }
    htable(hslot) = a;
    sethalf(halfb(exact, draftfield, move));
}

void hstore2() {
    using namespace tree;
    const word p = ply;
    const word d = plylim - p;
    const auto pr = store_probe(d);
    if (!pr) return;
    htable(hslot) = worda(pr->sig, value(p - 1), hexact(p));
    sethalf(halfb(lower, d + draftbias, pathmv(p, pid)));
}

}  // namespace dv
