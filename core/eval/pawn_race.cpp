#include "core/eval/pawn_race.h"

#include <algorithm>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/areas/piece.h"
#include "core/areas/square.h"
#include "core/board/swapoff.h"
#include "core/eval/scoreprm.h"

namespace dv {
namespace {

constexpr word norace = 100;

word dist(word a, word b) { return a > b ? a - b : b - a; }
word yes(bool x) { return x ? 1 : 0; }
bool rookfile(word c) { return c == first_column || c == last_column; }

// Moves to promotion of the program's most advanced passed pawn on column c, when it cannot be
// caught (square rule or escort); norace otherwise.
word programrun(word c, word s) {
    const word t = pflast1(c);
    const bool kingahead = kfile(1) == c && krank(1) > t;
    word n = 9 - t;
    if (kingahead) {
        n = 10 - t;  // the king must step aside
        if (rookfile(c) && krank(1) >= 8 && krank(2) >= 8 && dist(kfile(1), kfile(2)) == 2) n = norace;
    }
    if (t == 3) --n;  // the double step
    const word d1 = std::max(dist(kfile(1), c), 9 - krank(1));
    const word d2 = std::max(dist(kfile(2), c), 9 - krank(2));
    if (n < d2 - yes(s == 2)) return n;
    if (kingahead && rookfile(c) && dist(kfile(1), kfile(2)) > s + 1 && dist(krank(1), krank(2)) <= s + 1)
        return norace;
    const word e1 = std::max(dist(krank(1), t), dist(kfile(1), c));
    const word e2 = std::max(dist(krank(2), t), dist(kfile(2), c));
    if (e1 <= e2 + yes(s != 2) && (d1 == 1 || d1 <= d2 - 2 - yes(s == 2))) return n;
    return norace;
}

// The same for the opponent's most advanced passed pawn on column c.
word opponentrun(word c, word s) {
    const word f = pffirst2(c);
    word n = f - 2;
    if (kfile(2) == c && krank(2) < f) {
        n = f - 1;
        if (rookfile(c) && krank(1) <= 3 && krank(2) <= 3 && dist(kfile(1), kfile(2)) == 2) n = norace;
    }
    if (f == 8) --n;
    const word d2 = std::max(dist(kfile(2), c), krank(2) - 2);
    const word d1 = std::max(dist(kfile(1), c), krank(1) - 2);
    if (n < d1 - yes(s == 1)) return n;
    // Not the mirror of the program's rule: here the king stands behind its pawn.
    if (kfile(2) == c && krank(2) > f && rookfile(c) && dist(krank(1), krank(2)) <= 4 - s &&
        dist(kfile(1), kfile(2)) <= 4 - s)
        return norace;
    const word e2 = std::max(dist(krank(2), f), dist(kfile(2), c));
    const word e1 = std::max(dist(krank(1), f), dist(kfile(1), c));
    if (e2 <= e1 + yes(s != 1) && (d2 == 1 || d2 <= d1 - 2 - yes(s == 1))) return n;
    return norace;
}

enum class tie { open, check, queenwon };

// Both sides queen on the same move, first the side of the pawn on first (code: +1 program,
// -1 opponent). Its new queen decides the race when it checks the other king, or when the
// second new queen can be won; else the race stays open. The board is put back.
tie queenrace(word first, word second, word code) {
    const auto promosq = [](word pawn, word c) { return (c > 0 ? 90 : 20) + pawn % 10; };
    const word q1 = promosq(first, code), q2 = promosq(second, -code);
    const word pawn1 = board(first), old1 = board(q1);
    const std::uint64_t occ = occupy;  // the exchange finds the new queens by the occupancy word
    board(first) = piece::empty;
    board(q1) = piece::queen * code;
    occupy |= bitsq(q1);
    tie result = swapoff(ksq(code > 0 ? 2 : 1)) != 0 ? tie::check : tie::open;
    if (result == tie::open) {
        const word pawn2 = board(second), old2 = board(q2);
        board(second) = piece::empty;
        board(q2) = -piece::queen * code;
        occupy |= bitsq(q2);
        if (swapoff(q2) != 0) result = tie::queenwon;
        board(q2) = old2;
        board(second) = pawn2;
    }
    board(q1) = old1;
    board(first) = pawn1;
    occupy = occ;
    return result;
}

// The attacker has the opposition against the defending king.
// attacker 1 the program, 2 the opponent; s the side to move.
bool opposition(word attacker, word s) {
    const word defender = 3 - attacker;
    if (s == defender) {
        const word dr = dist(krank(1), krank(2)), dc = dist(kfile(1), kfile(2));
        return (dr == 2 && dc == 2) || (dc == 0 && dr % 2 == 0);
    }
    // The attacker to move: a king step onto the defending king's column an even number of
    // rows from it, to a square free of its own pieces.
    for (long i = 17; i <= 24; ++i) {
        const word to = ksq(attacker) + dirs(i);
        const word code = board(to);
        const bool free = attacker == 1 ? code <= 0 : code >= 0 && code != piece::offboard;
        if (free && to % 10 == kfile(defender) && dist(to / 10, krank(defender)) % 2 == 0) return true;
    }
    return false;
}

// King and pawns against king. The program attacks when the opponent has no pawns.
void kingandpawns(word s) {
    const word pc = pfsum, pr = prsum;
    if (npawn2 == 0) {
        if (rookfile(pc) && !(dist(kfile(1), pc) == 1 && krank(1) >= 8)) return;
        if (dist(kfile(1), pc) > 1) return;
        if (krank(2) - krank(1) >= 2 && pr - krank(2) <= 1 && krank(1) - pr <= 1) {
            if (krank(1) != pr + 1) return;
            if (!opposition(1, s)) return;
            if (kfile(1) != pc) pscore -= scoreprm(passer_opposition);
        }
        if (dist(kfile(2), pc) <= 1 && pr < krank(2) && krank(2) < krank(1)) return;
        pscore += scoreprm(won_king_pawn_ending);
        if (krank(1) >= 8) pscore += scoreprm(king_near_passer);
    } else {
        if (rookfile(pc) && !(dist(kfile(2), pc) == 1 && krank(2) <= 3)) return;
        if (dist(kfile(2), pc) > 1) return;
        if (krank(2) - krank(1) >= 2 && pr - krank(2) <= 1 && krank(1) - pr <= 1) {
            if (krank(2) != pr - 1) return;
            if (!opposition(2, s)) return;
            if (kfile(2) != pc) pscore += scoreprm(passer_opposition);
        }
        if (dist(kfile(1), pc) <= 1 && krank(2) < krank(1) && krank(1) < pr) return;
        pscore -= scoreprm(won_king_pawn_ending);
        if (krank(2) <= 3) pscore -= scoreprm(king_near_passer);
    }
}

}  // namespace

void pawnrace() {
    const word s = side;
    word n1 = norace, n2 = norace;
    word racesq1 = 0, racesq2 = 0;
    for (word c = first_column; c <= last_column; ++c) {
        if (passer1(c) == 1 && pcmat2 == 0) {
            const word n = programrun(c, s);
            if (n < 10 && n < n1) {
                racesq1 = 10 * pflast1(c) + c;
                n1 = n;
            }
        }
        if (passer2(c) == 1 && pcmat1 == 0) {
            const word n = opponentrun(c, s);
            if (n < 10 && n < n2) {
                racesq2 = 10 * pffirst2(c) + c;
                n2 = n;
            }
        }
    }
    if (n1 + n2 != 2 * norace) {
        // Moves ahead of the opponent, the side to move having its move in hand: 0 and -1 are
        // ties in which the program, or the opponent, queens first.
        const word lead = s == 1 ? n2 - n1 : n2 - n1 - 1;
        if (lead > 0) {
            pscore += scoreprm(queening);
            return;
        }
        if (lead < -1) {
            pscore -= scoreprm(queening);
            return;
        }
        const word first = lead == 0 ? 1 : -1;
        const tie t = first > 0 ? queenrace(racesq1, racesq2, 1) : queenrace(racesq2, racesq1, -1);
        if (t != tie::open) pscore += first * scoreprm(queening);
        if (t == tie::check) return;
    }
    if (pcmat1 + pcmat2 == 0) kingandpawns(s);
}

}  // namespace dv
