/*
 * Checks how a packed move is split into the current-move fields, how those fields are written as
 * text, and how a typed line is squeezed and read as a move. The steps share global state: extrct
 * or set_move fills the current move, outmove writes it to movetext, and compact works on cmdline
 * and may set retflag. A position has to be placed before set_move, which takes the piece and the
 * capture from the board.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/game/move_input.h"
#include "core/game/move_text.h"
#include "io/unit_numbers.h"
#include "io/word.h"
#include "lab/fen.h"

namespace dv {
namespace {

using lab::place_fen;
using lab::square;

std::string text(const arr<word, 1, 80>& words, long n) {
    std::string s = wordstext(words.at(1), static_cast<std::size_t>(n));
    // For a line of blanks the search returns npos, and npos + 1 wraps to 0, so the result is an
    // empty string.
    return s.substr(0, s.find_last_not_of(' ') + 1);
}

// The move from-to of the piece on from, as the generators would pack it.
void set_move(const char* from, const char* to, word type, word colour) {
    mfrom = square(from, colour);
    mto = square(to, colour);
    mpiece = std::abs(board(mfrom));
    // In an en-passant capture the target square is empty, so the captured pawn cannot be read
    // from the board.
    mcapt = type == 3 ? 1 : std::abs(board(mto));
    mtype = type;
    // Promotion types 4 to 7 become piece codes 2 to 5, so type 7 gives 5, a queen; lower types
    // promote to nothing.
    mpromo = type >= 4 ? type - 2 : 0;
}

std::string written(word mark, word shorten) {
    outmove(mark, shorten);
    return text(movetext, 80);
}

TEST(Extrct, UnpacksEveryField) {
    // Queen-promotion capture of a knight: pawn 1 << 20, knight 2 << 17, type 7 << 14, 92 -> 83.
    const word w = (1 << 20) + (2 << 17) + (7 << 14) + (92 << 7) + 83;
    EXPECT_EQ(extrct(w), 83);
    EXPECT_EQ(mpiece, 1);
    EXPECT_EQ(mcapt, 2);
    EXPECT_EQ(mtype, 7);
    EXPECT_EQ(mpromo, 5);
    EXPECT_EQ(mto, 92);
    EXPECT_EQ(extrc2((6 << 20) + (44 << 7) + 35), 35);
    // The previous word left 5 here, so this also shows that a move without promotion clears the
    // field.
    EXPECT_EQ(mpromo, 0);
    EXPECT_EQ(mpiece, 6);
    EXPECT_EQ(extrct(32768), 0);  // o-o-o: the type alone
    EXPECT_EQ(mtype, 2);
    EXPECT_EQ(mto, 0);
}

TEST(Extrct, NullMove) {
    // Both words have a destination beyond the last square 99: 16383 holds 127 and the second one
    // 100. The second also carries a piece and an origin, which must not survive. The resulting
    // type 8 lies outside the three-bit type field, whose largest value is 7.
    for (word w : {word{16383}, word{(3 << 20) + (100 << 7) + 5}}) {
        EXPECT_EQ(extrct(w), 0);
        EXPECT_EQ(mtype, 8);
        EXPECT_EQ(mcapt + mpiece + mpromo + mto, 0);
    }
}

struct text_case {
    const char* fen;
    const char* from;
    const char* to;
    word type, mark;
    const char* longform;
    // The short form is kept only if it reads back as the same move; otherwise it gains a column
    // or row, and the long form is the last resort.
    const char* tested;  // shorten 1
    const char* plain;   // shorten 2
};

const char* const start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";

// With two knights able to reach d2, b1 and f3 are told apart by column, Nbd2, but b1 and b3 share
// a column and need the row, N1d2. The plain form drops this and gives Nd2 for both. Letter case
// separates the pawn's bxc3 from the bishop's Bxc3.
const text_case text_cases[] = {
    {start, "e2", "e4", 0, 0, "Pe2-e4", "e4", "e4"},
    {start, "g1", "f3", 0, 0, "Ng1-f3", "Nf3", "Nf3"},
    // A check mark that the move does not deserve stops every read-back.
    {start, "e2", "e4", 0, 1, "Pe2-e4+", "Pe2-e4+", "e4+"},
    {"4k3/8/8/3pP3/8/8/8/4K3 w - d6", "e5", "d6", 3, 0, "Pe5xd6", "exd6", "exd6"},
    {"8/4P3/8/8/8/8/k7/4K3 w - -", "e7", "e8", 7, 0, "Pe7-e8=Q", "e8=Q", "e8=Q"},
    {"4n3/3P4/8/8/8/8/k7/4K3 w - -", "d7", "e8", 4, 0, "Pd7xe8=N", "dxe8=N", "dxe8=N"},
    {"8/8/5k2/8/4p3/2N5/8/4K3 w - -", "c3", "e4", 0, 1, "Nc3xe4+", "Nxe4+", "Nxe4+"},
    {"4k3/8/8/8/8/5N2/8/1N2K3 w - -", "b1", "d2", 0, 0, "Nb1-d2", "Nbd2", "Nd2"},
    {"4k3/8/8/8/8/1N6/8/1N2K3 w - -", "b1", "d2", 0, 0, "Nb1-d2", "N1d2", "Nd2"},
    {"7k/8/8/8/8/4R3/8/4RK2 w - -", "e1", "e2", 0, 0, "Re1-e2", "R1e2", "Re2"},
    {"4k3/8/8/3p4/1N3N2/8/8/4K3 w - -", "b4", "d5", 0, 0, "Nb4xd5", "Nbxd5", "Nxd5"},
    {"4k3/8/1N6/3p4/1N6/8/8/4K3 w - -", "b4", "d5", 0, 0, "Nb4xd5", "N4xd5", "Nxd5"},
    {"4k3/8/8/8/8/2n5/1P6/4BK2 w - -", "b2", "c3", 0, 0, "Pb2xc3", "bxc3", "bxc3"},
    {"4k3/8/8/8/8/2n5/1P6/4BK2 w - -", "e1", "c3", 0, 0, "Be1xc3", "Bxc3", "Bxc3"},
    {"r1bqkbnr/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq -", "h5", "f7", 0, 2, "Qh5xf7++", "Qxf7++",
     "Qxf7++"},
    // The opponent's moves, black to move.
    {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq -", "g8", "f6", 0, 0, "Ng8-f6", "Nf6", "Nf6"},
    {"4k3/8/8/8/3pP3/8/8/4K3 b - e3", "d4", "e3", 3, 0, "Pd4xe3", "dxe3", "dxe3"},
};

// The same move gets the same text whichever colour the program plays.
TEST(Outmove, LongAndShortForms) {
    for (word colour : {1, 2})
        for (const text_case& c : text_cases) {
            SCOPED_TRACE(std::string(c.longform) + (colour == 1 ? " program white" : " program black"));
            place_fen(c.fen, colour);
            set_move(c.from, c.to, c.type, colour);
            // Reading a short form back goes through the command line and the current move, so
            // both are recorded first and must be unchanged afterwards. The three calls below also
            // rely on this, since the move is set only once.
            const curmove_t before = curmove;
            textwords("cmdline kept", cmdline.at(1), console_line);
            EXPECT_EQ(written(c.mark, 0), c.longform);
            EXPECT_EQ(written(c.mark, 1), c.tested);
            EXPECT_EQ(written(c.mark, 2), c.plain);
            EXPECT_EQ(text(cmdline, console_line), "cmdline kept");
            EXPECT_EQ(curmove.ref().mfrom, before.mfrom);
            EXPECT_EQ(curmove.ref().mto, before.mto);
            EXPECT_EQ(curmove.ref().mtype, before.mtype);
            EXPECT_EQ(curmove.ref().mpiece, before.mpiece);
            EXPECT_EQ(curmove.ref().mcapt, before.mcapt);
            EXPECT_EQ(curmove.ref().mpromo, before.mpromo);
        }
}

TEST(Outmove, CastlingAndNullCarryNoMarks) {
    place_fen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", 1);
    for (word mark : {0, 1, 2})
        for (word shorten : {0, 1, 2}) {
            extrct(16384);
            EXPECT_EQ(written(mark, shorten), "o-o");
            extrct(32768);
            EXPECT_EQ(written(mark, shorten), "o-o-o");
            extrct(16383);
            EXPECT_EQ(written(mark, shorten), "null");
        }
}

TEST(Compact, SqueezesBlanksAndReadsOnlyWhenAsked) {
    place_fen(start, 1);
    textwords(" N  f 3   +", cmdline.at(1), console_line);
    cmdline(31) = charword('z');  // beyond the squeezed words
    // An arbitrary value that shows whether compact has touched retflag: with test 2 it stays,
    // with test 1 it becomes the result of the reading.
    retflag = 7;
    word test = 2;
    EXPECT_EQ(compact(test), input_move);
    EXPECT_EQ(text(cmdline, 30), "Nf3+");
    EXPECT_EQ(wordchar(cmdline(31)), 'z');
    // iwork holds the number of characters left after squeezing, four for Nf3+.
    EXPECT_EQ(iwork, 4);
    EXPECT_EQ(retflag, 7);  // nothing was read
    textwords("Nf3", cmdline.at(1), console_line);
    test = 1;
    EXPECT_EQ(compact(test), input_move);
    EXPECT_EQ(retflag, input_move);
    EXPECT_EQ(mfrom, square("g1", 1));
    // No knight reaches f4 from the start position, so the text is well formed but matches no
    // move.
    textwords("Nf4", cmdline.at(1), console_line);
    EXPECT_EQ(compact(test), input_no_move);
    EXPECT_EQ(retflag, input_no_move);
}

}  // namespace
}  // namespace dv
