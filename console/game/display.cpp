/*
 * Prints the board as eight rows of two-character cells, with column 2 of cmdline choosing the
 * side of view and the copy to the game log. The view maps each cell to its square and decides
 * whether the file letters come above or below.
 */
#include "console/game/display.h"

#include <string_view>

#include "console/commands/cmdchar.h"
#include "console/game/board_view.h"
#include "core/areas/engcom.h"
#include "core/areas/piece.h"
#include "io/word.h"

namespace dv {
namespace {

word cell2(word code, bool lit) {
    constexpr std::string_view cells[2 * piece::king + 1] = {" K", " Q", " R", " B", " N", " P", " -",
                                                             "PP", "NN", "BB", "RR", "QQ", "KK"};
    // Codes from -6 to 6 index the table after adding 6: -5 gives entry 1, " Q", and 2 gives entry
    // 8, "NN". The program's pieces, with positive codes, are the doubled letters.
    return wordpk(code == piece::empty && lit ? " +" : cells[code + piece::king]);
}

}  // namespace

void dcmnd() {
    const char form = cmdchar(2);
    const bool logged = form == '*';
    const view v = view_for(form == ' ' || form == '*');
    upper_files(v, logged);
    for (long r = 1; r <= 8; ++r) {
        word cells[8];
        for (long c = 1; c <= 8; ++c) cells[c - 1] = cell2(board(v.square(r, c)), light(r, c));
        print("(15x,8(a2,1x),i3)", {words{cells, 8}, v.rank(r)}, logged);
    }
    lower_files(v, logged);
}

}  // namespace dv
