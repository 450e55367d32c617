#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core/areas/ctlcom.h"
#include "core/areas/debug_bits.h"
#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/root_record.h"
#include "core/areas/splitcom.h"
#include "core/board/attack.h"
#include "core/board/make_move.h"
#include "core/board/move_gen.h"
#include "core/board/swapoff.h"
#include "core/eval/evaluate.h"
#include "core/eval/evprep.h"
#include "core/eval/scoreprm.h"
#include "core/game/move_text.h"
#include "core/search/repeat.h"
#include "core/search/search.h"
#include "core/search/setply.h"
#include "lab/fen.h"
#include "lab/play.h"
#include "lab/search_root.h"

namespace dv {
namespace {

// A plain minimax over the same tree the search walks: the same nominal depth and extensions,
// the same moves at every node (all of them within the nominal depth and in check; below it the
// captures worth searching, and the checks of a side that may go on checking), stand pat below the
// horizon, mate, stalemate and repetition scores. No windows, no cutoffs, no table, no null move.
class reference {
public:
    explicit reference(word nominal) : depth_(nominal) {}

    // The value of each root move, in root-list order.
    std::vector<word> root_values() {
        std::vector<word> values;
        for (word k = 1; k <= lend(1); ++k) {
            setply(1);
            plylim = depth_;
            castrt(3) = castrt(1);
            inchk(1) = 0;
            values.push_back(after_move(mvlist(k), 1));
        }
        return values;
    }

private:
    static constexpr word illegal = 5000000;  // the move before left a king capturable
    word depth_;

    static bool better(word a, word b) { return sign * a > sign * b; }

    // Makes m at ply p and returns the value of the position after it.
    word after_move(word m, word p) {
        pathmv(p, pid) = m;
        mfrom = extrct(m);
        pfrom(p) = mfrom;
        pto(p) = mto;
        ptype(p) = mtype;
        makemv();
        word v;
        word unused = 0;
        if (repeat(unused) != 0) {
            v = drawscore + p + 1;
        } else {
            setply(p + 1);
            v = node();
            setply(p);
        }
        mfrom = extrct(m);
        unmakemv();
        return v;
    }

    static word check_test() {
        word attacker = -sign;
        return attack(attacker, ksq(side));
    }

    // Nominal depth: a capture next to the own king, a check, an even exchange extend.
    static void nominal_rules(word p) {
        const word t = pto(p - 1);
        if (ptype(p - 1) != 8 && capt(p - 1) != 0 && std::abs(fileof(t) - kfile(side)) <= 1 &&
            std::abs(rankof(t) - krank(side)) <= 1) {
            inchk(p) = 1;
            plylim += 1;
            return;
        }
        inchk(p) = check_test();
        if (inchk(p) != 0 ||
            (p >= 3 && capt(p - 2) != 0 && capt(p - 1) != 0 && pto(p - 2) == pto(p - 1) && mscore == matsave(p - 2)))
            plylim += 1;
    }

    static bool passed_pawn_push(word p) {
        const word type = ptype(p - 1);
        if (p > 2 * plylim || !(type == 0 || (type >= 4 && type <= 7))) return false;
        const word t = pto(p - 1), f = fileof(t), r = rankof(t);
        for (word c = f - 1; c <= f + 1; ++c) {
            if (side == 1 && pffirst1(c) < r) return false;
            if (side == 2 && pflast2(c) > r) return false;
        }
        return side == 1 ? t <= 49 && board(t) == -1 : t >= 71 && board(t) == 1;
    }

    // The side's plies beyond the nominal depth before p.
    static std::vector<word> own_plies_beyond(word p) {
        std::vector<word> plies;
        for (word k = plylim + 1; k < p; ++k)
            if (k % 2 == p % 2) plies.push_back(k);
        return plies;
    }

    static bool may_go_on_checking(word p) {
        word given = 0;
        for (word k = 2; k <= plylim + 1; ++k)
            if (k % 2 != p % 2 && inchk(k) != 0) ++given;
        if (given == 0) return false;
        given = std::min<word>(given, 2);
        for (word k = plylim + 1; k < p; ++k)
            if (k % 2 != p % 2 && inchk(k) == 0) return false;
        const auto own = own_plies_beyond(p);
        if (own.empty()) return true;
        word forcing = 0, capturing = 0, quiet = 0;
        for (word k : own) {
            if (hexact(k + 1) == 1) ++forcing;
            else if (capt(k) == 0 && ptype(k) < 4) ++quiet;
            else ++capturing;
        }
        return forcing / 4 + capturing / 2 + quiet < given;
    }

    // A capture, promotion or pawn advance worth searching below the horizon.
    static bool worth_a_capture(word p) {
        word bonus = 0;
        if (mtype < 4 && mcapt == 0) {
            if (!(mpiece == 1 && (side == 1 ? mto >= 60 : mto <= 60))) return false;
            bonus = 500;
        }
        quickmv();
        word sq = mto;
        const word e = swapoff(sq);
        unquick();
        word score = bonus - e;
        if (mcapt != 0) score += pcval(mcapt);
        if (mtype >= 4) score += pcval(mpromo) - 1000;
        return score > 0 || (score == 0 && p <= plylim + 4);
    }

    word node() {
        const word p = ply;
        const word limit = plylim;
        castrt(p + 2) = castrt(p);
        pathmv(p, pid) = 0;
        inchk(p) = 0;
        extflag(p) = 0;
        bool standing = false, may_be_mate = true;
        word best = 0;
        if (p <= plylim) {
            nominal_rules(p);
        } else {
            if (passed_pawn_push(p)) {
                inchk(p) = 1;
            } else {
                bool checked = true;
                for (word k : own_plies_beyond(p)) checked = checked && inchk(k) != 0;
                if (checked) inchk(p) = check_test();
                if (inchk(p) == 0) {
                    evaluate();
                    best = evscore;
                    standing = true;
                    may_be_mate = false;
                }
            }
        }
        const bool all_moves = p <= plylim || inchk(p) != 0;
        if (!all_moves && may_go_on_checking(p)) extflag(p) = 1;
        lstart(p) = lend(p - 1) + 1;
        movgen();
        if (retflag == king_capturable) {
            plylim = limit;
            return illegal;
        }
        const std::vector<word> moves(mvlist.at(lstart(p)), mvlist.at(lend(p)) + 1);
        std::vector<word> searched;
        word replies = 0;
        for (word m : moves) {
            mfrom = extrct(m);
            if (inchk(p) < 0) {
                if (ilegal(side) != 0) continue;
                ++replies;
            }
            if (all_moves || worth_a_capture(p)) searched.push_back(m);
        }
        if (extflag(p) != 0)
            for (word m : moves) {
                mfrom = extrct(m);
                if (std::find(searched.begin(), searched.end(), m) == searched.end() && !worth_a_capture(p) &&
                    givchk(side) != 0)
                    searched.push_back(m);
            }
        hexact(p) = inchk(p) < 0 && replies == 1 ? 1 : 0;
        bool any = false;
        for (word m : searched) {
            const word v = after_move(m, p);
            if (v == illegal) continue;
            if (!any && !standing) best = v;
            else if (better(v, best)) best = v;
            any = true;
        }
        if (!any && may_be_mate) best = check_test() == 0 ? drawscore + p : (p - 1000000) * sign;
        plylim = limit;
        return best;
    }
};

struct position_case {
    const char* fen;  // the program moves; its colour is the side to move
    word depth;
};

word colour_to_move(const std::string& fen) { return fen.find(" w ") != std::string::npos ? 1 : 2; }

// The lazy stand-pat cut trusts the running bounds of the positional sum seen so far; with the
// bounds wide open it never decides, and the search must agree with the minimax exactly.
void open_lazy_bounds() {
    posmin = -10000000;
    posmax = 10000000;
}

// The position on fresh areas: the real scoring parameters and tables, as at start-up.
void place(const std::string& fen) {
    lab::place_fen(fen, colour_to_move(fen));
    for (long i = 1; i <= nscoreprm; ++i) ASSERT_EQ(scoreprm(i), scoreinitial(i)) << i;
    lab::fresh_search();
    ASSERT_TRUE(lab::rootlist());
    ASSERT_GE(lend(1), 2);
}

// The minimax values of the root moves, computed once per position and depth, with the evaluation
// tables built for the root as the search's root preparation builds them.
std::vector<word> reference_values(const position_case& c) {
    static std::map<std::pair<std::string, word>, std::vector<word>> known;
    place(c.fen);
    auto& values = known[{c.fen, c.depth}];
    if (values.empty()) {
        evprep();
        open_lazy_bounds();
        values = reference(c.depth).root_values();
    }
    return values;
}

// The position placed for a search that must agree exactly with the minimax: the lazy bounds wide
// open, no null move, no table stores.
class Soundness : public ::testing::TestWithParam<position_case> {
protected:
    void SetUp() override {
        expected = reference_values(GetParam());
        place(GetParam().fen);
        open_lazy_bounds();
        nulldepth = 0;
        dbgbits = debugbit::no_stores;
    }
    std::vector<word> expected;
};

// Each root move searched with the full window (true-value mode): the exact value of every root
// move equals the minimax value.
TEST_P(Soundness, EveryRootMoveMatchesTheMinimax) {
    const auto c = GetParam();
    truevalue = 1;
    lab::search_pass(c.depth, -1999999, 1999999);
    for (word k = 1; k <= lend(1); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(rootrec(root::move, k), mvlist(k));
        EXPECT_EQ(rootrec(root::dynamic_score, k), expected[static_cast<std::size_t>(k - 1)]);
    }
}

// The normal search (aspiration of the closed root window, fail-high re-searches) gives the
// minimax root value.
TEST_P(Soundness, RootValueMatchesTheMinimax) {
    prevval = 999999;
    lab::search_depth(GetParam().depth);
    EXPECT_EQ(value(1), *std::max_element(expected.begin(), expected.end()));
}

const position_case positions[] = {
    {"8/8/4k3/8/3PP3/8/5K2/8 w - - 0 1", 3},      {"4k3/8/8/3n4/8/2B5/3K4/8 w - - 0 1", 3},
    {"4k3/8/8/3n4/8/2B5/3K4/8 w - - 0 1", 4},     {"r3k3/8/8/8/8/8/4P3/R3K3 w Q - 0 1", 3},
    {"8/2k5/8/3q4/8/8/3Q4/3K4 w - - 0 1", 2},     {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", 3},
    {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", 4}, {"4k3/4p3/8/3N4/8/8/8/4K3 w - - 0 1", 4},
    {"8/8/8/3pP3/8/8/8/K6k w - d6 0 1", 3},       {"8/8/8/3pP3/8/8/8/K6k w - d6 0 1", 4},
    {"8/4P3/8/8/8/8/6k1/K7 w - - 0 1", 3},        {"2r3k1/5ppp/8/8/2N5/8/5PPP/3R2K1 b - - 0 1", 3},
    {"4k3/8/8/2b5/8/8/3P4/3QK3 b - - 0 1", 2},    {"4k3/8/8/3r4/8/8/8/3RK3 w - - 0 1", 3},
    {"r3k3/8/8/1N6/8/8/8/4K3 w - - 0 1", 3},
};
std::string case_name(const ::testing::TestParamInfo<position_case>& info) {
    return "position" + std::to_string(info.index) + "depth" + std::to_string(info.param.depth);
}
INSTANTIATE_TEST_SUITE_P(Positions, Soundness, ::testing::ValuesIn(positions), case_name);

class ClearlyBest : public ::testing::TestWithParam<position_case> {};

// With the null move and the table on, the search still plays a move that is clearly best.
TEST_P(ClearlyBest, SurvivesNullMoveAndTable) {
    const auto c = GetParam();
    const auto expected = reference_values(c);
    std::vector<word> sorted = expected;
    std::sort(sorted.rbegin(), sorted.rend());
    ASSERT_GE(sorted[0] - sorted[1], 500);  // half a pawn better than the rest
    const auto best = std::max_element(expected.begin(), expected.end()) - expected.begin();
    const word best_move = mvlist(best + 1);
    place(c.fen);
    prevval = 999999;
    lab::search_depth(c.depth);
    EXPECT_EQ(pv(1, 1), best_move);
    EXPECT_EQ(value(1), sorted[0]);
}

const position_case tactics[] = {
    {"r3k3/8/8/8/8/8/4P3/R3K3 w Q - 0 1", 3},      // the rook on a8 hangs
    {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", 3},  // mate on the back rank
    {"8/8/8/3pP3/8/8/8/K6k w - d6 0 1", 4},        // en passant makes the passed pawn
    {"3rk3/8/8/8/3R4/8/8/4K3 b - - 0 1", 3},       // a free rook for the program black
    {"4k3/8/8/3r4/8/8/8/3RK3 w - - 0 1", 3},       // a free rook
    {"r3k3/8/8/1N6/8/8/8/4K3 w - - 0 1", 3},       // a knight fork
};
INSTANTIATE_TEST_SUITE_P(Positions, ClearlyBest, ::testing::ValuesIn(tactics), case_name);

}  // namespace
}  // namespace dv
