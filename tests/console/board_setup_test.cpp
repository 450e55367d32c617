/*
 * Exercises sbcmnd, which reads a board line, sets the position up and resets the game state
 * around it. The fixture first puts a game in progress into the shared areas, with values that a
 * set-up must clear or swap, and opens the log and history units. A test then feeds lines through
 * the sb helper, or through cmdline for a replay, and compares the console text, the areas and the
 * records written. The helpers that place, generate or write a position change those same areas,
 * so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/commands/board_setup.h"
#include "console/game/board_line.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/pv_row.h"
#include "core/board/move_gen.h"
#include "io/format.h"
#include "io/unit_numbers.h"
#include "io/units.h"
#include "io/word.h"
#include "lab/fen.h"
#include "lab/play.h"
#include "tests/console_support/console_command.h"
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

const lines prompt = {" enter board position, UPPER=white, lower=black.", " position must start from square (a8)", ""};

// A game in progress with the program black; "sb" sets up a position from a board line in the
// scratch directory's history file (unit 1) and game log (unit 3).
class BoardSetup : public testing::Test {
protected:
    void SetUp() override {
        testhooks::reset();
        place("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 2);
        // Each record is 3 + 77 = 80 characters, the full record length. A test that still finds
        // "..." in record 1 knows that nothing was written there.
        for (word r = 1; r <= 4; ++r) fwrite_rec(history_file, r, "('...',77x)");
        gameover = 1;
        inbook = 1;
        lastmv = forcemv = predpk = 77;
        pv(pvrow::length_word, 1) = 3;
        mymoves = 4, oppmoves = 5, myclock = 40, oppclock = 50;
    }
    // Closes the units while dir_ still exists, because members are destroyed after TearDown.
    void TearDown() override { reset_units(); }

    // The position on fresh areas, which close every unit: the two files are opened again.
    static void place(const char* fen, word colour) {
        lab::place_fen(fen, colour);
        close_unit(game_log);
        open_unit(game_log, "log");
        open_unit(history_file, "history", fstatus::unknown, faccess::direct, fform::formatted, 80);
    }

    // Runs "sb" on the queued lines; the console text.
    static lines sb(const std::vector<std::string>& queued) {
        // The queue must end in an accepted line or a blank one, since a refused line makes sbcmnd
        // ask again.
        for (const auto& l : queued) testhooks::queue_line(l);
        testsupport::capture_stdout out;
        // With 1 sbcmnd prompts and reads from the console; the replay tests pass 0 and have it
        // read cmdline.
        word prompted = 1;
        sbcmnd(prompted);
        return text_lines(out.text());
    }
    static std::string record1() {
        word w[80];
        fread_rec(history_file, 1, "(80a1)", {words_in{w, 80}});
        std::string s = wordstext(w, 80);
        // For an all-blank record find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // result is empty.
        return s.substr(0, s.find_last_not_of(' ') + 1);
    }
    static std::string line_now() {
        genfen(movetext);
        return testsupport::words_text(movetext);
    }

    testsupport::temp_dir dir_;
};

TEST_F(BoardSetup, StartPositionWithTheProgramWhite) {
    EXPECT_EQ(sb({"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq"}), prompt);
    EXPECT_EQ(mycolor, 1);
    EXPECT_EQ(castrt(1), 3);
    EXPECT_EQ(castrt(2), 3);
    EXPECT_EQ(ply, 0);
    EXPECT_EQ(hlen, 1);
    EXPECT_EQ(replist(1), static_cast<std::uint64_t>(hash));
    EXPECT_EQ(replist(2), 0u);
    EXPECT_EQ(gameover, 0);
    EXPECT_EQ(inbook, 0);
    EXPECT_EQ(lastmv, 0);
    EXPECT_EQ(forcemv, 0);
    EXPECT_EQ(predpk, 0);
    EXPECT_EQ(pv(pvrow::length_word, 1), 0);
    // The colour changed: counters and clocks went with it.
    EXPECT_EQ(mymoves, 5);
    EXPECT_EQ(oppmoves, 4);
    EXPECT_EQ(myclock, 50);
    EXPECT_EQ(oppclock, 40);
    // The history gets the rewritten line, the log the line as typed. In the rewritten form a rank
    // stops after its last piece, so an empty rank is a bare slash.
    EXPECT_EQ(record1(), "rnbqkbnr/pppppppp/////PPPPPPPP/RNBQKBNR/ w KQ kq");
    EXPECT_EQ(testsupport::derivation_faults(), "");
    close_unit(game_log);
    EXPECT_EQ(text_lines(testsupport::file_text("log")).at(0), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq");
    // Copied before place_fen overwrites the shared areas. The same position placed from a FEN is
    // the reference for the board and the hash.
    const posblk_t set_up = engcom.posblk;
    lab::place_fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 1);
    for (word s = 1; s <= 120; ++s) EXPECT_EQ(set_up.board(s), board(s)) << s;
    EXPECT_EQ(set_up.hash, hash);
}

// Generates the program's moves at the root and tells whether the en-passant capture is among them.
bool root_en_passant() {
    ply = side = sign = 1;
    // The three bits from bit 14 up must hold 3: 3 << 14 is 49152, and shifting back and masking
    // with 7 gives 3 whatever the lower 14 bits are.
    for (word m : lab::generate())
        if (((m >> 14) & 7) == 3) return true;
    return false;
}

TEST_F(BoardSetup, AfterE4TheProgramPlaysBlackWithTheEnPassantField) {
    EXPECT_EQ(sb({"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e4"}), prompt);
    EXPECT_EQ(mycolor, 2);
    EXPECT_EQ(castrt(1), 3);
    EXPECT_EQ(castrt(2), 3);
    // The opponent's double step is kept as its from and to squares, seen from the black side. The
    // field names the square the pawn reached, e4, where standard FEN gives the skipped square e3.
    EXPECT_EQ(rootpos(7), square("e2", 2));
    EXPECT_EQ(rootpos(8), square("e4", 2));
    EXPECT_EQ(rootpos(9), 0);
    EXPECT_EQ(line_now(), "rnbqkbnr/pppppppp///4P//PPPP1PPP/RNBQKBNR/ b kq KQ");
    EXPECT_EQ(record1(), line_now());
    EXPECT_FALSE(root_en_passant());  // no black pawn beside e4
}

TEST_F(BoardSetup, TheEnPassantCaptureNeedsTheField) {
    // Black's pawn on d4 stands beside e4, so dxe3 is possible once the field tells of the double
    // step.
    sb({"rnbqkbnr/ppp1pppp/8/8/3pP3/8/PPPP1PPP/RNBQKBNR b KQkq e4"});
    EXPECT_TRUE(root_en_passant());
    // The opponent's last double step is forgotten without the field.
    sb({"rnbqkbnr/ppp1pppp/8/8/3pP3/8/PPPP1PPP/RNBQKBNR b KQkq"});
    // Equal from and to squares describe no double step, so the capture is not generated although
    // the pawns stand the same.
    EXPECT_EQ(rootpos(7), rootpos(8));
    EXPECT_FALSE(root_en_passant());
}

TEST_F(BoardSetup, MiddlegameWithTheProgramToMoveAsBlack) {
    sb({"r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R b Q"});
    EXPECT_EQ(mycolor, 2);
    // Index 1 is the program and 2 the opponent: black has no right left, hence 0, and white's
    // single Q gives 1, where both rights give 3.
    EXPECT_EQ(castrt(1), 0);
    EXPECT_EQ(castrt(2), 1);  // white's queen-side rook stands in column 2 of the turned board
    EXPECT_EQ(board(square("d8", 2)), 5);
    EXPECT_EQ(board(square("d1", 2)), -5);
    EXPECT_EQ(line_now(), "r1bq1rk/pp2bppp/2n1pn/3p/2PP/2N1PN/PP3PPP/R2QKB1R/ b  Q");
    EXPECT_EQ(testsupport::derivation_faults(), "");
}

TEST_F(BoardSetup, WrittenLinesReadBackToTheSamePosition) {
    const char* fens[] = {"r3k2r/pp1n1ppp/8/2pP4/8/8/PPP2PPP/R3K2R w Qk -",
                          "r3k2r/pp1n1ppp/8/2pP4/8/8/PPP2PPP/R3K2R b Kq -", "4k3/8/8/8/8/8/8/4K3 w - -"};
    for (const char* fen : fens) {
        // sbcmnd gives the program the colour named as the side to move. For the check on mycolor
        // to hold, the written line must name the program's colour even where the FEN has the
        // other side to move.
        for (word colour : {1, 2}) {
            place(fen, colour);
            const std::uint64_t key = hash;
            const word rights1 = castrt(1), rights2 = castrt(2);
            const std::string written = line_now();
            sb({written});
            EXPECT_EQ(mycolor, colour) << fen;
            EXPECT_EQ(hash, key) << fen;
            EXPECT_EQ(castrt(1), rights1) << fen << " " << colour;
            EXPECT_EQ(castrt(2), rights2) << fen << " " << colour;
            EXPECT_EQ(line_now(), written);
        }
    }
}

TEST_F(BoardSetup, RefusalsAskAgainUntilALineIsAccepted) {
    struct refusal {
        const char* line;
        lines message;
    };
    // The bad-character message repeats the line from the character that could not be taken. In
    // 44P the two fours fill 4 + 4 = 8 columns, so P is the first that does not fit. A pawn on the
    // first or last rank is refused at the pawn itself.
    const refusal cases[] = {
        {"rnbq1bnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq", {" each side must have 1 king (Kk)."}},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBKKBNR w", {" each side must have 1 king (Kk)."}},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", {" you must indicate side to move with b or w", ""}},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR kq", {" you must indicate side to move with b or w", ""}},
        {"rnbqkbnrr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w",
         {" input error.  data from bad character follows:", " r/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w"}},
        {"rnbqkbnr/ppppxppp/8/8/8/8/PPPPPPPP/RNBQKBNR w",
         {" input error.  data from bad character follows:", " xppp/8/8/8/8/PPPPPPPP/RNBQKBNR w"}},
        {"rnbqkbnr/pppppppp/8/8/44P/8/PPPPPPPP/RNBQKBNR w",
         {" input error.  data from bad character follows:", " P/8/PPPPPPPP/RNBQKBNR w"}},
        {"rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w",
         {" input error.  data from bad character follows:", " 9/8/8/8/PPPPPPPP/RNBQKBNR w"}},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e9", {" en passant square must be [a-h][4-5]", ""}},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQxkq",
         {" input error.  data from bad character follows:", " xkq"}},
        {"P3k3/8/8/8/8/8/8/4K3 w", {" input error.  data from bad character follows:", " P3k3/8/8/8/8/8/8/4K3 w"}},
        {"4k3/8/8/8/8/8/8/4K2p w", {" input error.  data from bad character follows:", " p w"}},
    };
    for (const auto& c : cases) {
        lines expected = prompt;
        expected.insert(expected.end(), c.message.begin(), c.message.end());
        expected.insert(expected.end(), prompt.begin(), prompt.end());
        EXPECT_EQ(sb({c.line, "4k3/8/8/8/8/8/8/4K3 w"}), expected) << c.line;
        EXPECT_EQ(line_now(), "4k///////4K/ w") << c.line;
        EXPECT_EQ(retflag, board_set);
    }
}

TEST_F(BoardSetup, ABlankLineEndsTheCommandWithThePositionBack) {
    // The program white: nothing to switch before reading.
    sb({"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq"});
    const posblk_t before = engcom.posblk;
    const replist_t keys = engcom.replist;
    const lines shown = sb({"rnbq1bnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w", ""});
    // Three prompt lines, one message about the kings and the prompt again: 3 + 1 + 3 = 7.
    EXPECT_EQ(shown.size(), 7u);
    EXPECT_EQ(retflag, board_refused);
    posblk_t after = engcom.posblk;
    // retflag lies inside the compared block and is expected to change, so it is set equal before
    // the comparison.
    after.retflag = before.retflag;
    EXPECT_EQ(testsupport::posblk_diff(before, after), "");
    EXPECT_EQ(engcom.replist.replist(1), keys.replist(1));
    EXPECT_EQ(castrt(1), 3);
}

TEST_F(BoardSetup, TheReplayGivesUpOnARefusedLine) {
    sb({"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq"});
    const posblk_t before = engcom.posblk;
    testsupport::set_cmdline("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR");
    testsupport::capture_stdout out;
    // With 0 no prompt appears, and a refused line ends the command instead of asking for another.
    word replay = 0;
    sbcmnd(replay);
    EXPECT_EQ(text_lines(out.text()), (lines{" you must indicate side to move with b or w", ""}));
    EXPECT_EQ(retflag, board_refused);
    posblk_t after = engcom.posblk;
    after.retflag = before.retflag;
    EXPECT_EQ(testsupport::posblk_diff(before, after), "");
}

TEST_F(BoardSetup, TheReplayReadsTheLineInCmdlineWithoutRecordingIt) {
    testsupport::set_cmdline("4k3/8/8/8/8/8/8/4K3 b");
    testsupport::capture_stdout out;
    word replay = 0;
    sbcmnd(replay);
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(retflag, board_set);
    EXPECT_EQ(mycolor, 2);
    EXPECT_EQ(record1(), "...");
}

}  // namespace
}  // namespace dv
