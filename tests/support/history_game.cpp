/*
 * Sets up a partly played game for tests, both in the engine's areas and on disk. write_history
 * places the start position, opens the log and an 80-column direct-access history file, and writes
 * the moves as records. history_record reads through the same unit, so the file must still be open
 * from write_history.
 */
#include "tests/support/history_game.h"

#include "core/areas/gamcom.h"
#include "core/areas/namcom.h"
#include "io/format.h"
#include "io/unit_numbers.h"
#include "io/units.h"
#include "io/word.h"
#include "lab/fen.h"

namespace dv::testsupport {

const half_move ruy_lopez[12] = {{"e4", 5},  {"e5", 7},   {"Nf3", 12}, {"Nc6", 3}, {"Bb5", 65}, {"a6", 1},
                                 {"Ba4", 0}, {"Nf6", 20}, {"o-o", 30}, {"Be7", 9}, {"Re1", 4},  {"b5", 600}};

const char* const ruy_lopez_after[7] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -",
    "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq -",
    "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq -",
    "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq -",
    "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq -",
    "r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq -",
    "r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R w KQkq -",
};

void write_history(word colour, word halfmoves) {
    lab::place_fen(ruy_lopez_after[0], colour);
    close_unit(game_log);  // the nameless scratch log of place_fen
    open_unit(game_log, "log");
    open_unit(history_file, "history", fstatus::unknown, faccess::direct, fform::formatted, 80);
    // All 40 records get the unplayed mark first; the board and the moves then overwrite records 1
    // to halfmoves + 1.
    for (word r = 1; r <= 40; ++r) fwrite_rec(history_file, r, "('...',77x)");
    word line[80];
    textwords(colour == 1 ? "rnbqkbnr/pppppppp/////PPPPPPPP/RNBQKBNR/ w KQ kq"
                          : "rnbqkbnr/pppppppp/////PPPPPPPP/RNBQKBNR/ b kq KQ",
              line, 80);
    fwrite_rec(history_file, 1, "(80a1)", {words{line, 80}});
    word clocks[2] = {0, 0};
    // Move k goes to record k + 1, after the board. The table holds 12 moves, so halfmoves must
    // not exceed 12.
    for (word k = 1; k <= halfmoves; ++k) {
        word text[30];
        textwords(ruy_lopez[k - 1].text, text, 30);
        // Odd half-moves are White's, and White is colour 1. With colour 1 and three moves the
        // clocks run 5/0, 5/7, 17/7, the program's first.
        const bool program = (k % 2 == 1) == (colour == 1);
        clocks[program ? 0 : 1] += ruy_lopez[k - 1].seconds;
        fwrite_rec(history_file, k + 1, "(30a1,4i6)",
                   {words{text, 30}, ruy_lopez[k - 1].seconds, clocks[0], clocks[1], 0});
    }
    // Five half-moves give 3 and 2 for colour 1, otherwise 2 and 3.
    mymoves = colour == 1 ? (halfmoves + 1) / 2 : halfmoves / 2;
    oppmoves = halfmoves - mymoves;
    oppname.fill(' ');
    oppname(1) = 'd';
    oppname(2) = 'v';
}

std::string history_record(word r) {
    word w[80];
    fread_rec(history_file, r, "(80a1)", {words_in{w, 80}});
    std::string s = wordstext(w, 80);
    // For a blank record npos + 1 wraps to 0, which gives "".
    return s.substr(0, s.find_last_not_of(' ') + 1);
}

}  // namespace dv::testsupport
