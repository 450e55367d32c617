#include <gtest/gtest.h>

#include "core/areas/engcom.h"
#include "core/areas/evalcom.h"
#include "core/eval/pawn_race.h"
#include "core/eval/scoreprm.h"
#include "lab/fen.h"

namespace dv {
namespace {

// A term of the race as a combination of its parameters: the multiples of queening,
// won_king_pawn_ending, passer_opposition and king_near_passer.
struct Term {
    word race, ending, opposition, king_near;
};

struct Case {
    const char* name;
    const char* fen;  // white is the program in the case as written
    Term term;
};

const Case cases[] = {
    // e6 pawn, two moves to queen; the king on b8 is three steps from e8.
    {"a pawn outside the square, the program to move", "1k6/8/4P3/8/8/8/8/7K w - - 0 1", {1, 0, 0, 0}},
    {"inside the square with the opponent to move", "1k6/8/4P3/8/8/8/8/7K b - - 0 1", {0, 0, 0, 0}},
    {"escorted by its king", "1k6/3K4/4P3/8/8/8/8/8 b - - 0 1", {1, 0, 0, 0}},
    // From its start row the pawn may step twice: five moves against a king six steps away.
    {"the double step counts", "7K/8/8/8/8/8/k3P3/8 w - - 0 1", {1, 0, 0, 0}},
    {"but not against a king five steps away", "7K/8/8/8/8/k7/4P3/8 w - - 0 1", {0, 0, 0, 0}},
    // Both queen on the same move; the program first.
    {"tie: the first queen checks", "4k3/8/8/P7/7p/8/8/K7 w - - 0 1", {1, 0, 0, 0}},
    {"tie: the second queen is lost", "8/4k3/8/P7/7p/8/8/K7 w - - 0 1", {1, 0, 0, 0}},
    {"tie: nothing decides", "8/4k3/8/P7/6p1/8/8/K7 w - - 0 1", {0, 0, 0, 0}},
    {"tie: a check ends the evaluation at once", "k7/8/8/7P/1p6/8/8/7K w - - 0 1", {1, 0, 0, 0}},
    {"tie: the opponent queens first and checks", "4k3/8/8/P7/8/7p/8/3K4 w - - 0 1", {-1, 0, 0, 0}},
    // King and pawn against king.
    {"opposition in front of the pawn", "8/4k3/8/4K3/4P3/8/8/8 b - - 0 1", {0, 1, 0, 0}},
    {"opposition beside the pawn's column", "8/3k4/8/3K4/4P3/8/8/8 b - - 0 1", {0, 1, -1, 0}},
    {"diagonal opposition", "8/1k6/8/3K4/4P3/8/8/8 b - - 0 1", {0, 1, -1, 0}},
    {"no opposition two rows and one column apart", "8/3k4/8/4K3/4P3/8/8/8 b - - 0 1", {0, 0, 0, 0}},
    {"no opposition three rows apart", "4k3/8/8/4K3/4P3/8/8/8 b - - 0 1", {0, 0, 0, 0}},
    {"no opposition with the program to move", "8/4k3/8/4K3/4P3/8/8/8 w - - 0 1", {0, 0, 0, 0}},
    {"the defending king between pawn and king", "4K3/8/4k3/8/4P3/8/8/8 w - - 0 1", {0, 0, 0, 0}},
    {"won with the king on the last rows", "4K3/8/2k5/8/8/4P3/8/8 b - - 0 1", {0, 1, 0, 1}},
    {"a rook pawn without the king beside it at the end", "k7/8/8/8/PK6/8/8/8 w - - 0 1", {0, 0, 0, 0}},
};

word expected(const Term& t) {
    return t.race * scoreprm(queening) + t.ending * scoreprm(won_king_pawn_ending) +
           t.opposition * scoreprm(passer_opposition) + t.king_near * scoreprm(king_near_passer);
}

// Every pawn in these positions is passed.
void mark_passers() {
    for (long c = 2; c <= 9; ++c) {
        passer1(c) = pfcnt1(c) > 0 ? 1 : 0;
        passer2(c) = pfcnt2(c) > 0 ? 1 : 0;
    }
}

word race_term(std::string_view fen, word colour) {
    lab::place_fen(fen, colour);
    evalreset();
    mark_passers();
    const auto before = engcom.posblk.board;
    pscore = 0;
    pawnrace();
    for (long s = 1; s <= 120; ++s) EXPECT_EQ(board(s), before(s)) << fen << ": board not restored";
    return pscore;
}

TEST(Pawnrace, CasesFromBothSidesAndBothColours) {
    evalreset();
    for (const Case& c : cases) {
        const word term = expected(c.term);
        const std::string mirrored = lab::mirror_fen(c.fen);
        EXPECT_EQ(race_term(c.fen, 1), term) << c.name;
        EXPECT_EQ(race_term(mirrored, 2), term) << c.name << ", the program black";
        EXPECT_EQ(race_term(mirrored, 1), -term) << c.name << ", the sides exchanged";
    }
}

TEST(Pawnrace, NoEscortForAKingInFrontOfItsRookPawn) {
    evalreset();
    const char* fen = "3k4/K7/P7/8/8/8/8/8 w - - 0 1";
    EXPECT_EQ(race_term(fen, 1), 0);
    EXPECT_EQ(race_term(lab::mirror_fen(fen), 2), 0);
    // The opponent's king in front of its rook pawn is not barred the same way.
    EXPECT_EQ(race_term(lab::mirror_fen(fen), 1), -scoreprm(queening));
}

TEST(Pawnrace, ParametersTellTheTermsApart) {
    evalreset();
    for (long n : {king_near_passer, passer_opposition, queening, won_king_pawn_ending})
        EXPECT_NE(scoreprm(n), 0) << "p" << n;
}

}  // namespace
}  // namespace dv
