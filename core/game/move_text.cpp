#include "core/game/move_text.h"

#include <cstdint>
#include <span>
#include <string_view>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/move_type.h"
#include "core/areas/piece.h"
#include "core/areas/square.h"
#include "core/game/move_input.h"
#include "io/output_lock.h"
#include "io/word.h"

namespace dv {
namespace {

constexpr long textlen = 30;  // words of movetext and cmdline that move texts use
constexpr std::string_view pieceletters = "PNBRQK";

const word blank = charword(' ');

void put(long k, char c) { movetext(k) = charword(c); }

void put_text(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) put(static_cast<long>(i) + 1, text[i]);
}

char letter(word type) { return pieceletters[static_cast<std::size_t>(type - piece::pawn)]; }

// Files and ranks are always named from White's side; the board is rotated when the program
// plays black.
void put_square(long k, word sq) {
    const word c = sq % 10, r = sq / 10;
    const bool white = mycolor == 1;
    put(k, static_cast<char>('a' + (white ? last_column - c : c - first_column)));
    put(k + 1, static_cast<char>('0' + (white ? r - first_row + 1 : last_row + 1 - r)));
}

using text30 = arr<word, 1, textlen>;

// Words 1..30 of one text into another.
template <typename To, typename From>
void copy_words(To& to, const From& from) {
    for (long k = 1; k <= textlen; ++k) to(k) = from(k);
}

// The shortening tries in order, each the words of the long form it blanks: 1 piece letter,
// 2-3 from-square, 4 separator.
constexpr std::string_view pawn_capture[] = {"13"};                    // exd5
constexpr std::string_view piece_capture[] = {"23", "3", "2"};         // Nxd5, Nbxd5, N1xd5
constexpr std::string_view pawn_move[] = {"1234", "234", "34", "24"};  // d4, then as a piece
constexpr std::string_view piece_move[] = {"234", "34", "24"};         // Nf3, Nbd2, N1d2

}  // namespace

word extrc2(word w) { return extrct(w); }

void outmove(word mark, word shorten) {
    // cmdline is its scratch, shared by every processor.
    output_guard g;
    movetext.fill(blank);
    switch (mtype) {
        case movetype::null_move: put_text("null"); return;
        case movetype::castle_king_side: put_text("o-o"); return;
        case movetype::castle_queen_side: put_text("o-o-o"); return;
        default: break;
    }
    put(1, letter(mpiece));
    put_square(2, mfrom);
    put(4, mcapt != piece::empty ? 'x' : '-');
    put_square(5, mto);
    long k = 7;
    if (mtype >= movetype::promote_knight) {
        put(7, '=');
        put(8, letter(mpromo));
        k = 9;
    }
    if (mark == 1) put(k, '+');
    if (shorten != 0) shortmv(shorten);
    if (mark == 2) {
        long j = 1;
        while (j < textlen && wordchar(movetext(j)) != ' ') ++j;
        put(j, '+');
        put(j + 1, '+');
    }
}

void shortmv(word shorten) {
    const curmove_t move = curmove;
    text30 longform, line;
    copy_words(longform, movetext);
    copy_words(line, cmdline);
    copy_words(cmdline, longform);

    using tries_t = std::span<const std::string_view>;
    const tries_t tries = mcapt != piece::empty
                              ? (mpiece == piece::pawn ? tries_t(pawn_capture) : tries_t(piece_capture))
                              : (mpiece == piece::pawn ? tries_t(pawn_move) : tries_t(piece_move));
    for (std::string_view blanked : tries) {
        for (char k : blanked) cmdline(k - '0') = blank;
        if (compact(shorten) == input_move) {
            copy_words(movetext, cmdline);
            break;
        }
        copy_words(cmdline, longform);
    }

    curmove = move;
    copy_words(cmdline, line);
}

word compact(word test) {
    for (iwork = 1; iwork <= 3; ++iwork)
        for (long k = 1; k < textlen; ++k)
            if (wordchar(cmdline(k)) == ' ')
                for (long j = k; j < textlen; ++j) cmdline(j) = cmdline(j + 1);
    if (test != 1) return input_move;
    input(0);
    return retflag;
}

}  // namespace dv
