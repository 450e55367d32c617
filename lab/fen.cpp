/*
 * Turns FEN text into the engine's shared areas, and mirrors such text for the other colour.
 * place_position fills the board first, then the castling rights, then the ply variables, and ends
 * with locate; the squares come from engine_square. An unreadable placement or rights field throws
 * after the board has changed.
 */
#include "lab/fen.h"

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/board/keys.h"
#include "core/board/position.h"
#include "core/engreset.h"
#include "io/unit_numbers.h"
#include "io/units.h"

namespace dv::lab {
namespace {

constexpr std::string_view piece_letters = "pnbrqk";

// file 0..7 = a..h, rank 0..7 = 1..8.
word engine_square(int file, int rank, word colour) {
    // Columns run from 9 on the a file to 2 on the h file, so e4 is 10 * 5 + 5 = 55. For black it
    // is 121 - 55 = 66, and e8 goes from 95 to 26, on the home row 2.
    const word white_view = 10 * (rank + 2) + (9 - file);
    return colour == 1 ? white_view : 121 - white_view;
}

void place_pieces(const std::string& placement, word colour) {
    // 99 stays on the border around the 64 squares, which are then cleared to 0.
    board.fill(99);
    for (word r = 2; r <= 9; ++r)
        for (word c = 2; c <= 9; ++c) board(10 * r + c) = 0;
    int rank = 7, file = 0;
    for (char ch : placement) {
        if (ch == '/') {
            --rank;
            file = 0;
        } else if (std::isdigit(static_cast<unsigned char>(ch))) {
            file += ch - '0';
        } else {
            const auto lower = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            const auto type = piece_letters.find(lower);
            if (type == std::string_view::npos || file > 7 || rank < 0) throw std::invalid_argument(placement);
            const bool white = std::isupper(static_cast<unsigned char>(ch)) != 0;
            const word code = static_cast<word>(type + 1);
            // Codes 1 to 6 run from pawn to king: a white knight is 2 for a white program and -2
            // for a black one.
            board(engine_square(file, rank, colour)) = white == (colour == 1) ? code : -code;
            ++file;
        }
    }
}

// Bit 1 is the right with the rook of column 2 of the home row, bit 2 with that of column 9.
void place_rights(const std::string& rights, word colour) {
    castrt(1) = castrt(2) = 0;
    for (char ch : rights) {
        if (ch == '-') continue;
        const bool white = std::isupper(static_cast<unsigned char>(ch)) != 0;
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (lower != 'k' && lower != 'q') throw std::invalid_argument(rights);
        const word rook = engine_square(lower == 'k' ? 7 : 0, white ? 0 : 7, colour);
        // Turning the board swaps the wings: the king-side rook is on 22 (bit 1) for a white
        // program's own side, but on 29 (bit 2) for a black one's.
        const word bit = rook % 10 == 2 ? 1 : 2;
        castrt(white == (colour == 1) ? 1 : 2) |= bit;
    }
}

}  // namespace

void fresh_areas(word colour) {
    engreset();
    reset_io();
    mycolor = colour;
    initkey();
    statlvl = 0;
    // The unit keeps its descriptor; the name can go at once.
    const auto log = std::filesystem::temp_directory_path() / ("dv_log_" + std::to_string(::getpid()));
    open_unit(game_log, log.string());
    std::filesystem::remove(log);
}

word square(std::string_view name, word colour) { return engine_square(name.at(0) - 'a', name.at(1) - '1', colour); }

void place_fen(std::string_view fen, word colour) {
    fresh_areas(colour);
    place_position(fen, colour);
}

void place_position(std::string_view fen, word colour) {
    std::istringstream in{std::string(fen)};
    std::string placement, to_move, rights, ep;
    in >> placement >> to_move >> rights >> ep;
    if (to_move != "w" && to_move != "b") throw std::invalid_argument(std::string(fen));
    place_pieces(placement, colour);
    place_rights(rights, colour);
    word from = 0, to = 0;
    if (ep != "-" && !ep.empty()) {
        // The side not to move has just made the double step through the en-passant square.
        const int file = ep.at(0) - 'a', passed = ep.at(1) - '1';
        // For e3, passed is 2 and the pawn went from e2 to e4; for e6 it is 5, and the pawn went
        // from e7 to e5.
        const int step = passed == 2 ? 1 : -1;
        from = engine_square(file, passed - step, colour);
        to = engine_square(file, passed + step, colour);
    }
    const bool program_to_move = (to_move == "w") == (colour == 1);
    lstart(1) = 1;
    if (program_to_move) {
        ply = side = sign = 1;
        rootpos(7) = from;
        rootpos(8) = to;
    } else {
        ply = side = 2;
        sign = -1;
        lstart(2) = 1;
        pfrom(1) = rootpos(4) = from;
        pto(1) = rootpos(5) = to;
        // Each side's rights are carried forward two plies at a time when a move is played. No
        // move is played at ply 1 here, so the program's rights for ply 3 are copied by hand.
        castrt(3) = castrt(1);
    }
    locate();
}

std::string mirror_fen(std::string_view fen) {
    std::istringstream in{std::string(fen)};
    std::string placement, to_move, rights, ep, rest;
    in >> placement >> to_move >> rights >> ep;
    // What is left keeps its leading blank, so it is appended without one.
    std::getline(in, rest);
    auto swap_case = [](char ch) {
        const auto u = static_cast<unsigned char>(ch);
        return static_cast<char>(std::isupper(u) ? std::tolower(u) : std::toupper(u));
    };
    std::string ranks, flipped;
    // Each rank is put in front of those already read, which reverses their order; swap_case
    // leaves the digits alone.
    std::istringstream rows(placement);
    while (std::getline(rows, ranks, '/')) flipped = ranks + (flipped.empty() ? "" : "/") + flipped;
    for (char& ch : flipped) ch = swap_case(ch);
    for (char& ch : rights) ch = swap_case(ch);
    // The rank is counted from the other edge, so e3 becomes e6.
    if (ep != "-") ep[1] = static_cast<char>('1' + ('8' - ep[1]));
    return flipped + " " + (to_move == "w" ? "b" : "w") + " " + rights + " " + ep + rest;
}

}  // namespace dv::lab
