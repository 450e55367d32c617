/*
 * Keeps the rules of chess on a board of 64 FEN letters and translates between moves and their
 * texts. Generation has two stages: generator collects pseudo-legal moves, then board_legal_moves
 * splits promotions and plays each candidate on a copy, dropping those that leave the mover's king
 * attacked. The move readers accept a text only by matching it against that legal list, so
 * board_make_move, which checks nothing itself, gets their moves already tested. square_attacked
 * serves castling, the legality test and the recognition of checks.
 */
#include "protocol/board.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "protocol/position_fit.h"
#include "protocol/text.h"

namespace dv {
namespace {

// Squares count from a1 = 0 along the ranks to h8 = 63: e4 is 8 * 3 + 4 = 28, which gives back
// rank 3 and file 4.
constexpr int rank_of(int sq) { return sq / 8; }
constexpr int file_of(int sq) { return sq % 8; }
constexpr bool on_board(int rank, int file) { return rank >= 0 && rank <= 7 && file >= 0 && file <= 7; }
// An empty square is 0 and so counts as not white; callers must rule it out before taking a piece
// for black.
constexpr bool is_white(char piece) { return piece >= 'A' && piece <= 'Z'; }
constexpr char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
constexpr char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
constexpr bool is_piece_letter(char c) { return std::string_view("PNBRQKpnbrqk").find(c) != std::string_view::npos; }
constexpr bool is_file_letter(char c) { return c >= 'a' && c <= 'h'; }
constexpr bool is_rank_digit(char c) { return c >= '1' && c <= '8'; }

struct step {
    int rank, file;
};
constexpr step knight_steps[] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
constexpr step king_steps[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
constexpr step ray_steps[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

constexpr bool diagonal(step s) { return s.rank != 0 && s.file != 0; }

bool own_piece(char piece, bool white) { return piece != 0 && is_white(piece) == white; }

// Pseudo-legal moves, before the promotion letters are added.
class generator {
public:
    // Holds references to the board and the list, so both must outlive the generator.
    generator(const uci_board& b, move_list& out) : b_(b), out_(out), white_(b.side == 0) {}

    void run() {
        for (int sq = 0; sq < 64; ++sq) {
            char piece = b_.squares[sq];
            if (!own_piece(piece, white_)) continue;
            switch (upper(piece)) {
                case 'P': pawn(sq); break;
                case 'N': steps(sq, knight_steps); break;
                case 'K':
                    steps(sq, king_steps);
                    castling(sq);
                    break;
                case 'B': rays(sq, true, false); break;
                case 'R': rays(sq, false, true); break;
                default: rays(sq, true, true); break;
            }
        }
    }

private:
    bool enemy_at(int sq) const {
        char p = b_.squares[sq];
        return p != 0 && is_white(p) != white_;
    }
    bool empty_at(int sq) const { return b_.squares[sq] == 0; }
    // The promotion is left 0 even for a pawn reaching the last rank; board_legal_moves fills it
    // in.
    void add(int from, int to) { out_.push_back({from, to, 0}); }

    void pawn(int sq) {
        int dir = white_ ? 1 : -1;
        int r = rank_of(sq), f = file_of(sq), next = r + dir;
        // A pawn on its last rank has no square ahead, and the index computed below would leave
        // the board.
        if (next < 0 || next > 7) return;
        int ahead = 8 * next + f;
        if (empty_at(ahead)) {
            add(sq, ahead);
            int double_step = ahead + 8 * dir;
            // The rank is tested first because from other ranks the double step can lie off the
            // board: a white pawn on e7 (52) would give 68. From e2 (12) the squares are 20 and
            // 28.
            if (r == (white_ ? 1 : 6) && empty_at(double_step)) add(sq, double_step);
        }
        for (int df : {-1, 1}) {
            if (!on_board(next, f + df)) continue;
            int to = 8 * next + f + df;
            // The en-passant square is empty, so enemy_at alone would miss that capture.
            if (enemy_at(to) || to == b_.en_passant) add(sq, to);
        }
    }

    template <std::size_t N>
    void steps(int sq, const step (&list)[N]) {
        for (step s : list) {
            int r = rank_of(sq) + s.rank, f = file_of(sq) + s.file;
            if (!on_board(r, f)) continue;
            int to = 8 * r + f;
            if (empty_at(to) || enemy_at(to)) add(sq, to);
        }
    }

    // Tests all castling conditions but one: that the king's target square is not attacked is left
    // to the legality test in board_legal_moves.
    void castling(int king) {
        // The king must stand on e1 (4) or e8 (60) and may not castle out of check.
        if (king != (white_ ? 4 : 60) || square_attacked(b_, king, !white_)) return;
        char rook = white_ ? 'R' : 'r';
        int king_side = white_ ? castle_white_king : castle_black_king;
        int queen_side = white_ ? castle_white_queen : castle_black_queen;
        // The right alone is not enough: the rook must still be in its corner. For white f1 (5)
        // and g1 (6) must be empty, and f1, which the king crosses, must not be attacked.
        if ((b_.castling & king_side) && empty_at(king + 1) && empty_at(king + 2) && b_.squares[king + 3] == rook &&
            !square_attacked(b_, king + 1, !white_))
            add(king, king + 2);
        // Three squares must be empty here, b1, c1 and d1 for white, but an attack on b1 does not
        // matter because the king does not cross it.
        if ((b_.castling & queen_side) && empty_at(king - 1) && empty_at(king - 2) && empty_at(king - 3) &&
            b_.squares[king - 4] == rook && !square_attacked(b_, king - 1, !white_))
            add(king, king - 2);
    }

    void rays(int sq, bool diagonals, bool straights) {
        for (step s : ray_steps) {
            // One table serves bishop, rook and queen; the two flags leave out the directions that
            // the piece does not have.
            if (diagonal(s) ? !diagonals : !straights) continue;
            int r = rank_of(sq) + s.rank, f = file_of(sq) + s.file;
            for (; on_board(r, f); r += s.rank, f += s.file) {
                int to = 8 * r + f;
                if (empty_at(to)) {
                    add(sq, to);
                    continue;
                }
                // The first piece on the ray ends it, and its square is a target only if it is an
                // enemy.
                if (enemy_at(to)) add(sq, to);
                break;
            }
        }
    }

    const uci_board& b_;
    move_list& out_;
    bool white_;
};

// Gives -1 when the side has no king; the callers then see no check and no illegal move.
int king_square(const uci_board& b, bool white) {
    char king = white ? 'K' : 'k';
    for (int sq = 0; sq < 64; ++sq)
        if (b.squares[sq] == king) return sq;
    return -1;
}

// Does the move leave the other side's king attacked?
bool gives_check(const uci_board& board, const uci_move& move) {
    uci_board after = board;
    board_make_move(after, move);
    // board_make_move has passed the turn, so after.side is now the side whose king may be in
    // check.
    int king = king_square(after, after.side == 0);
    return king >= 0 && square_attacked(after, king, after.side != 0);
}

// The text without check and annotation marks, at most 15 characters.
std::string strip_marks(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '+' || c == '#' || c == '!' || c == '?') continue;
        if (out.size() == 15) break;
        out += c;
    }
    return out;
}

// A check mark ("+") or a mate mark ("++", "#").
bool has_mark(std::string_view text) { return text.find_first_of("+#") != std::string_view::npos; }

// Castling texts name the king's two-square step; 0 when the text is no castling text.
int castling_step(std::string_view text) {
    if (equal_ignoring_case(text, "o-o") || text == "0-0") return 2;
    if (equal_ignoring_case(text, "o-o-o") || text == "0-0-0") return -2;
    return 0;
}

}  // namespace

bool board_from_fen(uci_board& board, std::string_view fen) {
    // The board is overwritten at once, so after a false result it holds only what was read up to
    // then.
    board = uci_board{};
    std::size_t i = 0;
    // Eight ranks of eight squares each.
    int rank = 7, file = 0;
    for (; i < fen.size() && fen[i] != ' '; ++i) {
        char c = fen[i];
        if (c == '/') {
            // A slash must follow a full rank, and none may follow the eighth.
            if (rank == 0 || file != 8) return false;
            --rank;
            file = 0;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
            // Catches a count that runs over the edge, such as "p8", which would reach 9.
            if (file > 8) return false;
        } else if (is_piece_letter(c)) {
            if (file > 7) return false;
            board.squares[8 * rank + file++] = c;
        } else {
            return false;
        }
    }
    if (rank != 0 || file != 8) return false;
    auto skip_blanks = [&] {
        while (i < fen.size() && fen[i] == ' ') ++i;
    };
    skip_blanks();
    // Without a side field white is to move; a field names the side exactly.
    if (i < fen.size()) {
        // find gives npos when the side is the last field; min turns that into the end of the
        // text.
        std::size_t end = std::min(fen.find(' ', i), fen.size());
        std::string_view side = fen.substr(i, end - i);
        if (side != "w" && side != "b") return false;
        board.side = side == "b" ? 1 : 0;
        i = end;
    }
    skip_blanks();
    for (; i < fen.size() && fen[i] != ' '; ++i) {
        switch (fen[i]) {
            case 'K': board.castling |= castle_white_king; break;
            case 'Q': board.castling |= castle_white_queen; break;
            case 'k': board.castling |= castle_black_king; break;
            case 'q': board.castling |= castle_black_queen; break;
            // Other characters, the "-" for no rights among them, are passed over.
            default: break;
        }
    }
    skip_blanks();
    // A "-" or a missing field sets nothing; "e3" gives 8 * 2 + 4 = 20. The move counters after it
    // are not read.
    if (i + 1 < fen.size() && is_file_letter(fen[i]) && is_rank_digit(fen[i + 1]))
        board.en_passant = 8 * (fen[i + 1] - '1') + (fen[i] - 'a');
    // Well-formed text can still be refused here.
    return engine_can_take(board);
}

std::string castling_letters(const uci_board& board) {
    std::string letters;
    if (board.castling & castle_white_king) letters += 'K';
    if (board.castling & castle_white_queen) letters += 'Q';
    if (board.castling & castle_black_king) letters += 'k';
    if (board.castling & castle_black_queen) letters += 'q';
    return letters;
}

std::string board_to_fen(const uci_board& board) {
    std::string fen;
    for (int rank = 7; rank >= 0; --rank) {
        int empty = 0;
        for (int file = 0; file < 8; ++file) {
            char piece = board.squares[8 * rank + file];
            if (piece == 0) {
                ++empty;
                continue;
            }
            // A run of empty squares is written when a piece ends it, or after the loop when it
            // reaches the h file.
            if (empty > 0) fen += static_cast<char>('0' + empty);
            empty = 0;
            fen += piece;
        }
        if (empty > 0) fen += static_cast<char>('0' + empty);
        if (rank > 0) fen += '/';
    }
    fen += board.side == 0 ? " w " : " b ";
    std::string rights = castling_letters(board);
    fen += rights.empty() ? "-" : rights;
    fen += ' ';
    if (board.en_passant >= 0) {
        fen += static_cast<char>('a' + file_of(board.en_passant));
        fen += static_cast<char>('1' + rank_of(board.en_passant));
    } else {
        fen += '-';
    }
    // The counters are fixed values, whatever the text that the board was read from said.
    fen += " 0 1";
    return fen;
}

// Looks outward from the square for a piece that could reach it, so the square itself may be empty
// or hold a piece of either colour.
bool square_attacked(const uci_board& board, int square, bool by_white) {
    auto attacker = [&](int sq, char type) {
        char p = board.squares[sq];
        return p != 0 && is_white(p) == by_white && upper(p) == type;
    };
    int r0 = rank_of(square), f0 = file_of(square);
    for (step s : knight_steps)
        if (on_board(r0 + s.rank, f0 + s.file) && attacker(8 * (r0 + s.rank) + f0 + s.file, 'N')) return true;
    for (step s : ray_steps) {
        int r = r0 + s.rank, f = f0 + s.file;
        // Stays true only while no empty square has been crossed; kings and pawns attack just the
        // adjacent square.
        bool first = true;
        while (on_board(r, f) && board.squares[8 * r + f] == 0) {
            r += s.rank;
            f += s.file;
            first = false;
        }
        // The ray ran off the board without meeting a piece.
        if (!on_board(r, f)) continue;
        int sq = 8 * r + f;
        // A white pawn attacks from one rank below, a black one from one rank above.
        bool pawn_ray = first && diagonal(s) && s.rank == (by_white ? -1 : 1);
        if (attacker(sq, 'Q') || (first && attacker(sq, 'K')) || (!diagonal(s) && attacker(sq, 'R')) ||
            (diagonal(s) && attacker(sq, 'B')) || (pawn_ray && attacker(sq, 'P')))
            return true;
    }
    return false;
}

// Changes the board without testing legality. The order matters: the old en-passant square is used
// before it is cleared, and the rook of a castling move is placed along with the king's step.
void board_make_move(uci_board& board, const uci_move& move) {
    char piece = board.squares[move.from];
    bool white = is_white(piece);
    char type = upper(piece);
    // The captured pawn stands behind the target: a white pawn going from e5 to d6 (43) removes
    // the one on d5 (35).
    if (type == 'P' && move.to == board.en_passant) board.squares[white ? move.to - 8 : move.to + 8] = 0;
    board.en_passant = -1;
    // The square passed over is the mean of the two: e2 to e4 gives (12 + 28) / 2 = 20, which is
    // e3. It is set whether or not an enemy pawn can capture there.
    if (type == 'P' && (move.to - move.from == 16 || move.to - move.from == -16))
        board.en_passant = (move.from + move.to) / 2;
    // A king moves two squares only when castling. From 4 to 6 the rook goes from 7 to 5; in the
    // branch below, from 4 to 2, it goes from 0 to 3.
    if (type == 'K' && move.to - move.from == 2) {
        board.squares[move.from + 1] = board.squares[move.from + 3];
        board.squares[move.from + 3] = 0;
    } else if (type == 'K' && move.to - move.from == -2) {
        board.squares[move.from - 1] = board.squares[move.from - 4];
        board.squares[move.from - 4] = 0;
    }
    // The board tells colours by letter case, so the promotion letter takes the case of the pawn's
    // side.
    if (move.promotion != 0) piece = white ? upper(move.promotion) : lower(move.promotion);
    board.squares[move.to] = piece;
    board.squares[move.from] = 0;
    // The target square counts as well as the origin, because capturing a rook in its corner also
    // ends the right to castle with it.
    auto touches = [&](int sq) { return move.from == sq || move.to == sq; };
    if (touches(4)) board.castling &= ~(castle_white_king | castle_white_queen);
    if (touches(60)) board.castling &= ~(castle_black_king | castle_black_queen);
    if (touches(0)) board.castling &= ~castle_white_queen;
    if (touches(7)) board.castling &= ~castle_white_king;
    if (touches(56)) board.castling &= ~castle_black_queen;
    if (touches(63)) board.castling &= ~castle_black_king;
    board.side ^= 1;
}

move_list board_legal_moves(const uci_board& board) {
    move_list pseudo;
    generator(board, pseudo).run();
    bool white = board.side == 0;
    move_list legal;
    auto keep_if_legal = [&](const uci_move& candidate) {
        // Playing on a copy covers pins, king steps into attack and en-passant captures that open
        // a line, all with one test.
        uci_board after = board;
        board_make_move(after, candidate);
        int king = king_square(after, white);
        if (king < 0 || !square_attacked(after, king, !white)) legal.push_back(candidate);
    };
    for (const uci_move& m : pseudo) {
        bool promotes = upper(board.squares[m.from]) == 'P' && (rank_of(m.to) == 0 || rank_of(m.to) == 7);
        if (!promotes) {
            keep_if_legal(m);
            continue;
        }
        // The queen comes first, so first_legal_move picks a queen when its first legal move is a
        // promotion.
        for (char promotion : std::string_view("qrbn")) keep_if_legal({m.from, m.to, promotion});
    }
    return legal;
}

bool find_coord_move(const uci_board& board, std::string_view text, uci_move& move) {
    for (const uci_move& m : board_legal_moves(board)) {
        // The match is exact and includes the lower-case promotion letter: "e7e8q" is found, but
        // "e7e8" is not when that move promotes.
        if (coord_move(m) == text) {
            move = m;
            return true;
        }
    }
    return false;
}

// Reads short algebraic text by taking it apart from both ends, piece letter first and target
// square last, and then filtering the legal moves. The result must be a single move; otherwise
// move is left unchanged.
bool parse_san(const uci_board& board, std::string_view text, uci_move& move) {
    std::string copy = strip_marks(text);
    move_list legal = board_legal_moves(board);
    if (int step = castling_step(copy)) {
        for (const uci_move& m : legal) {
            // Only castling takes a king two squares along its rank, so the step alone identifies
            // the move.
            if (upper(board.squares[m.from]) == 'K' && m.to - m.from == step) {
                move = m;
                return true;
            }
        }
        return false;
    }
    std::string_view body = copy;
    char piece = 'P';
    // Only capitals name a piece, so "bxc3" is read as a move of the b pawn and "Bxc3" as one of a
    // bishop.
    if (!body.empty() && std::string_view("KQRBN").find(body.front()) != std::string_view::npos) {
        piece = body.front();
        body.remove_prefix(1);
    }
    char promotion = 0;
    if (auto eq = body.find('='); eq != std::string_view::npos) {
        // A "=" with nothing after it leaves the promotion open, as if none had been given.
        if (eq + 1 < body.size()) promotion = lower(body[eq + 1]);
        body = body.substr(0, eq);
    } else if (piece == 'P' && body.size() > 2 &&
               std::string_view("QRBN").find(body.back()) != std::string_view::npos) {
        // This is the form without "=": "e8Q" leaves "e8" as the body and 'q' as the promotion.
        promotion = lower(body.back());
        body.remove_suffix(1);
    }
    if (body.size() < 2) return false;
    // The last two characters are the target, so in "Nbd7" the b is left over as a hint about the
    // origin.
    char to_file = body[body.size() - 2], to_rank = body.back();
    if (!is_file_letter(to_file) || !is_rank_digit(to_rank)) return false;
    int to = 8 * (to_rank - '1') + (to_file - 'a');
    int from_file = -1, from_rank = -1;
    // Characters such as "x" and "-" are passed over, so "e2-e4" gives file e and rank 2 for the
    // origin.
    for (char c : body.substr(0, body.size() - 2)) {
        if (is_file_letter(c)) from_file = c - 'a';
        if (is_rank_digit(c)) from_rank = c - '1';
    }
    move_list named;
    for (const uci_move& m : legal) {
        if (upper(board.squares[m.from]) != piece || m.to != to) continue;
        if ((from_file >= 0 && file_of(m.from) != from_file) || (from_rank >= 0 && rank_of(m.from) != from_rank))
            continue;
        // When no promotion is named, a pawn reaching the last rank becomes a queen: "e8" fits
        // only the 'q' move of the four.
        bool promotion_fits = promotion != 0 ? m.promotion == promotion : (m.promotion == 0 || m.promotion == 'q');
        if (promotion_fits) named.push_back(m);
    }
    // The console program shortens a checking move's text with its mark, so "Ne4+" may be all
    // that tells two knights apart: a mark chooses the checking moves among those named. It
    // decides nothing more: a mark that none of them fits (the mate mark of a mate score that is
    // not one) leaves the text read without it.
    if (has_mark(text)) {
        move_list checking;
        std::copy_if(named.begin(), named.end(), std::back_inserter(checking),
                     [&](const uci_move& m) { return gives_check(board, m); });
        if (!checking.empty()) named = checking;
    }
    // None or several left means that the text does not settle on one move.
    if (named.size() != 1) return false;
    move = named.front();
    return true;
}

std::string first_legal_move(const uci_board& board) {
    move_list moves = board_legal_moves(board);
    // "0000" is the null move of the UCI protocol, given when the side is mated or stalemated.
    return moves.empty() ? "0000" : coord_move(moves.front());
}

std::string coord_move(const uci_move& move) {
    std::string text{static_cast<char>('a' + file_of(move.from)), static_cast<char>('1' + rank_of(move.from)),
                     static_cast<char>('a' + file_of(move.to)), static_cast<char>('1' + rank_of(move.to))};
    if (move.promotion != 0) text += move.promotion;
    return text;
}

std::string console_move_text(const uci_board& board, const uci_move& move) {
    if (upper(board.squares[move.from]) == 'K') {
        // As in board_make_move, a king's step of two files can only be castling.
        int files = file_of(move.to) - file_of(move.from);
        if (files == 2) return "o-o";
        if (files == -2) return "o-o-o";
    }
    // The promotion is passed as 0 because coord_move would add its letter without the "=": the
    // text must be "e7e8=Q", not "e7e8q".
    std::string text = coord_move(uci_move{move.from, move.to, 0});
    if (move.promotion != 0) {
        text += '=';
        text += upper(move.promotion);
    }
    return text;
}

}  // namespace dv
