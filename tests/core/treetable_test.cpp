#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "core/areas/ctlcom.h"
#include "core/areas/debug_bits.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/packed_move.h"
#include "core/areas/pv_row.h"
#include "core/areas/splitcom.h"
#include "core/board/keys.h"
#include "core/board/move_gen.h"
#include "core/engreset.h"
#include "core/tables/htable.h"
#include "core/tables/tree_probe.h"
#include "core/tables/tree_store.h"
#include "io/units.h"
#include "lab/fen.h"
#include "lab/play.h"
#include "lab/search_root.h"

namespace dv {
namespace {

constexpr word inf = 1999999;
constexpr std::uint64_t key = 0x9E3779B97F4A7C15ULL;  // probe key of the position under test

class TreeTable : public ::testing::Test {
protected:
    void SetUp() override {
        engreset();
        reset_io();
        mycolor = 1;
        initkey();
        ASSERT_TRUE(htgeom(htdefault, pdefault, kdefault));
        htclear();
    }
    void TearDown() override { htclear(); }
};

// The search at ply p with d plies left, no castling rights, the full window above it, and the
// position whose probe key is k.
void node(word p, word d, std::uint64_t k = key) {
    ply = p;
    side = p % 2 == 1 ? 1 : 2;
    sign = sgn(side);
    plylim = p + d;
    value(p - 2) = -sign * inf;
    value(p - 1) = sign * inf;
    castrt(p) = castrt(p + 1) = 0;
    hash = k ^ castlekey(0, 0);
}

// Index of slot n (1..8) of a probe key within a tree area.
word slot(std::uint64_t k, int n) {
    const word home = static_cast<word>(k & static_cast<std::uint64_t>(htmask)) + 1;
    const word step = 2 * static_cast<word>((k >> 25) & 511) + 1;
    return home + (n - 1) * step;
}

tword& worda(int n, word s) { return htable(slot(key, n) + (s == 2 ? htoff2 : 0)); }
std::uint64_t halfb(int n, word s) { return (htable(slot(key, n) + htoffb) >> (s == 2 ? 32 : 0)) & 0xFFFFFFFF; }

word sigof(std::uint64_t a) { return static_cast<word>(a & 0xFFFFFFFFFF); }
word valueof(std::uint64_t a) { return static_cast<word>((a >> 40) & 0x3FFFFF) - 2000000; }
word draftfield(std::uint64_t h) { return static_cast<word>(h >> 25); }
word kindof(std::uint64_t h) { return static_cast<word>((h >> 23) & 3); }
word moveof(std::uint64_t h) { return static_cast<word>(h & 0x7FFFFF); }

constexpr word own_sig = static_cast<word>(key >> 24);

// Stores an exact value at the current node with the given move of its own.
void store_exact(word v, word move = 0) {
    value(ply) = v;
    pv(ply, ply) = move;
    pv(pvrow::length_word, ply) = move != 0 ? ply : ply - 1;
    hstore();
}

TEST_F(TreeTable, BothSidesShareOneBWordWithoutDisturbingEachOther) {
    node(3, 4);
    store_exact(1234, 0x101234);
    node(4, 2);
    store_exact(-777, 0x2044AB);
    // On an empty table all slots tie at the smallest draft: the last one takes the store.
    ASSERT_EQ(sigof(worda(8, 1)), own_sig);
    ASSERT_EQ(sigof(worda(8, 2)), own_sig);
    EXPECT_EQ(valueof(worda(8, 1)), 1234);
    EXPECT_EQ(valueof(worda(8, 2)), -777);
    EXPECT_EQ(halfb(8, 1), 0x101234u + (1u << 23) + (68u << 25));
    EXPECT_EQ(halfb(8, 2), 0x2044ABu + (1u << 23) + (66u << 25));

    node(3, 5);
    store_exact(5500, 0x100C2D);
    EXPECT_EQ(valueof(worda(8, 1)), 5500);
    EXPECT_EQ(halfb(8, 2), 0x2044ABu + (1u << 23) + (66u << 25)) << "side 2's half untouched";
    EXPECT_EQ(valueof(worda(8, 2)), -777);

    node(4, 2);
    EXPECT_EQ(lookup(), lookup_value);
    EXPECT_EQ(value(4), -777);
    EXPECT_EQ(hmove(4), 0x2044AB);
    EXPECT_EQ(hslot, slot(key, 8) + htoff2);
    EXPECT_EQ(hslotb, slot(key, 8) + htoffb);
    node(3, 5);
    EXPECT_EQ(lookup(), lookup_value);
    EXPECT_EQ(value(3), 5500);
    EXPECT_EQ(hmove(3), 0x100C2D);
    EXPECT_EQ(hslot, slot(key, 8));
}

// The slot a store picks among eight occupied by other positions of the given drafts.
TEST_F(TreeTable, SlotChoice) {
    enum Occupant : word { other, aged_other, own_exact, own_bound };
    struct Case {
        const char* name;
        std::array<word, 8> draft;    // draft of each slot's entry
        std::array<Occupant, 8> who;  // what stands in each slot
        word d;                       // draft of the storing node
        int expect;                   // slot that takes the store, 0 none
    };
    constexpr std::array<Occupant, 8> others{};
    const Case cases[] = {
        {"smallest draft", {3, 1, 4, 1, 5, 9, 2, 6}, others, 4, 4},
        {"equal smallest drafts, the later wins", {7, 7, 7, 7, 7, 7, 7, 7}, others, 7, 8},
        {"all deeper: nothing stored", {7, 7, 7, 7, 7, 7, 7, 7}, others, 6, 0},
        {"an aged slot is taken at once",
         {9, 9, 2, 9, 9, 9, 9, 9},
         {other, other, other, other, other, aged_other, other, other},
         3,
         6},
        {"an aged deeper slot too",
         {9, 9, 9, 9, 9, 9, 9, 9},
         {other, aged_other, other, other, other, other, other, other},
         3,
         2},
        {"own exact entry of draft 5 survives draft 3",
         {0, 0, 0, 0, 5, 0, 0, 0},
         {other, other, other, other, own_exact, other, other, other},
         3,
         0},
        {"own bound entry of draft 5 is replaced",
         {0, 0, 0, 0, 5, 0, 0, 0},
         {other, other, other, other, own_bound, other, other, other},
         3,
         5},
        {"own exact entry of equal draft is replaced",
         {0, 0, 0, 0, 3, 0, 0, 0},
         {other, other, other, other, own_exact, other, other, other},
         3,
         5},
        {"an aged slot ahead of the own entry takes the store",
         {9, 9, 9, 9, 5, 9, 9, 9},
         {other, aged_other, other, other, own_exact, other, other, other},
         3,
         2},
    };
    for (const Case& c : cases) {
        for (word s : {1, 2}) {
            htclear();
            node(s == 1 ? 5 : 6, c.d);
            std::array<std::uint64_t, 8> before_a{}, before_b{};
            for (int n = 1; n <= 8; ++n) {
                const Occupant o = c.who[n - 1];
                const bool own = o == own_exact || o == own_bound;
                const std::uint64_t sig = own ? key >> 24 : (key ^ (std::uint64_t(n) << 40)) >> 24;
                worda(n, s) = sig + (std::uint64_t{2000000 + 10} << 40) + (o == aged_other ? 1ULL << 63 : 0);
                const std::uint64_t h =
                    (std::uint64_t(o == own_exact ? 1 : 2) << 23) + (std::uint64_t(c.draft[n - 1] + 64) << 25);
                htable(slot(key, n) + htoffb) = h << (s == 2 ? 32 : 0);
                before_a[n - 1] = worda(n, s);
                before_b[n - 1] = htable(slot(key, n) + htoffb);
            }
            value(ply) = 321;
            hstore();
            for (int n = 1; n <= 8; ++n) {
                const bool changed = worda(n, s) != before_a[n - 1] || htable(slot(key, n) + htoffb) != before_b[n - 1];
                EXPECT_EQ(changed, n == c.expect) << c.name << ", side " << s << ", slot " << n;
            }
            if (c.expect != 0) {
                const std::uint64_t a = worda(c.expect, s);
                EXPECT_EQ(sigof(a), own_sig) << c.name;
                EXPECT_EQ(valueof(a), 321) << c.name;
                EXPECT_EQ(a >> 63, 0u) << c.name << ": a new store is not aged";
                EXPECT_EQ(draftfield(halfb(c.expect, s)), c.d + 64) << c.name;
                EXPECT_EQ(hslot, slot(key, c.expect) + (s == 2 ? htoff2 : 0)) << c.name;
            }
        }
    }
}

TEST_F(TreeTable, MateValuesCountFromTheStoringNode) {
    struct Case {
        word stored, at, field, probe, read;
    };
    const Case cases[] = {
        {999990, 4, 999994, 6, 999988},  // mate at ply 10 seen from ply 6: ply 12
        {-999990, 4, -999994, 6, -999988},
        {999990, 3, 999993, 5, 999988},
        {900001, 4, 900005, 2, 900003},  // the smallest mate value
    };
    for (const Case& c : cases) {
        htclear();
        node(c.at, 6);
        hexact(c.at) = 1;
        store_exact(c.stored);
        const std::uint64_t a = worda(8, side);
        EXPECT_EQ(valueof(a), c.field);
        EXPECT_EQ(draftfield(halfb(8, side)), 127);
        EXPECT_EQ(kindof(halfb(8, side)), 1);
        EXPECT_EQ((a >> 62) & 1, 1u) << "the single-reply flag stays";
        EXPECT_EQ(a >> 63, 0u) << "and the entry is not aged";
        EXPECT_EQ(sigof(a), own_sig);

        node(c.probe, 40);  // a mate entry is deep enough for any node
        EXPECT_EQ(lookup(), lookup_value) << c.stored;
        EXPECT_EQ(value(c.probe), c.read) << c.stored;
    }
}

TEST_F(TreeTable, DrawScoresAreRebasedOnThePly) {
    drawscore = -300;
    struct Case {
        word offset, at, stored, probe, read;
    };  // offsets from the draw score
    const Case cases[] = {
        {12, 4, 8, 2, 10},     {100, 4, 96, 2, 98},  // the top of the band
        {101, 4, 101, 2, 101},                       // just above it: stored and read raw
        {4, 4, 0, 2, 2},                             // stored as the draw score itself: re-based on the probe
        {0, 4, -4, 2, -4},                           // stored below the band: read raw
        {12, 3, 9, 5, 14},
    };
    for (const Case& c : cases) {
        htclear();
        node(c.at, 3);
        store_exact(drawscore + c.offset);
        EXPECT_EQ(valueof(worda(8, side)), drawscore + c.stored) << c.offset;
        EXPECT_EQ(draftfield(halfb(8, side)), 3 + 64);
        node(c.probe, 1);
        EXPECT_EQ(lookup(), lookup_value) << c.offset;
        EXPECT_EQ(value(c.probe), drawscore + c.read) << c.offset;
    }
    // A value stored above the band falls into it when the draw score rises between moves:
    // the probe's band includes its top.
    htclear();
    drawscore = 0;
    node(4, 3);
    store_exact(150);
    drawscore = 50;
    node(2, 1);
    EXPECT_EQ(lookup(), lookup_value);
    EXPECT_EQ(value(2), 152);
}

TEST_F(TreeTable, ExactHitGivesTheValueWithTheTableMarkedPathOrACutoff) {
    node(5, 2);
    store_exact(450, 0x1009A3);
    depth = 7;
    for (word i = 1; i <= 4; ++i) pathmv(i, 1) = 0x100000 + i;
    node(5, 2);
    legal(4) = 1;
    ASSERT_EQ(lookup(), lookup_value);
    EXPECT_EQ(value(5), 450);
    for (word i = 1; i <= 4; ++i) EXPECT_EQ(pv(i, 5), 0x100000 + i);
    EXPECT_EQ(pv(pvrow::length_word, 5), 4 + pvrow::table_tail);
    EXPECT_EQ(pv(pvrow::depth_word, 5), 7);
    EXPECT_EQ(legal(4), 0);
    EXPECT_EQ(hhits, 1);

    node(5, 2);
    value(4) = 450;  // the parent's bound is reached: a cutoff
    legal(4) = 1;
    EXPECT_EQ(lookup(), lookup_cutoff);
    EXPECT_EQ(legal(4), 0);

    node(5, 3);  // more depth wanted than stored: only the move
    legal(4) = 1;
    EXPECT_EQ(lookup(), lookup_nothing);
    EXPECT_EQ(hmove(5), 0x1009A3);
    EXPECT_EQ(legal(4), 1);
    EXPECT_EQ(hhits, 2);
}

TEST_F(TreeTable, OwnMoveIsStoredOnlyWhenThePvReachesTheNode) {
    struct Case {
        word length, expect;
    };
    for (const Case c : {Case{4, 0x1009A3}, Case{5, 0x1009A3}, Case{3, 0}, Case{3 + pvrow::table_tail, 0},
                         Case{4 + pvrow::table_tail, 0x1009A3}}) {
        htclear();
        node(4, 2);
        value(4) = 10;
        pv(4, 4) = 0x1009A3;
        pv(pvrow::length_word, 4) = c.length;
        hstore();
        EXPECT_EQ(moveof(halfb(8, 2)), c.expect) << c.length;
    }
}

TEST_F(TreeTable, BoundsFromANormalExit) {
    // Side 1 at ply 5 with the window (-100, 100); a value at the lower edge is a bound.
    struct Case {
        word v, lower_at_probe, expect;
    };
    const Case cases[] = {
        {-100, -50, lookup_value},
        {-100, -100, lookup_nothing},
        {-100, -150, lookup_nothing},
        {100, 150, lookup_value},  // a value at the upper edge is stored as the same kind of bound
    };
    for (const Case& c : cases) {
        htclear();
        node(5, 2);
        value(3) = -100;
        value(4) = 100;
        value(5) = c.v;
        hexact(5) = 0;
        hstore();
        EXPECT_EQ(kindof(halfb(8, 1)), 2);
        EXPECT_EQ(valueof(worda(8, 1)), c.v);
        EXPECT_EQ(moveof(halfb(8, 1)), 0);

        node(5, 2);
        value(3) = c.lower_at_probe;
        value(5) = 7777;  // as the node entry left it
        legal(4) = 1;
        EXPECT_EQ(lookup(), c.expect) << c.v << " vs " << c.lower_at_probe;
        EXPECT_EQ(value(5), 7777) << "a bound gives no value of its own";
        EXPECT_EQ(legal(4), c.expect == lookup_nothing ? 1 : 0);
    }
    // Side 2 minimises: its window is (value(p-1), value(p-2)).
    htclear();
    node(6, 2);
    value(4) = 100;
    value(5) = -100;
    value(6) = 100;
    hstore();
    EXPECT_EQ(kindof(halfb(8, 2)), 2);
    value(6) = 99;
    hstore();
    EXPECT_EQ(kindof(halfb(8, 2)), 1);
}

TEST_F(TreeTable, CutoffStoresTheParentsBoundWithTheRefutingMove) {
    struct Case {
        word move, hmove;
    };
    for (const Case c : {Case{0x30A1C4, 0x30A1C4}, Case{16383, 0}, Case{0, 0}}) {
        htclear();
        node(5, 3);
        value(4) = 500;
        value(5) = 620;
        pathmv(5, 1) = c.move;
        hexact(5) = 0;
        hstore2();
        EXPECT_EQ(valueof(worda(8, 1)), 500);
        EXPECT_EQ(kindof(halfb(8, 1)), 3);
        EXPECT_EQ(moveof(halfb(8, 1)), c.move);
        EXPECT_EQ(draftfield(halfb(8, 1)), 67);

        node(5, 3);
        value(4) = 500;
        hexact(5) = 1;
        EXPECT_EQ(lookup(), lookup_cutoff) << "500 reaches the parent's bound";
        EXPECT_EQ(hmove(5), c.hmove);
        EXPECT_EQ(hexact(5), c.hmove != 0 ? 0 : 1) << "the flag is taken only with a move";

        node(5, 3);
        value(4) = 501;
        EXPECT_EQ(lookup(), lookup_nothing);
    }
}

TEST_F(TreeTable, DebugBitStopsStoringButNotProbing) {
    node(3, 2);
    store_exact(4000, 0x100101);
    dbgbits = debugbit::no_stores + debugbit::root_list;
    const std::uint64_t a = worda(8, 1), b = htable(slot(key, 8) + htoffb);
    store_exact(4100);
    pathmv(3, 1) = 0x100202;
    hstore2();
    node(5, 2, key ^ 0xFF00000000000000ULL);
    store_exact(4200);
    EXPECT_EQ(worda(8, 1), a);
    EXPECT_EQ(htable(slot(key, 8) + htoffb), b);
    node(3, 2);
    EXPECT_EQ(lookup(), lookup_value);
    EXPECT_EQ(value(3), 4000);
    dbgbits = 0;
}

TEST_F(TreeTable, AgedEntriesStillAnswerAndAreReplacedFirst) {
    node(3, 6);
    store_exact(7000);
    htage();
    EXPECT_EQ(worda(8, 1) >> 63, 1u);
    node(3, 2);
    EXPECT_EQ(lookup(), lookup_value);
    EXPECT_EQ(value(3), 7000);
    // Ageing marks empty slots as well: another position with the same slots takes the first.
    const std::uint64_t other = key ^ (std::uint64_t{1} << 50);
    node(3, 1, other);
    value(3) = 7100;
    hstore();
    EXPECT_EQ(sigof(worda(1, 1)), static_cast<word>(other >> 24));
    EXPECT_EQ(worda(1, 1) >> 63, 0u);
    // Storing the aged position again: the next aged slot comes before its own and answers first.
    node(3, 6);
    store_exact(7200);
    EXPECT_EQ(valueof(worda(2, 1)), 7200);
    EXPECT_EQ(valueof(worda(8, 1)), 7000);
    node(3, 2);
    EXPECT_EQ(lookup(), lookup_value);
    EXPECT_EQ(value(3), 7200);
    EXPECT_EQ(hslot, slot(key, 2));
}

TEST_F(TreeTable, ProbeKeyHoldsCastlingAndADueEnPassant) {
    struct Case {
        const char* name;
        word p, rights, other, from, to, victim, left, right;  // codes on to - 1 and to + 1
        bool ep;
    };
    const Case cases[] = {
        {"rights only", 3, 3, 1, 0, 0, 0, 0, 0, false},
        {"opponent double step, our pawn on the right", 3, 0, 0, 85, 65, -1, 0, 1, true},
        {"our pawn on the left", 3, 0, 0, 86, 66, -1, 1, 0, true},
        {"no pawn of ours beside it", 3, 0, 0, 85, 65, -1, -1, 0, false},
        {"a single step", 3, 0, 0, 75, 65, -1, 1, 1, false},
        {"not a pawn", 3, 2, 2, 85, 65, -4, 1, 1, false},
        {"program double step beside an opponent pawn", 4, 1, 2, 35, 55, 1, -1, 0, true},
        {"a double step the other way", 4, 0, 0, 85, 65, 1, -1, -1, false},
    };
    for (const Case& c : cases) {
        node(c.p, 2);
        castrt(c.p) = c.rights;
        castrt(c.p + 1) = c.other;
        pfrom(c.p - 1) = c.from;
        pto(c.p - 1) = c.to;
        if (c.to != 0) {
            board(c.to) = c.victim;
            board(c.to - 1) = c.left;
            board(c.to + 1) = c.right;
        }
        (void)lookup();  // only the key it probed is looked at
        const std::uint64_t expect = hash ^ castlekey(c.rights, c.other) ^ (c.ep ? epkey(c.to % 10) : 0);
        EXPECT_EQ(hashbd, expect) << c.name;
        cominit();
    }
}

// Along seeded random games with castling rights, promotions and en passant: the key computed for
// a move before it is made is the one its node probes, for every move that keeps both sides'
// castling rights and is no double step.
TEST_F(TreeTable, ProbeKeyOfAMoveBeforeItIsMade) {
    const char* fens[] = {
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "r3k2r/1P4P1/8/2q2Q2/8/8/1p4p1/R3K2R w KQkq - 0 1",
        "3r2k1/8/8/3pP3/8/8/8/3R2K1 w - d6 0 1",
    };
    std::mt19937_64 random(20270104);
    int compared = 0;
    for (int game = 0; game < 12; ++game) {
        lab::place_fen(fens[game % 3], 1 + game / 3 % 2);
        lab::fresh_search();
        for (int move = 0; move < 24; ++move) {
            plylim = maxply;
            std::vector<word> moves = lab::generate();
            if (retflag != moves_listed || moves.empty()) break;
            const word p = ply, rights = castrt(p + 1), own = castrt(p + 2);
            for (const word m : moves) {
                const word type = move_type(m);
                if (type == 1 || type == 2 || type == 3) continue;
                const std::uint64_t before = probekey_after(m);
                const bool double_step =
                    move_piece(m) == 1 && (move_to(m) - move_from(m) == 20 || move_from(m) - move_to(m) == 20);
                lab::play(m);
                (void)lookup();  // only the key it probed is looked at
                if (!double_step && castrt(ply) == rights && castrt(ply + 1) == own) {
                    ASSERT_EQ(before, hashbd) << "game " << game << " move " << move << " trying " << m;
                    ++compared;
                }
                lab::take_back();
            }
            lab::play(moves[random() % moves.size()]);
        }
    }
    EXPECT_GT(compared, 3000);
}

}  // namespace
}  // namespace dv
