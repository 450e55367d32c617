#include "console/commands/board_setup.h"

#include "console/commands/cmdchar.h"
#include "console/commands/command.h"
#include "console/game/board_line.h"
#include "console/game/side_switch.h"
#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/piece.h"
#include "core/areas/pv_row.h"
#include "core/areas/square.h"
#include "core/board/position.h"
#include "core/search/repeat.h"
#include "io/format.h"
#include "io/unit_numbers.h"
#include "io/word.h"

namespace dv {
namespace {

// Piece code of a board-line letter while the program plays white; 0 for any other character.
word piece_code(char c) {
    constexpr char letters[] = "PNBRQK";
    for (word t = piece::pawn; t <= piece::king; ++t) {
        if (c == letters[t - 1]) return t;
        if (c == letters[t - 1] - 'A' + 'a') return -t;
    }
    return piece::empty;
}

// What a refused line may have changed; put back when the set-up ends without a position.
struct setup_state {
    posblk_t pos;
    replist_t rep;
    word rights1, rights2;
    arr<word, 1, 12> root;
};

setup_state keep() { return {engcom.posblk, engcom.replist, castrt(1), castrt(2), rootpos}; }

void put_back(const setup_state& s) {
    engcom.posblk = s.pos;
    engcom.replist = s.rep;
    castrt(1) = s.rights1;
    castrt(2) = s.rights2;
    rootpos = s.root;
}

bool bad_character(long k) {
    fwrite(console_out, "(1x,'input error.  data from bad character follows:'/1x,80a1)",
           {words{cmdline.at(k), static_cast<std::size_t>(81 - k)}});
    return false;
}

// The rights letters and the en-passant field after the side letter, in any order.
bool read_rights(long k) {
    castrt(1) = castrt(2) = 0;
    for (long w = 4; w <= 9; ++w) rootpos(w) = 0;
    for (; k <= console_line; ++k) {
        const char c = cmdchar(k);
        if (c == ' ') continue;
        if (c == 'K' || c == 'Q') castrt(1) |= c == 'K' ? 1 : 2;
        else if (c == 'k' || c == 'q') castrt(2) |= c == 'k' ? 1 : 2;
        else if (c >= 'a' && c <= 'h') {
            const char rank = k < console_line ? cmdchar(k + 1) : ' ';
            const word col = 9 - (c - 'a');
            if (rank >= '1' && rank <= '4') {
                // A white pawn has just gone from its second rank to its fourth.
                rootpos(4) = 30 + col;
                rootpos(5) = 50 + col;
            } else if (rank >= '5' && rank <= '8') {
                rootpos(7) = 80 + col;
                rootpos(8) = 60 + col;
            } else {
                fwrite(console_out, "(1x,'en passant square must be [a-h][4-5]'/)");
                return false;
            }
            ++k;
        } else {
            return bad_character(k);
        }
    }
    return true;
}

// Puts the board line of cmdline on the board (the program playing white); false after the
// refusal has been printed.
bool read_line() {
    replist.fill(0);
    for (word s = first_square; s <= last_square; ++s)
        if (board(s) != piece::offboard) board(s) = piece::empty;
    word row = last_row, file = 0;  // file 0 is the a-file; 8 lies past the h-file
    long k = 1;
    for (; k <= console_line; ++k) {
        const char c = cmdchar(k);
        if (c == ' ' || c == ';') break;
        if (c == '/') {
            --row;
            file = 0;
        } else if (c >= '0' && c <= '9') {
            if (file + (c - '0') > 8) return bad_character(k);
            file += c - '0';
        } else {
            const word code = piece_code(c);
            if (code == piece::empty || row < first_row || file > 7) return bad_character(k);
            // No pawn stands on the first or last row.
            if ((code == piece::pawn || code == -piece::pawn) && (row == first_row || row == last_row))
                return bad_character(k);
            board(10 * row + last_column - file) = code;
            ++file;
        }
    }
    word kings1 = 0, kings2 = 0;
    for (word s = first_square; s <= last_square; ++s) {
        kings1 += board(s) == piece::king;
        kings2 += board(s) == -piece::king;
    }
    if (kings1 != 1 || kings2 != 1) {
        fwrite(console_out, "(1x,'each side must have 1 king (Kk).')");
        return false;
    }
    k += 1;
    while (k <= console_line && cmdchar(k) == ' ') ++k;
    if (k > console_line || (cmdchar(k) != 'w' && cmdchar(k) != 'b')) {
        fwrite(console_out, "(1x,'you must indicate side to move with b or w'/)");
        return false;
    }
    const char side_letter = cmdchar(k);
    if (!read_rights(k + 1)) return false;
    textwords(std::string_view("pl  ", 4), cmdline.data(), 4);
    cmdline(4) = charword(side_letter);
    return true;
}

// The new position becomes the game's: the program plays the side letter's colour and is to move.
void start_from_line(word prompt) {
    flip();
    inbook = 0;
    gameover = 0;
    pv(pvrow::length_word, 1) = 0;
    lastmv = 0;
    forcemv = 0;
    predpk = 0;
    locate();
    ply = 0;
    hlen = 1;
    repeat(iwork);
    if (prompt != 0) {
        genfen(movetext);
        fwrite_rec(history_file, 1, "(80a1)", {words{movetext.at(1), 80}});
    }
}

}  // namespace

void sbcmnd(word prompt) {
    // The line is read with the program playing white: upper-case pieces are its own.
    if (mycolor != 1) switchsides();
    const setup_state before = keep();
    for (;;) {
        if (prompt != 0) {
            fwrite(console_out,
                   "(1x,'enter board position, UPPER=white, lower=black.'/1x,"
                   "'position must start from square (a8)'/)");
            word ended = 0;
            command(ended);
            if (ended != 0) break;
            fwrite(game_log, "(80a1)", {words{cmdline.at(1), console_line}});
        }
        if (cmdchar(1) == ' ') break;
        if (read_line()) {
            start_from_line(prompt);
            retflag = board_set;
            return;
        }
        // The replay has no one to ask for another line.
        if (prompt == 0) break;
    }
    put_back(before);
    retflag = board_refused;
}

}  // namespace dv
