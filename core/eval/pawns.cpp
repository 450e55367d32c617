#include "core/eval/pawns.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/areas/piece.h"
#include "core/areas/square.h"
#include "core/eval/passers.h"
#include "core/eval/pawn_race.h"
#include "core/eval/scoreprm.h"
#include "core/tables/htable.h"
#include "core/tables/signature.h"

namespace dv {

namespace {

// The pawn entry's B half: passed and weak flags of both sides, one byte each, bit c - 2.
std::uint64_t flagbits() {
    std::uint64_t half = 0;
    for (long c = first_column; c <= last_column; ++c) {
        const unsigned b = static_cast<unsigned>(c - 2);
        half |= static_cast<std::uint64_t>(passer1(c) != 0) << b;
        half |= static_cast<std::uint64_t>(passer2(c) != 0) << (b + 8);
        half |= static_cast<std::uint64_t>(weak1(c) != 0) << (b + 16);
        half |= static_cast<std::uint64_t>(weak2(c) != 0) << (b + 24);
    }
    return half;
}

// The flag words of four columns for each nibble of a flag byte: a hit, nearly every evaluation,
// writes the flags four words at a time instead of extracting them bit by bit.
constexpr auto nibblewords = [] {
    std::array<std::array<word, 4>, 16> t{};
    for (unsigned n = 0; n < 16; ++n)
        for (unsigned k = 0; k < 4; ++k) t[n][k] = (n >> k) & 1;
    return t;
}();

// The flags of columns 2..9 from one byte, bit c - 2.
void setcolumns(word* column2, std::uint64_t byte) {
    std::memcpy(column2, nibblewords[byte & 0xF].data(), sizeof(nibblewords[0]));
    std::memcpy(column2 + 4, nibblewords[(byte >> 4) & 0xF].data(), sizeof(nibblewords[0]));
}

void setflags(std::uint64_t half) {
    setcolumns(passer1.at(2), half);
    setcolumns(passer2.at(2), half >> 8);
    setcolumns(weak1.at(2), half >> 16);
    setcolumns(weak2.at(2), half >> 24);
    anypass1 = static_cast<word>(half & 0xFF);
    anypass2 = static_cast<word>((half >> 8) & 0xFF);
}

// Two entries share one B word: the low half for an even slot, the high half for an odd one.
word bword() { return poffb + (pslot - poffa) / 2; }
unsigned bshift() { return ((pslot - poffa) & 1) != 0 ? 32U : 0U; }

std::uint64_t flaghalf() { return (static_cast<std::uint64_t>(htable(bword())) >> bshift()) & 0xFFFFFFFFULL; }

// Processors store entries at the same time, so a word A can meet the half of another entry (or
// lose its half to the other side's store into the shared B word). The signature is kept XORed
// with the half: such a pair reads as a miss, and the flags always describe the structure probed.
void storepawn() {
    const std::uint64_t score = static_cast<std::uint64_t>(pscore + 32767) & 0xFFFF;
    const std::uint64_t flags = flagbits();
    htable(pslot) = (score << 45) | (signature(pawnkey) ^ flags) | (static_cast<std::uint64_t>(pflags) << 62);
    const unsigned shift = bshift();
    const std::uint64_t b = htable(bword());
    htable(bword()) = (b & ~(0xFFFFFFFFULL << shift)) | (flags << shift);
}

bool pawnon(word sq, word code) { return board(sq) == code; }

// Weak-pawn counters of one side: weak pawns and weak pawns on columns without enemy pawns.
struct weakcount {
    word weak = 0;
    word open = 0;
};

void program_column(long c, weakcount& n, word& rams) {
    const word t = pflast1(c);
    pscore += pcsq(10 * t + c, pcsq_table(piece::pawn));
    if (t == pffirst2(c) - 1) ++rams;
    if (pfcnt1(c) == 2) pscore -= scoreprm(doubled_pawns);
    else if (pfcnt1(c) >= 3) pscore -= scoreprm(tripled_pawns);
    if (pfcnt1(c - 1) == 0 && pfcnt1(c + 1) == 0) {
        n.weak += pfcnt1(c);
        weak1(c) = 1;
        if (pfcnt2(c) == 0) n.open += pfcnt1(c);
        else if (t > pflast2(c)) n.open += 3;
    } else {
        const word d1 = t - pflast1(c - 1);
        const word d2 = t - pflast1(c + 1);
        // A neighbour two rows behind cannot step up when an enemy pawn beyond it guards the square.
        const bool lowguard = c > first_column && pffirst2(c - 2) == t && d1 == 2;
        const bool highguard = c < last_column && pffirst2(c + 2) == t && d2 == 2;
        if ((d1 >= 3 && d2 >= 3) || lowguard || highguard) {
            n.weak += 1;
            weak1(c) = 1;
            if (pfcnt2(c) == 0) n.open += 1;
            else if (t > pflast2(c)) n.open += 3;
        }
        const word front = 10 * (t + 2) + c;
        if (pffirst1(c - 1) > t && pffirst1(c + 1) > t &&
            (pawnon(front - 1, -piece::pawn) || pawnon(front + 1, -piece::pawn))) {
            weak1(c) = 1;
            n.weak += 1;
            if (pfcnt2(c) == 0) n.open += 1;
        }
    }
    if (t >= pflast2(c - 1) && t >= pflast2(c) && t >= pflast2(c + 1)) {
        passer1(c) = 1;
        anypass1 = 1;
    }
}

void opponent_column(long c, weakcount& n) {
    const word f = pffirst2(c);
    pscore -= pcsq(10 * f + c, pcsq_table(-piece::pawn));
    if (pfcnt2(c) == 2) pscore += scoreprm(doubled_pawns);
    else if (pfcnt2(c) >= 3) pscore += scoreprm(tripled_pawns);
    if (pfcnt2(c - 1) == 0 && pfcnt2(c + 1) == 0) {
        n.weak += pfcnt2(c);
        weak2(c) = 1;
        if (pfcnt1(c) == 0) n.open += pfcnt2(c);
        else if (f < pffirst1(c)) n.open += 3;
    } else {
        const word d1 = pffirst2(c - 1) - f;
        const word d2 = pffirst2(c + 1) - f;
        const bool lowguard = c > first_column && pflast1(c - 2) == f && d1 == 2;
        const bool highguard = c < last_column && pflast1(c + 2) == f && d2 == 2;
        if ((d1 >= 3 && d2 >= 3) || lowguard || highguard) {
            n.weak += 1;
            weak2(c) = 1;
            if (pfcnt1(c) == 0) n.open += pfcnt2(c);
            else if (f < pffirst1(c)) n.open += 3;
        }
        const word front = 10 * (f - 2) + c;
        if (pflast2(c - 1) < f && pflast2(c + 1) < f &&
            (pawnon(front - 1, piece::pawn) || pawnon(front + 1, piece::pawn))) {
            weak2(c) = 1;
            n.weak += 1;
            if (pfcnt1(c) == 0) n.open += 1;
        }
    }
    if (f <= pffirst1(c - 1) && f <= pffirst1(c) && f <= pffirst1(c + 1)) {
        passer2(c) = 1;
        anypass2 = 1;
    }
}

// Central pawns still on their home squares block the bishops.
void centralpawns() {
    const bool p35 = pawnon(35, piece::pawn), p36 = pawnon(36, piece::pawn);
    if (p35 && p36) pscore -= scoreprm(centre_pawns_unmoved) + scoreprm(centre_pawn_unmoved);
    else if (p35 || p36) pscore -= scoreprm(centre_pawn_unmoved);
    const bool o85 = pawnon(85, -piece::pawn), o86 = pawnon(86, -piece::pawn);
    if (o85 && o86) pscore += scoreprm(centre_pawns_unmoved) + scoreprm(centre_pawn_unmoved);
    else if (o85 || o86) pscore += scoreprm(centre_pawn_unmoved);
}

// A passed pawn far from the pawns' centre column, against an unprotected enemy passer.
void outsidepasser() {
    const word z = static_cast<word>((static_cast<float>(pfsum) + 0.5F) / static_cast<float>(npawns));
    word dist1 = -100, dist2 = -100;
    bool prot1 = false, prot2 = false;
    for (long c = first_column; c <= last_column; ++c) {
        if (passer1(c) != 0 && std::abs(c - z) >= dist1) {
            dist1 = std::abs(c - z);
            const word behind = 10 * (pflast1(c) - 1) + c;
            prot1 = pawnon(behind - 1, piece::pawn) || pawnon(behind + 1, piece::pawn);
        }
        if (passer2(c) != 0 && std::abs(c - z) >= dist2) {
            dist2 = std::abs(c - z);
            const word behind = 10 * (pffirst2(c) + 1) + c;
            prot2 = pawnon(behind - 1, -piece::pawn) || pawnon(behind + 1, -piece::pawn);
        }
    }
    if (dist1 > dist2 && dist1 >= 2 && !prot2) pscore += scoreprm(outside_passer);
    else if (dist2 > dist1 && dist2 >= 2 && !prot1) pscore -= scoreprm(outside_passer);
}

// Exactly one side has pawns and all its passed pawns stand on rook columns: 1 column 2,
// 2 column 9, 3 both.
word rookpawnflags() {
    if ((npawn1 == 0) == (npawn2 == 0)) return 0;
    for (long c = first_column + 1; c <= last_column - 1; ++c) {
        if (passer1(c) != 0 || passer2(c) != 0) return 0;
    }
    return passer1(first_column) + passer2(first_column) + 2 * (passer1(last_column) + passer2(last_column));
}

}  // namespace

void pawns() {
    ++pprobes;
    passdef = 0;
    pslot = poffa + static_cast<word>(pawnkey & static_cast<std::uint64_t>(pmask));
    const std::uint64_t a = htable(pslot);
    const std::uint64_t flags = flaghalf();
    if (((a ^ flags) & sigmask) == signature(pawnkey)) {
        pflags = static_cast<word>(a >> 62);
        pscore += static_cast<word>((a >> 45) & 0xFFFF) - 32767;
        setflags(flags);
        ++phits;
    } else {
        pawnsx();
    }
    if ((anypass1 != 0 && pcmat2 == 0) || (anypass2 != 0 && pcmat1 == 0)) pawnrace();
    if (anypass1 + anypass2 != 0) passers();
}

void pawnsx() {
    const word before = pscore;
    pfcnt1(1) = pfcnt2(1) = pfcnt1(10) = pfcnt2(10) = 0;
    anypass1 = anypass2 = 0;
    centralpawns();
    if (npawn1 == 8) pscore -= scoreprm(eight_pawns);
    passer1.fill(0);
    passer2.fill(0);
    weak1.fill(0);
    weak2.fill(0);
    weakcount own, other;
    word rams = 0;
    for (long c = first_column; c <= last_column; ++c) {
        if (pfcnt1(c) > 0) program_column(c, own, rams);
        if (pfcnt2(c) > 0) opponent_column(c, other);
    }
    own.weak = std::min<word>(own.weak, 8);
    own.open = std::min<word>(own.open, 8);
    other.weak = std::min<word>(other.weak, 8);
    other.open = std::min<word>(other.open, 8);
    pscore += -scoreprm(weak_pawns(own.weak)) - scoreprm(open_weak_pawns(own.open)) + scoreprm(weak_pawns(other.weak)) +
              scoreprm(open_weak_pawns(other.open));
    if (anypass1 != 0 || anypass2 != 0) outsidepasser();
    pscore -= std::max<word>(rams - 1, 0) * scoreprm(pawn_ram);
    pflags = rookpawnflags();
    // The entry holds, and every later hit adds, the doubled structure sum.
    pscore += pscore - before;
    storepawn();
}

}  // namespace dv
