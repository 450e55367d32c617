#include "console/commands/hash_commands.h"

#include <algorithm>
#include <array>

#include "console/commands/cmdchar.h"
#include "console/commands/scan.h"
#include "console/game/conlog.h"
#include "core/areas/ctlcom.h"
#include "core/areas/splitcom.h"
#include "core/tables/htable.h"
#include "io/word.h"

namespace dv {
namespace {

// The tables of the exponents t, p, k fit into the hash array (sizes beyond 2**30 never do).
bool fits(word t, word p, word k) {
    if (t > 30 || p > 30 || k > 30) return false;
    return htextent(word{1} << t, word{1} << p, word{1} << k) <= htwords;
}

template <long N>
word sum(const arr<word, 1, N>& a) {
    word s = 0;
    for (long i = 1; i <= N; ++i) s += a(i);
    return s;
}

}  // namespace

bool fit_hash_sizes(word t, word p, word k) {
    int tries = 0;
    for (;;) {
        fwrite(console_unit, "('hs=',i2,',',i2,',',i2)", {t, p, k});
        if (t < 1 || p < 1 || k < 1) {
            fwrite(console_unit, "(1x,'hash table sizes below 2**1 are not allowed.')");
            return false;
        }
        if (fits(t, p, k)) return htgeom(word{1} << t, word{1} << p, word{1} << k);
        ++tries;
        if (tries == 8) {
            --t;
            p = k = t - 3;
            tries = 0;
        } else if (tries % 2 == 1) {
            --p;
        } else {
            --k;
        }
    }
}

bool processor_count_allowed(word n) {
    // The processor words have room for 16.
    if (n >= 1 && n <= maxproc) return true;
    fwrite(console_unit, "(1x,'legal range is 1-16.')");
    return false;
}

void raise_split_ply() {
    minsplit = std::max<word>(minsplit, 2);
    fwrite(console_unit, "(1x,'parallel division not below ply ',i2)", {minsplit});
}

void cmd_hs() {
    if (value_given()) {
        word col = 4;
        const word t = scan(col);
        ++col;
        const word p = scan(col);
        ++col;
        const word k = scan(col);
        // A missing pawn or king-safety size is three below the tree's.
        if (!fit_hash_sizes(t, p == 0 ? t - 3 : p, k == 0 ? t - 3 : k)) return;
    }
    const word need = 3 * (psize / 2 + htsize) + 2 * ksize + 21504;
    conlog(
        "(//1x,'tree search hash table size (3x)     2**',i2,' (',i8,') entries'/"
        "1x,'pawn hash table size (1.5x)          2**',i2,' (',i8,') entries'/"
        "1x,'king safety hash table size (2x)     2**',i2,' (',i8,') entries'/"
        "1x,'total memory requirement is               ',' (',i8,') words'//)",
        {log2up(htsize), htsize, log2up(psize), psize, log2up(ksize), ksize, need});
    htclear();
}

void cmd_mp() {
    const word old = nproc;
    if (value_given()) {
        const word n = scan_at(4);
        if (!processor_count_allowed(n)) return;
        nproc = n;
        fwrite(game_log, "(1x,'multiprocessing using',i3,' processors.')", {nproc});
        if (nproc > 1) usecpu = 0;
        statnodes = (statnodes / old) * nproc;
    }
    fwrite(console_unit, "(1x,'multiprocessing using',i3,' processors.')", {nproc});
    if (nproc > old) {
        fwrite(console_unit, "(1x,'creating ',i2,' new tasks.')", {nproc - old});
    } else if (nproc < old) {
        fwrite(console_unit, "(1x,'terminating ',i2,' old tasks.')", {old - nproc});
        for (long p = nproc + 1; p <= old; ++p) pidstat(p) = -9999;
    }
}

void cmd_dp() {
    if (value_given()) minsplit = scan_at(4);
    raise_split_ply();
}

void cmd_tn() {
    if (value_given()) splnodes = scan_at(4);
    fwrite(console_unit, "(1x,'minimum nodes between splits is ',i5,'.')", {splnodes});
}

void cmd_dm() {
    // '*' in column 3: the game log only.
    const bool log_only = cmdchar(3) == '*';
    const auto out = [log_only](std::string_view tmpl, out_list items) {
        if (!log_only) fwrite(console_unit, tmpl, items);
        fwrite(game_log, tmpl, items);
    };
    word top = 1;
    for (long i = 1; i <= nproc; ++i) top = std::max(top, pidnodes(i));
    out("(1x,'cpu','    idle  ',4x,'nodes',1x,'          20%       40%       60%       80%       100%')", {});
    for (long i = 1; i <= nproc; ++i) {
        const float share = static_cast<float>(pidnodes(i)) / static_cast<float>(top) * 50.0f;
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
    const auto per_ply = [&out](std::string_view tmpl, const arr<word, 1, maxply>& a) {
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
