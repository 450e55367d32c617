#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/game/ponder.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/move_type.h"
#include "core/areas/packed_move.h"
#include "core/areas/piece.h"
#include "core/areas/pv_row.h"
#include "core/areas/splitcom.h"
#include "core/game/driver.h"
#include "core/game/move_input.h"
#include "core/tables/htable.h"
#include "io/unit_numbers.h"
#include "io/units.h"
#include "lab/fen.h"
#include "tests/console_support/console_text.h"
#include "tests/support/capture_stdout.h"
#include "tests/support/position_check.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_hooks.h"

namespace dv {
namespace {

using lab::square;
using testsupport::text_lines;
using lines = std::vector<std::string>;

bool has_line(const lines& l, const std::string& wanted) {
    for (const auto& s : l)
        if (s == wanted) return true;
    return false;
}

// Used for lines whose tail varies, such as a time or a score. Calling rfind with position 0 lets
// a match begin only at the first character.
bool has_prefix(const lines& l, const std::string& wanted) {
    for (const auto& s : l)
        if (s.rfind(wanted, 0) == 0) return true;
    return false;
}

// The program (white) has played 1. e4 and predicts 1... e5; tournament mode is on, the search
// goes two plies deep once it runs on the program's own time.
class Pondering : public testing::Test {
protected:
    void SetUp() override {
        set_up("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq -", 1, {"e2", "e4"},
               pack_move(piece::pawn, 0, square("e5", 1), square("e7", 1), movetype::normal));
    }
    // The program of `colour` has played `last` (from and to) and reached the position of `fen`,
    // where it predicts `predicted`.
    void set_up(std::string_view fen, word colour, std::pair<const char*, const char*> last, word predicted) {
        testhooks::reset();
        lab::place_fen(fen, colour);
        close_unit(game_log);
        open_unit(game_log, "log");
        evalreset();
        splitreset();
        ASSERT_TRUE(htgeom(htdefault, pdefault, kdefault));
        htclear();
        rootpos(4) = square(last.first, colour);
        rootpos(5) = square(last.second, colour);
        rootpos(6) = 0;
        mymoves = 1;
        oppmoves = 0;
        timedmode = 1;
        bookmargin = -1;
        sdepth = 2;
        statlvl = 2;
        ply = 0;
        hlen = 1;
        replist(1) = hash;
        predpk = predicted;
        testhooks::set_clock(5000);
        before_ = engcom.posblk;
    }
    void TearDown() override { reset_units(); }

    // Ponders with the lines typed during the pondering search, read from the from_poll-th poll on;
    // the console text.
    lines ponder_with(const std::vector<std::string>& typed, word from_poll = 1) {
        for (const auto& t : typed) testhooks::queue_line(t);
        testhooks::set_poll_answer(1, from_poll);
        testsupport::capture_stdout out;
        ponder();
        return text_lines(out.text());
    }
    void expect_board_back() {
        for (word s = 1; s <= 120; ++s) EXPECT_EQ(board(s), before_.board(s)) << s;
        EXPECT_EQ(hash, before_.hash);
        EXPECT_EQ(hlen, 1);
        EXPECT_EQ(oppmoves, 0);
        EXPECT_EQ(pondering, 0);
        EXPECT_EQ(testsupport::derivation_faults(), "");
    }
    static lines log_lines() {
        close_unit(game_log);
        return text_lines(testsupport::file_text("log"));
    }

    // Being a member, the directory exists before SetUp opens the log and lasts until after
    // TearDown has reset the units.
    testsupport::temp_dir dir_;
    posblk_t before_;
};

TEST_F(Pondering, NothingToDoWithoutTournamentModeOrPrediction) {
    timedmode = 0;
    EXPECT_EQ(ponder_with({}), lines{});
    EXPECT_EQ(retflag, ponder_nothing);
    timedmode = 1;
    predpk = 0;
    EXPECT_EQ(ponder_with({}), lines{});
    EXPECT_EQ(retflag, ponder_nothing);
    predpk = 5;
    ponhit = 1;  // a result already waits for the opponent's move
    EXPECT_EQ(ponder_with({}), lines{});
    EXPECT_EQ(retflag, ponder_nothing);
    EXPECT_EQ(testhooks::polls(), 0);
}

TEST_F(Pondering, ThePredictedMoveTypedDuringThePonderingSearch) {
    const lines shown = ponder_with({"e5"});
    EXPECT_EQ(retflag, ponder_predicted);
    EXPECT_TRUE(has_line(shown, " pondering  1. ...  e5"));
    EXPECT_TRUE(has_prefix(shown, " ok.  (done in "));
    EXPECT_EQ(ponhit, 1);
    EXPECT_EQ(ponmatch, 1);
    EXPECT_EQ(stamps(2), 5000);
    // The opponent's move is the predicted one, in curmove and as text.
    EXPECT_EQ(mfrom, square("e7", 1));
    EXPECT_EQ(mto, square("e5", 1));
    EXPECT_EQ(testsupport::words_text(cmdline).substr(0, 2), "e5");
    EXPECT_EQ(rootpos(7), square("e7", 1));
    EXPECT_EQ(rootpos(8), square("e5", 1));
    expect_board_back();
    // The search made meanwhile gives the program's reply.
    keeppv();
    EXPECT_EQ(retflag, pv_kept);
    EXPECT_NE(pv_length(1), 0);
    const lines log = log_lines();
    EXPECT_TRUE(has_line(log, " pondering  1. ...  e5"));
    EXPECT_TRUE(has_prefix(log, " ok.  (done in "));
}

// A poll well past the short search that orders the root list, whose time target is its own.
constexpr word past_root_list = 10;

// At a hit the move's time still counts from the start of the pondering, against the target set
// then, whether the program keeps its own clock (30 s a move) or the host's limits give it; the
// program's clock and the search start move to the hit.
TEST_F(Pondering, ThePonderedTimeCountsAtAPonderHit) {
    struct {
        word target_override;
        word target;
        const char* shown;
    } cases[] = {{-1, 3000, " ok.  (done in  0:27)"}, {4000, 4000, " ok.  (done in  0:37)"}};
    for (const auto& c : cases) {
        SetUp();
        testhooks::set_time_override(c.target_override, -1);
        testhooks::set_line_delay(300);  // the predicted move is typed 3 s after the pondering began
        const lines shown = ponder_with({"e5"}, past_root_list);
        EXPECT_EQ(retflag, ponder_predicted);
        EXPECT_EQ(mvstart, 5000);
        EXPECT_EQ(srchstart, 5300);
        EXPECT_EQ(stamps(2), 5300);
        EXPECT_EQ(tlimit, c.target);
        EXPECT_TRUE(has_line(shown, c.shown)) << c.target;
    }
}

// The opponent took longer than the program's target: once the hit makes the search the program's
// own, the time rules end it at their first check instead of granting the move a target anew.
TEST_F(Pondering, AHitAfterTheTargetHasPassedEndsTheSearchAtTheFirstTimeCheck) {
    sdepth = 0;
    testhooks::set_line_delay(4000);  // 40 s of pondering against a target of 30 s
    testhooks::set_poll_delay(10);
    const lines shown = ponder_with({"e5"}, past_root_list);
    EXPECT_EQ(retflag, ponder_predicted);
    EXPECT_TRUE(has_line(shown, " ok.  (done in  0:00)"));
    EXPECT_EQ(tlimit, 3000);
    EXPECT_LT(clocknow - srchstart, tlimit) << "the search went on for a new target after the hit";
    keeppv();
    EXPECT_EQ(retflag, pv_kept);
    EXPECT_NE(pv_length(1), 0);
}

TEST_F(Pondering, TheMoveTypedInLongFormIsThePredictedMoveToo) {
    ponder_with({"e7e5"});
    EXPECT_EQ(retflag, ponder_predicted);
}

TEST_F(Pondering, AnotherMoveAbandonsThePondering) {
    const lines shown = ponder_with({"d5"});
    EXPECT_EQ(retflag, ponder_abandoned);
    EXPECT_TRUE(has_line(shown, " ok.  (not predicted)"));
    EXPECT_EQ(ponhit, 0);
    EXPECT_EQ(ponmatch, 0);
    EXPECT_EQ(testsupport::words_text(cmdline), "d5");
    EXPECT_EQ(rootpos(7), 0);
    EXPECT_EQ(rootpos(9), 0);
    expect_board_back();
    keeppv();
    EXPECT_EQ(retflag, pv_cleared);
    EXPECT_TRUE(has_line(log_lines(), " ok.  (not predicted)"));
}

// The typed replies are read against a list of the opponent's moves as long as the operator's. An
// opponent with more moves (white has 204 here) has the first of them listed.
TEST_F(Pondering, AnOpponentWithMoreMovesThanTheListHoldsHasItsPredictedReplyRead) {
    set_up("K2Q1brk/Q4ppp/2Q4R/4Q3/1Q4Q1/1B1Q4/R4Q2/n1Q2NNB w - -", 2, {"b3", "a1"},
           pack_move(piece::king, 0, square("b8", 2), square("a8", 2), movetype::normal));
    const lines shown = ponder_with({"a8b8"});
    EXPECT_EQ(ponlist.count, listmax);
    EXPECT_EQ(retflag, ponder_predicted);
    EXPECT_TRUE(has_prefix(shown, " ok.  (done in "));
    expect_board_back();
}

TEST_F(Pondering, AnIllegalMoveIsRefusedAndThePonderingGoesOn) {
    const lines shown = ponder_with({"e4e5", "Zf6", "d5"});
    EXPECT_TRUE(has_line(shown, " illegal move\a"));
    EXPECT_TRUE(has_line(shown, " unrecognizable move\a"));
    EXPECT_EQ(retflag, ponder_abandoned);
    EXPECT_EQ(testsupport::words_text(cmdline), "d5");
}

TEST_F(Pondering, ACommandNotAllowedDuringASearchEndsThePondering) {
    const lines shown = ponder_with({"sb"});
    EXPECT_EQ(retflag, ponder_abandoned);
    EXPECT_EQ(testsupport::words_text(cmdline), "sb");
    expect_board_back();
    EXPECT_FALSE(has_line(shown, " command not legal now."));
}

// The host withdraws the pondering search (its poll answers stop): the board is restored, no line
// waits to be handled, and no result stands.
TEST_F(Pondering, AnEndWithoutATypedLineLeavesNothingToActOn) {
    testhooks::set_poll_answer(2, past_root_list);
    testsupport::capture_stdout out;
    ponder();
    EXPECT_EQ(retflag, ponder_nothing);
    EXPECT_EQ(ponhit, 0);
    EXPECT_EQ(ponmatch, 0);
    EXPECT_EQ(rootpos(7), 0);
    expect_board_back();
    keeppv();
    EXPECT_EQ(retflag, pv_cleared);
}

TEST_F(Pondering, StatusLevelOneLogsThePonderingLineOnly) {
    statlvl = 1;
    const lines shown = ponder_with({"d5"});
    EXPECT_FALSE(has_line(shown, " pondering  1. ...  e5"));
    EXPECT_TRUE(has_line(log_lines(), " pondering  1. ...  e5"));
}

TEST_F(Pondering, ABlankLineShowsTheStatisticsAndThePonderingGoesOn) {
    const lines shown = ponder_with({"", "d5"});
    EXPECT_TRUE(has_prefix(shown, " depth:"));
    // After 1. e4 e5 the program has 29 moves at the root.
    bool remaining = false;
    for (const auto& s : shown)
        remaining = remaining || (s.rfind(" remaining -  1 :(", 0) == 0 && s.find(" of 29)") != std::string::npos);
    EXPECT_TRUE(remaining);
    EXPECT_EQ(retflag, ponder_abandoned);
}

// The program (white) thinks about its first move; lines are typed during its search.
class OwnSearch : public testing::Test {
protected:
    void SetUp() override {
        testhooks::reset();
        lab::place_fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 1);
        close_unit(game_log);
        open_unit(game_log, "log");
        open_unit(history_file, "history", fstatus::unknown, faccess::direct, fform::formatted, 80);
        for (word r = 1; r <= 4; ++r) fwrite_rec(history_file, r, "('...',77x)");
        evalreset();
        splitreset();
        ASSERT_TRUE(htgeom(htdefault, pdefault, kdefault));
        htclear();
        bookmargin = -1;
        sdepth = 5;  // deep enough for the search to poll
        statlvl = 1;
        ply = 0;
        hlen = 1;
        replist(1) = hash;
    }
    void TearDown() override { reset_units(); }

    static lines search_with(const std::vector<std::string>& typed) {
        for (const auto& t : typed) testhooks::queue_line(t);
        testhooks::set_poll_answer(1);
        testsupport::capture_stdout out;
        // White is on move and is the program's side, so the search starts at ply 1 with side and
        // sign both 1.
        ply = side = sign = 1;
        driver();
        return text_lines(out.text());
    }

    testsupport::temp_dir dir_;
};

TEST_F(OwnSearch, ACommandRefusedDuringTheSearch) {
    const lines shown = search_with({"sb"});
    EXPECT_TRUE(has_line(shown, " command not legal now."));
    EXPECT_EQ(testhooks::lines_waiting(), 0u);
    EXPECT_EQ(stopflg, 0);
    EXPECT_NE(pv_length(1), 0);
}

TEST_F(OwnSearch, AMoveTypedIsNoCommand) { EXPECT_TRUE(has_line(search_with({"e4"}), " command not legal now.")); }

TEST_F(OwnSearch, ACommandAllowedDuringTheSearchRuns) {
    const lines shown = search_with({"h"});
    EXPECT_FALSE(has_line(shown, " command not legal now."));
    // The program is about to make its first move: one record, not played yet.
    EXPECT_TRUE(has_line(shown, "     white+             black"));
    EXPECT_TRUE(has_line(shown, "   1 ...  0:00          ....  0:00"));
}

TEST_F(OwnSearch, AQuestionMarkStopsTheSearch) {
    search_with({"?"});
    EXPECT_EQ(stopflg, 1);
    EXPECT_NE(pv_length(1), 0);
}

TEST_F(OwnSearch, AFullStopShowsThePaths) {
    const lines shown = search_with({"."});
    size_t at = 0;
    while (at < shown.size() && shown[at].rfind(" depth:", 0) != 0) ++at;
    // If no depth line is found, at equals the size and this fails, so the test ends before it
    // indexes past the end. It also makes sure that the two lines after the depth line exist.
    ASSERT_LT(at + 3, shown.size());
    EXPECT_EQ(shown[at - 1], "");
    EXPECT_EQ(shown[at + 1].rfind(" best:", 0), 0u);
    // One processor: one path row from ply 1, then the list counts of the path.
    EXPECT_EQ(shown[at + 2].rfind("  1 ", 0), 0u);
    // The start position has 20 legal moves. The number still remaining depends on when the line
    // was read, so only the start of the row and its total are compared.
    bool remaining = false;
    for (const auto& s : shown)
        remaining = remaining || (s.rfind(" remaining -  1 :(", 0) == 0 && s.find(" of 20)") != std::string::npos);
    EXPECT_TRUE(remaining);
}

}  // namespace
}  // namespace dv
