/*
 * Sets up a FEN with the side to move as the program, then makes root moves on the shared engine
 * board to read the key or write the FEN of what results. mover_setup must come first, because the
 * other calls work on the position it leaves. Each of them unmakes its moves before returning, so
 * they can follow one another in any order.
 */
#include "lab/book_position.h"

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/board/make_move.h"
#include "core/game/move_text.h"
#include "core/search/setply.h"
#include "lab/think.h"

namespace dv::lab {
namespace {

constexpr word keymask = 0xFFFFFFFFFF;

void make_at(word p, word move) {
    // Rights are kept per ply, and the same side moves again two plies later. Copying them before
    // the move lets fen_after read the mover's rights at castrt(3) after a move at ply 1.
    setply(p);
    castrt(p + 2) = castrt(p);
    mfrom = extrct(move);
    makemv();
}

void unmake_at(word p, word move) {
    setply(p);
    // mfrom is shared, and a reply made in between has overwritten it, so the move is extracted
    // again.
    mfrom = extrct(move);
    unmakemv();
}

// Engine square of file 0..7 (a..h) and rank 0..7 (1..8) for the program's colour.
word square_of(int file, int rank) {
    // White's e1 (file 4, rank 0) is 25. With the program black the board is turned, so e8 is 121
    // - 95 = 26.
    const word white_view = 10 * (rank + 2) + (9 - file);
    return mycolor == 1 ? white_view : 121 - white_view;
}

// The reverse of square_of: 26 with the program black gives 95, hence file 9 - 5 = 4 and rank 9 -
// 2 = 7, "e8".
std::string name_of(word sq) {
    const word w = mycolor == 1 ? sq : 121 - sq;
    return {static_cast<char>('a' + (9 - w % 10)), static_cast<char>('1' + (w / 10 - 2))};
}

// Positive codes are the program's pieces and negative ones the opponent's, whatever their colour.
bool white_piece(word code) { return (code > 0) == (mycolor == 1); }

// The castling letters a side still has: the right, its king at home and the rook in the corner.
std::string rights(word s, word r) {
    std::string out;
    const word home = rowoff(s);
    const word king = home + (mycolor == 1 ? 25 : 26);
    const word own = s == 1 ? 1 : -1;
    if (board(king) != 6 * own) return out;
    for (word bit = 1; bit <= 2; ++bit) {
        const word corner = home + (bit == 1 ? 22 : 29);
        if ((r & bit) == 0 || board(corner) != 4 * own) continue;
        // The bit alone does not tell the wing: with home 0, square 22 is h1 for a white program
        // but a8 for a black one. The letter therefore comes from the corner's file.
        const bool kingside = name_of(corner)[0] == 'h';
        char letter = kingside ? 'k' : 'q';
        if (white_piece(own)) letter = static_cast<char>(letter - 'a' + 'A');
        out += letter;
    }
    return out;
}

}  // namespace

word whitetomove(const std::string& fen) { return fen.find(" w ") != std::string::npos ? 1 : 0; }

void mover_setup(const std::string& fen) {
    think_setup(fen, whitetomove(fen) != 0 ? 1 : 2);
    setply(1);
}

word bookkey() { return static_cast<word>(hash & keymask); }

word key_after(word move) {
    make_at(1, move);
    // Must be read while the move is on the board; the unmake then restores the position.
    const word key = bookkey();
    unmake_at(1, move);
    return key;
}

word key_after(word move, word reply) {
    make_at(1, move);
    make_at(2, reply);
    const word key = bookkey();
    // Unmade in reverse order, the reply at ply 2 before the root move at ply 1.
    unmake_at(2, reply);
    unmake_at(1, move);
    return key;
}

std::string fen_after(word move) {
    make_at(1, move);
    std::string fen;
    for (int rank = 7; rank >= 0; --rank) {
        int empty = 0;
        for (int file = 0; file < 8; ++file) {
            const word code = board(square_of(file, rank));
            if (code == 0) {
                ++empty;
                continue;
            }
            if (empty != 0) fen += static_cast<char>('0' + empty);
            empty = 0;
            // The size of the code picks the letter: -4 gives index 3, 'r'.
            char letter = "pnbrqk"[(code > 0 ? code : -code) - 1];
            if (white_piece(code)) letter = static_cast<char>(letter - 'a' + 'A');
            fen += letter;
        }
        // Writes out a run of empty squares that reaches the h-file.
        if (empty != 0) fen += static_cast<char>('0' + empty);
        if (rank != 0) fen += '/';
    }
    // The opponent moves next; white's letters come first.
    fen += mycolor == 1 ? " b " : " w ";
    // The program has just moved, so its rights stand at ply 3 and the opponent's at ply 2.
    const std::string mine = rights(1, castrt(3));
    const std::string theirs = rights(2, castrt(2));
    const std::string all = mycolor == 1 ? mine + theirs : theirs + mine;
    fen += all.empty() ? "-" : all;
    // An en-passant square only where an enemy pawn could take.
    std::string ep = "-";
    // Two ranks are 20 squares apart. For e2-e4, 35 to 55, the midpoint 45 is e3. This reads the
    // shared move variables, so it comes before the unmake.
    if (mpiece == 1 && (mto - mfrom == 20 || mfrom - mto == 20) && (board(mto - 1) == -1 || board(mto + 1) == -1))
        ep = name_of((mfrom + mto) / 2);
    fen += " " + ep + " 0 1";
    unmake_at(1, move);
    return fen;
}

}  // namespace dv::lab
