/*
 * Sets and shows the processor count, the minimum split ply and the nodes between splits, and
 * prints the statistics of the parallel search. The setting commands scan a given value from
 * column 4 into a shared word and then print that word, so the bare command shows the setting in
 * force. Changing the processor count also starts or ends processors, after nproc holds the new
 * number; the statistics display only reads its counters.
 */
#include "console/commands/processor_commands.h"

#include <algorithm>
#include <array>

#include "console/commands/cmdchar.h"
#include "console/commands/scan.h"
#include "core/areas/ctlcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/splitcom.h"
#include "core/search/processors.h"
#include "io/format.h"
#include "io/unit_numbers.h"
#include "io/word.h"

namespace dv {
namespace {

template <long N>
word sum(const arr<word, 1, N>& a) {
    word s = 0;
    for (long i = 1; i <= N; ++i) s += a(i);
    return s;
}

}  // namespace

bool processor_count_allowed(word n) {
    // The processor words have room for 16.
    if (n >= 1 && n <= maxproc) return true;
    fwrite(console_out, "(1x,'legal range is 1-16.')");
    return false;
}

void raise_split_ply() {
    minsplit = std::max<word>(minsplit, 2);
    fwrite(console_out, "(1x,'parallel division not below ply ',i2)", {minsplit});
}

// The old count decides the last step: going from 2 to 6 creates 4 tasks, from 6 to 2 terminates
// 4, and the bare command does neither. A refused number returns before anything has changed.
void cmd_mp() {
    const word old = nproc;
    if (value_given()) {
        const word n = scan_at(4);
        if (!processor_count_allowed(n)) return;
        nproc = n;
        fwrite(game_log, "(1x,'multiprocessing using',i3,' processors.')", {nproc});
        // Written only when it changes: running processors read it.
        if (nproc > 1 && usecpu != 0) usecpu = 0;
        // The division comes first and drops the remainder: 10000 at 3 processors is 3333 each, so
        // 13332 at 4. The old count must not be 0.
        statnodes = (statnodes / old) * nproc;
    }
    fwrite(console_out, "(1x,'multiprocessing using',i3,' processors.')", {nproc});
    if (nproc > old) {
        fwrite(console_out, "(1x,'creating ',i2,' new tasks.')", {nproc - old});
        start_processors(nproc);
    } else if (nproc < old) {
        fwrite(console_out, "(1x,'terminating ',i2,' old tasks.')", {old - nproc});
        end_processors(nproc);
    }
}

void cmd_dp() {
    // A 0 or 1 stored here is lifted to 2 by the next call, which also prints the setting and so
    // runs for the bare command too.
    if (value_given()) minsplit = scan_at(4);
    raise_split_ply();
}

void cmd_tn() {
    if (value_given()) splnodes = scan_at(4);
    fwrite(console_out, "(1x,'minimum nodes between splits is ',i5,'.')", {splnodes});
}

void cmd_dm() {
    // '*' in column 3: the game log only.
    const bool log_only = cmdchar(3) == '*';
    const auto out = [log_only](fmt_text tmpl, out_list items) {
        if (!log_only) fwrite(console_out, tmpl, items);
        fwrite(game_log, tmpl, items);
    };
    // Starting at 1 keeps the division below valid when no processor has counted a node.
    word top = 1;
    for (long i = 1; i <= nproc; ++i) top = std::max(top, pidnodes(i));
    out("(1x,'cpu','    idle  ',4x,'nodes',1x,'          20%       40%       60%       80%       100%')", {});
    for (long i = 1; i <= nproc; ++i) {
        const float share = static_cast<float>(pidnodes(i)) / static_cast<float>(top) * 50.0f;
        // Bars are relative to the busiest processor, not to the total: 3000 nodes against a top
        // of 12000 give 12.5, cut to 12 dashes. A processor without nodes still gets one dash.
        const long dashes = std::max(1L, static_cast<long>(share));
        std::array<word, 50> bar;
        for (long c = 0; c < 50; ++c) bar[static_cast<std::size_t>(c)] = charword(c < dashes ? '-' : ' ');
        out("(1x,i2,3x,f7.2,i10,3x,50a1)",
            {i, static_cast<float>(idletm(i)) / 100.0f, pidnodes(i), words{bar.data(), bar.size()}});
    }
    const auto secs = [](word cs) { return static_cast<float>(cs) / 100.0f; };
    out("(1x,'control=',f7.2,'s',1x,'merge=',f7.2,'s',1x,'split=',f7.2,'s',1x,'unsplit=',f7.2,'s',1x,"
        "'total=',f7.2,'s'/1x,'splits attempted=',i7,1x,'splits done=',i7/1x,'processors assigned=',i7,1x,"
        "'stopped early=',i7,1x,'false starts=',i7)",
        {secs(ctltime), secs(mrgtime), secs(spltime), secs(unsptime), secs(tottime), sum(plysplt) + nsplits,
         sum(plysplt), sum(plyasgn), sum(plystop), sum(plyfals)});
    if (cmdchar(3) != 'p') return;
    const auto per_ply = [&out](fmt_text tmpl, const arr<word, 1, maxply>& a) {
        // Only trailing zeros are cut; those between used plies stay, so that a value's position
        // still tells its ply.
        long last = maxply;
        while (last > 0 && a(last) == 0) --last;
        out(tmpl, {words{a.data(), static_cast<std::size_t>(last)}});
    };
    per_ply("(1x,'parallel splits by ply     :',7i7,(/29x,7i7))", plysplt);
    per_ply("(1x,'processors assigned  by ply:',7i7,(/29x,7i7))", plyasgn);
    per_ply("(1x,'processors stopped by ply  :',7i7,(/29x,7i7))", plystop);
    per_ply("(1x,'extra nodes examined by ply:',7i7,(/29x,7i7))", plyxtra);
    per_ply("(1x,'false starts done by ply   :',7i7,(/29x,7i7))", plyfals);
}

}  // namespace dv
