#pragma once
// The UCI layer's own small chess board, independent of the engine's: it rebuilds GUI positions
// from FEN text and coordinate moves, and reads the console program's move texts back.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace dv {

// squares: index 8 x rank + file (a1 = 0, h1 = 7, h8 = 63); a FEN piece letter, upper case for
// white, lower case for black, or 0 when empty.
struct uci_board {
    std::array<char, 64> squares{};
    int side = 0;         // 0 white to move, 1 black
    int castling = 0;     // castle_* bits
    int en_passant = -1;  // the square passed over by the last double pawn step, or -1
};

enum castle_right : int {
    castle_white_king = 1,
    castle_white_queen = 2,
    castle_black_king = 4,
    castle_black_queen = 8
};

struct uci_move {
    int from = 0;
    int to = 0;
    char promotion = 0;  // 0 or one of 'q', 'r', 'b', 'n'
};

using move_list = std::vector<uci_move>;

inline constexpr std::string_view start_fen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Reads FEN text; false when it is unreadable (the board is then left half set): a placement
// other than eight ranks of eight squares, a side other than w or b, or a position the engine
// cannot take (engine_can_take).
bool board_from_fen(uci_board& board, std::string_view fen);
// The letters of the castling rights held, in the order K, Q, k, q ("" for none).
std::string castling_letters(const uci_board& board);
// Writes the board as FEN text with the move counters "0 1".
std::string board_to_fen(const uci_board& board);
bool square_attacked(const uci_board& board, int square, bool by_white);
// The legal moves of the side to move, in a fixed order; the first of them is "the first legal move".
move_list board_legal_moves(const uci_board& board);
// Plays a move taken from the legal list.
void board_make_move(uci_board& board, const uci_move& move);
// The legal move whose coordinate text is exactly `text`.
bool find_coord_move(const uci_board& board, std::string_view text, uci_move& move);
// The unique legal move that a move text in standard or long algebraic notation names; a check or
// mate mark only chooses among the moves the text names without it.
bool parse_san(const uci_board& board, std::string_view text, uci_move& move);

// The coordinate text of the first legal move, or "0000" when there is none.
std::string first_legal_move(const uci_board& board);

// e2e4, e7e8q.
std::string coord_move(const uci_move& move);
// How the console program is told the opponent's move: e2e4, e7e8=Q, "o-o", "o-o-o".
std::string console_move_text(const uci_board& board, const uci_move& move);

}  // namespace dv
