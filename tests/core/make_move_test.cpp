/*
 * Plays single moves on prepared positions, takes some of them back, and compares the shared
 * position state with values worked out by hand or saved beforehand. set_up_and_play places the
 * position afresh on each call, so a value saved from an earlier placing of the same position
 * remains a valid starting point. Many cases run with the program as white and as black, since
 * squares, piece signs and side numbers all depend on its colour; the FEN's white is then side 1
 * or side 2.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/board/make_move.h"
#include "core/game/move_text.h"
#include "lab/fen.h"
#include "lab/play.h"
#include "tests/support/position_check.h"

namespace dv {
namespace {

using lab::find_move;
using lab::place_fen;
using lab::play;
using lab::square;
using lab::take_back;
using testsupport::derivation_faults;
using testsupport::posblk_diff;

// Places the position and plays from `from` to `to` (type for castling and promotions).
void set_up_and_play(const char* fen, word colour, const char* from, const char* to, word type = 0) {
    place_fen(fen, colour);
    plylim = maxply;
    const word f = *from ? square(from, colour) : 0, t = *to ? square(to, colour) : 0;
    // Castling is packed as its type alone, 1 << 14 = 16384 or 2 << 14 = 32768, with both squares
    // 0; other moves are looked up by their squares and type.
    const word m = type == 1 || type == 2 ? type << 14 : find_move(f, t, type);
    // A failed assertion leaves this helper before play is reached, so a zero move is not played.
    ASSERT_NE(m, 0) << fen << " " << from << to;
    play(m);
}

std::uint64_t key(const char* sq, word colour, word code) { return keytab(square(sq, colour), code); }

TEST(Makemv, KeyChanges) {
    for (word colour : {1, 2}) {
        const word w = colour == 1 ? 1 : -1;  // sign of white's pieces
        place_fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", colour);
        std::uint64_t hash0 = hash, pawn0 = pawnkey;
        set_up_and_play("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", colour, "g1", "f3");
        // The exact difference is two piece keys, so the change of side to move adds no term to
        // hash.
        EXPECT_EQ(hash ^ hash0, key("g1", colour, 2 * w) ^ key("f3", colour, 2 * w));
        EXPECT_EQ(pawnkey, pawn0);

        set_up_and_play("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", colour, "e2", "e4");
        EXPECT_EQ(hash ^ hash0, key("e2", colour, w) ^ key("e4", colour, w));
        EXPECT_EQ(pawnkey ^ pawn0, key("e2", colour, w) ^ key("e4", colour, w));

        place_fen("4k3/8/8/3pP3/8/8/8/4K3 w - d6", colour);
        hash0 = hash;
        pawn0 = pawnkey;
        set_up_and_play("4k3/8/8/3pP3/8/8/8/4K3 w - d6", colour, "e5", "d6", 3);
        // The captured pawn stands on d5, not on the target square d6, so three keys change. They
        // are all pawn keys, hence the same difference in hash and pawnkey.
        const std::uint64_t ep = key("e5", colour, w) ^ key("d6", colour, w) ^ key("d5", colour, -w);
        EXPECT_EQ(hash ^ hash0, ep);
        EXPECT_EQ(pawnkey ^ pawn0, ep);

        place_fen("4k3/8/8/8/8/8/8/R3K2R w KQ -", colour);
        hash0 = hash;
        set_up_and_play("4k3/8/8/8/8/8/8/R3K2R w KQ -", colour, "", "", 1);  // o-o on either board
        // King and rook each contribute two keys; the castling rights lost by the move add
        // nothing.
        EXPECT_EQ(hash ^ hash0, key("e1", colour, 6 * w) ^ key("g1", colour, 6 * w) ^ key("h1", colour, 4 * w) ^
                                    key("f1", colour, 4 * w));
        EXPECT_EQ(pawnkey, 0u);
        EXPECT_EQ(board(square("g1", colour)), 6 * w);
        EXPECT_EQ(board(square("f1", colour)), 4 * w);
        EXPECT_EQ(kfile(colour == 1 ? 1 : 2), square("g1", colour) % 10);
        EXPECT_EQ(derivation_faults(), "");
    }
}

// The castling rights the mover keeps (castrt(ply + 2) of the root ply) after one move.
TEST(Makemv, CastlingRights) {
    struct rights_case {
        const char* name;
        const char* fen;
        const char* from;
        const char* to;
        word mover_left;  // with the program white
    };
    // Value 1 is the right with the rook of column 2, value 2 the one with column 9, and 3 is
    // both. Landing on an own corner drops its right whatever the piece: the knight on a1 leaves
    // 1, while on b1 it leaves 3.
    const rights_case cases[] = {
        {"king move", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "e1", "f2", 0},
        {"rook leaves column 2", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "h1", "h5", 2},
        {"rook leaves column 9", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "a1", "a5", 1},
        {"knight lands on the empty corner", "r3k2r/8/8/8/8/2N5/8/4K2R w KQkq -", "c3", "b1", 3},
        {"knight lands on column 9's corner", "r3k2r/8/8/8/8/1N6/8/4K2R w KQkq -", "b3", "a1", 1},
        {"rook takes the opponent's rook on its corner", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "h1", "h8", 2},
        {"other piece", "r3k2r/8/8/8/8/8/3B4/R3K2R w KQkq -", "d2", "e3", 3},
    };
    for (const auto& c : cases)
        for (word colour : {1, 2}) {
            set_up_and_play(c.fen, colour, c.from, c.to);
            // Column 2 is the king's rook's on white's board and the queen's rook's on black's.
            word left = c.mover_left;
            if (colour == 2 && (left == 1 || left == 2)) left = 3 - left;
            // Playing has raised ply by one, so the mover's next copy, root ply + 2, is now at ply
            // + 1 and the opponent's at ply.
            EXPECT_EQ(castrt(ply + 1), left) << c.name << " colour " << colour;
            EXPECT_EQ(castrt(ply), 3) << c.name << ": the opponent's rights stay";
            take_back();
            EXPECT_EQ(castrt(ply + 2), 3) << c.name << ": unmaking refills the copy";
        }
}

TEST(Makemv, PromotionMaterial) {
    for (word colour : {1, 2}) {
        place_fen("1r5k/P7/8/8/8/8/8/K7 w - -", colour);
        const word s = colour == 1 ? 1 : 2, mine = colour == 1 ? pcmat1 : pcmat2;
        const word score = mscore, theirs = colour == 1 ? pcmat2 : pcmat1, w = colour == 1 ? 1 : -1;
        set_up_and_play("1r5k/P7/8/8/8/8/8/K7 w - -", colour, "a7", "a8", 7);
        EXPECT_EQ(s == 1 ? pcmat1 : pcmat2, mine + 9);
        // mscore is kept from the program's side, hence the factor w. The capture on b8 below adds
        // the rook's 5000 to the same 8000, giving 13000, and takes 5 units from the opponent's
        // piece material.
        EXPECT_EQ(mscore, score + w * 8000);
        EXPECT_EQ(derivation_faults(), "");
        set_up_and_play("1r5k/P7/8/8/8/8/8/K7 w - -", colour, "a7", "b8", 7);
        EXPECT_EQ(s == 1 ? pcmat1 : pcmat2, mine + 9);
        EXPECT_EQ(s == 1 ? pcmat2 : pcmat1, theirs - 5);
        EXPECT_EQ(mscore, score + w * 13000);
        EXPECT_EQ(derivation_faults(), "");
    }
}

// The piece range stays raised and the pawn range lowered over a promoted entry, and both still
// select every entry by its code; the range the piece loops walk comes back down.
TEST(Makemv, PromotionTakenBackLeavesTheRangesWidened) {
    place_fen("7k/P7/8/8/8/8/1P6/K7 w - -", 1);
    const posblk_t before = engcom.posblk;
    set_up_and_play("7k/P7/8/8/8/8/1P6/K7 w - -", 1, "a7", "a8", 4);
    // Read while the new knight stands on a8, because the entry is needed after the move has been
    // taken back.
    const word entry = pindex(square("a8", 1));
    EXPECT_EQ(lastpc(1), entry);
    EXPECT_EQ(lastpiece(1), entry);
    EXPECT_EQ(pltype(entry), 2);
    take_back();
    EXPECT_EQ(lastpc(1), entry);
    // Only lastpiece returns to its old value; lastpc stays at the promoted entry, so a loop up to
    // lastpc must check pltype, which is 1 again for the pawn.
    EXPECT_EQ(lastpiece(1), before.lastpiece(1));
    EXPECT_LT(lastpiece(1), entry);
    EXPECT_EQ(pawnfst(1), std::min(before.pawnfst(1), entry));
    EXPECT_EQ(pltype(entry), 1);
    EXPECT_EQ(derivation_faults(), "");
}

TEST(Makemv, PawnCaptureRescansTheColumnsLeft) {
    // Three pawns on the d-file; the rearmost takes on c and e in turn.
    for (word colour : {1, 2}) {
        // Either capture removes black's only pawn from its column and leaves d4 as white's
        // rearmost pawn on the d-file, so the pawn data of two columns change at once.
        for (const char* to : {"c3", "e3"}) {
            set_up_and_play("4k3/8/8/3P4/3P1p2/2p1p3/3P4/4K3 w - -", colour, "d2", to);
            EXPECT_EQ(derivation_faults(), "") << to << " colour " << colour;
            take_back();
            EXPECT_EQ(derivation_faults(), "");
        }
    }
}

TEST(Makemv, NullMoveChangesOnlyThePlyLimit) {
    place_fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 1);
    nulldepth = 2;
    plylim = 5;
    const posblk_t before = engcom.posblk;
    mfrom = extrct(16383);
    EXPECT_EQ(mtype, 8);
    // makemv is called directly here instead of through play, so the test fills the rights copy
    // for ply + 2 itself.
    castrt(ply + 2) = castrt(ply);
    makemv();
    posblk_t expected = before;
    // The null move shortens the search limit by nulldepth: 5 - 2 = 3. unmakemv has to bring back
    // the 5.
    expected.plylim = 3;
    EXPECT_EQ(posblk_diff(expected, engcom.posblk), "");
    EXPECT_EQ(keysave(ply), hash);
    EXPECT_EQ(matsave(ply), mscore);
    unmakemv();
    EXPECT_EQ(posblk_diff(before, engcom.posblk), "");
}

}  // namespace
}  // namespace dv
