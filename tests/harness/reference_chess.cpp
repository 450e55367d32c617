/*
 * Plays chess by plain rules on a board of 64 FEN letters. Moves are found in two passes:
 * pseudo_legal_moves lists what the pieces can reach, then legal_moves plays each one on a copy
 * and drops those that leave the mover's king attacked. The attack test serves both that filter
 * and castling. Playing a move does not check it, so moves should come from legal_moves or find
 * for the same position. Copying whole positions costs time but means that no move ever has to be
 * taken back.
 */
#include "tests/harness/reference_chess.h"

#include <cctype>
#include <sstream>

namespace dv::test {
namespace {

struct step {
    int rank;
    int file;
};

constexpr step knight_steps[] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
constexpr step straight[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr step diagonal[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr step all_around[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

constexpr int rank_of(int square) { return square / 8; }
constexpr int file_of(int square) { return square % 8; }

// The square one step away, or -1 off the board.
int shifted(int square, step s) {
    // Rank and file are stepped and tested apart because a bare square number would wrap: h1 is 7,
    // and one file further would be 8, which is a2.
    int r = rank_of(square) + s.rank, f = file_of(square) + s.file;
    return r < 0 || r > 7 || f < 0 || f > 7 ? -1 : 8 * r + f;
}

// The cast matters: isupper and tolower are undefined for a negative char.
bool is_white(char piece) { return std::isupper(static_cast<unsigned char>(piece)) != 0; }
char kind(char piece) { return static_cast<char>(std::tolower(static_cast<unsigned char>(piece))); }
// False for an empty square whichever colour is asked for, so "not own" means empty or enemy.
bool own(char piece, bool white) { return piece != 0 && is_white(piece) == white; }

std::string square_name(int square) {
    return {static_cast<char>('a' + file_of(square)), static_cast<char>('1' + rank_of(square))};
}

}  // namespace

std::string coordinate(const ref_move& move) {
    std::string text = square_name(move.from) + square_name(move.to);
    if (move.promotion != 0) text += move.promotion;
    return text;
}

ref_position ref_position::start() { return *from_fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"); }

// Checks the form only: eight ranks of eight files and a side letter. The number of kings, pawns
// on the end ranks and castling rights that do not fit the board all pass.
std::optional<ref_position> ref_position::from_fen(std::string_view fen) {
    std::istringstream in{std::string(fen)};
    std::string placement, side, castling = "-", en_passant = "-";
    int halfmoves = 0;
    // Placement and side are required. The later fields keep their defaults when the text ends
    // early.
    if (!(in >> placement >> side)) return std::nullopt;
    in >> castling >> en_passant >> halfmoves;
    ref_position p;
    int rank = 7, file = 0;
    for (char c : placement) {
        if (c == '/') {
            // A slash is accepted only after a full rank, and an eighth slash takes rank below 0
            // and is refused.
            if (file != 8 || --rank < 0) return std::nullopt;
            file = 0;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
        } else if (std::string_view("pnbrqkPNBRQK").find(c) != std::string_view::npos && file < 8) {
            // The file < 8 test just before keeps this write inside its rank; a digit that
            // overshoots is caught after the branch.
            p.squares_[static_cast<std::size_t>(8 * rank + file++)] = c;
        } else {
            return std::nullopt;
        }
        if (file > 8) return std::nullopt;
    }
    if (rank != 0 || file != 8 || (side != "w" && side != "b")) return std::nullopt;
    p.white_to_move_ = side == "w";
    for (char c : castling) {
        // The letter's index gives its bit: 'k' is at 2, so 1 << 2 = 4. Other characters, '-'
        // among them, are skipped.
        if (auto at = std::string_view("KQkq").find(c); at != std::string_view::npos) p.castling_ |= 1 << at;
    }
    // e3 becomes 8 * 2 + 4 = 20. A field of another form is ignored and leaves -1.
    if (en_passant.size() == 2 && en_passant[0] >= 'a' && en_passant[0] <= 'h' &&
        (en_passant[1] == '3' || en_passant[1] == '6'))
        p.en_passant_ = 8 * (en_passant[1] - '1') + (en_passant[0] - 'a');
    p.halfmoves_ = halfmoves;
    return p;
}

std::string ref_position::placement_and_side() const {
    std::string text;
    for (int rank = 7; rank >= 0; --rank) {
        int empty = 0;
        for (int file = 0; file < 8; ++file) {
            char piece = at(8 * rank + file);
            if (piece == 0) {
                ++empty;
                continue;
            }
            // The empty squares counted so far go out before the piece: a rook on a8 and a king on
            // e8 alone give "r3k3", the last 3 coming from the check after the loop.
            if (empty > 0) text += static_cast<char>('0' + empty);
            empty = 0;
            text += piece;
        }
        if (empty > 0) text += static_cast<char>('0' + empty);
        if (rank > 0) text += '/';
    }
    return text + (white_to_move_ ? " w" : " b");
}

// The move number is not kept, so the text ends in 1 whatever from_fen read.
std::string ref_position::fen() const {
    std::string rights;
    for (int bit = 0; bit < 4; ++bit)
        if (castling_ & (1 << bit)) rights += "KQkq"[bit];
    return placement_and_side() + " " + (rights.empty() ? "-" : rights) + " " +
           (en_passant_ < 0 ? "-" : square_name(en_passant_)) + " " + std::to_string(halfmoves_) + " 1";
}

// Looks outward from the square for a piece that could reach it, which works because knight, king
// and sliding steps are symmetrical. What stands on the square itself plays no part, so empty
// squares can be asked about for castling.
bool ref_position::attacked(int square, bool by_white) const {
    auto holds = [&](int s, char piece_kind) { return s >= 0 && own(at(s), by_white) && kind(at(s)) == piece_kind; };
    for (step s : knight_steps)
        if (holds(shifted(square, s), 'n')) return true;
    for (step s : all_around)
        if (holds(shifted(square, s), 'k')) return true;
    // A white pawn attacks from the rank below the square, a black one from the rank above.
    int pawn_rank = by_white ? -1 : 1;
    if (holds(shifted(square, {pawn_rank, -1}), 'p') || holds(shifted(square, {pawn_rank, 1}), 'p')) return true;
    // The first piece met on a line decides, and anything behind it is hidden. The queen is
    // accepted in both calls, straight and diagonal.
    auto slides = [&](const step(&steps)[4], char slider) {
        for (step s : steps) {
            int t = shifted(square, s);
            while (t >= 0 && at(t) == 0) t = shifted(t, s);
            if (t >= 0 && own(at(t), by_white) && (kind(at(t)) == slider || kind(at(t)) == 'q')) return true;
        }
        return false;
    };
    return slides(straight, 'r') || slides(diagonal, 'b');
}

// A board without that king counts as not in check.
bool ref_position::in_check(bool white) const {
    for (int s = 0; s < 64; ++s)
        if (at(s) == (white ? 'K' : 'k')) return attacked(s, !white);
    return false;
}

void ref_position::add_pawn_moves(int from, std::vector<ref_move>& out) const {
    int forward = white_to_move_ ? 1 : -1;
    auto add = [&](int to) {
        // A move to an end rank becomes four moves, one for each promotion. Testing both ranks is
        // enough, since a pawn moves in one direction only.
        if (rank_of(to) == 0 || rank_of(to) == 7) {
            for (char promotion : {'q', 'r', 'b', 'n'}) out.push_back({from, to, promotion});
        } else {
            out.push_back({from, to, 0});
        }
    };
    int one = shifted(from, {forward, 0});
    if (one >= 0 && at(one) == 0) {
        add(one);
        // Nested under the single step, because a pawn may not jump over a piece on the square
        // between.
        int two = shifted(one, {forward, 0});
        bool home = rank_of(from) == (white_to_move_ ? 1 : 6);
        if (home && two >= 0 && at(two) == 0) add(two);
    }
    for (int side : {-1, 1}) {
        int to = shifted(from, {forward, side});
        // The en passant square is empty, so it needs its own test. With none set it is -1, which
        // cannot match after to >= 0.
        if (to >= 0 && ((at(to) != 0 && !own(at(to), white_to_move_)) || to == en_passant_)) add(to);
    }
}

void ref_position::add_castling(int king, std::vector<ref_move>& out) const {
    int home = white_to_move_ ? 4 : 60;
    // A king in check may not castle, nor one away from its home square.
    if (king != home || attacked(home, !white_to_move_)) return;
    char rook = white_to_move_ ? 'R' : 'r';
    int king_side = white_to_move_ ? 1 : 4, queen_side = white_to_move_ ? 2 : 8;
    auto free = [&](int s) { return at(s) == 0; };
    auto safe = [&](int s) { return !attacked(s, !white_to_move_); };
    if ((castling_ & king_side) && at(home + 3) == rook && free(home + 1) && free(home + 2) && safe(home + 1) &&
        safe(home + 2))
        out.push_back({home, home + 2, 0});
    // The square next to the rook (b1 or b8) must be empty but may be attacked, as the king does
    // not cross it.
    if ((castling_ & queen_side) && at(home - 4) == rook && free(home - 1) && free(home - 2) && free(home - 3) &&
        safe(home - 1) && safe(home - 2))
        out.push_back({home, home - 2, 0});
}

std::vector<ref_move> ref_position::pseudo_legal_moves() const {
    std::vector<ref_move> out;
    auto leap = [&](int from, const auto& steps) {
        for (step s : steps) {
            int to = shifted(from, s);
            if (to >= 0 && !own(at(to), white_to_move_)) out.push_back({from, to, 0});
        }
    };
    auto slide = [&](int from, const step(&steps)[4]) {
        for (step s : steps) {
            for (int to = shifted(from, s); to >= 0; to = shifted(to, s)) {
                if (own(at(to), white_to_move_)) break;
                out.push_back({from, to, 0});
                // An enemy piece can be taken, but the slide ends there.
                if (at(to) != 0) break;
            }
        }
    };
    for (int from = 0; from < 64; ++from) {
        if (!own(at(from), white_to_move_)) continue;
        switch (kind(at(from))) {
            case 'p': add_pawn_moves(from, out); break;
            case 'n': leap(from, knight_steps); break;
            case 'b': slide(from, diagonal); break;
            case 'r': slide(from, straight); break;
            case 'q':
                slide(from, diagonal);
                slide(from, straight);
                break;
            case 'k':
                leap(from, all_around);
                add_castling(from, out);
                break;
            default: break;
        }
    }
    return out;
}

std::vector<ref_move> ref_position::legal_moves() const {
    std::vector<ref_move> legal;
    for (const ref_move& m : pseudo_legal_moves()) {
        ref_position next = *this;
        next.play(m);
        // play has changed the side in the copy, so the side is read from this position: the
        // mover's king is the one that matters. This removes moves of pinned pieces and king steps
        // into attack.
        if (!next.in_check(white_to_move_)) legal.push_back(m);
    }
    return legal;
}

// Needs the exact text: a promotion given as "e7e8" without its letter finds nothing.
std::optional<ref_move> ref_position::find(std::string_view text) const {
    for (const ref_move& m : legal_moves())
        if (coordinate(m) == text) return m;
    return std::nullopt;
}

// The order counts: the piece and the capture are read before the board changes, and the old en
// passant square is used before it is replaced.
void ref_position::play(const ref_move& move) {
    auto square = [&](int s) -> char& { return squares_[static_cast<std::size_t>(s)]; };
    char piece = at(move.from);
    bool pawn = kind(piece) == 'p';
    bool capture = at(move.to) != 0;
    if (pawn && move.to == en_passant_) {
        // The taken pawn is not on the target square: white capturing on e6 (44) removes the pawn
        // on e5 (36).
        square(move.to + (white_to_move_ ? -8 : 8)) = 0;
        capture = true;
    }
    // The square passed over: e2e4 gives (12 + 28) / 2 = 20, e3. It is set after every double
    // step, even when no enemy pawn can use it.
    en_passant_ = pawn && (move.to - move.from == 16 || move.from - move.to == 16) ? (move.from + move.to) / 2 : -1;
    // Only castling moves a king by two. For e1g1 the rook on h1 (7) changes places with the empty
    // f1 (5).
    if (kind(piece) == 'k' && move.to - move.from == 2) std::swap(square(move.from + 3), square(move.from + 1));
    if (kind(piece) == 'k' && move.from - move.to == 2) std::swap(square(move.from - 4), square(move.from - 1));
    if (move.promotion != 0)
        piece = white_to_move_ ? static_cast<char>(std::toupper(static_cast<unsigned char>(move.promotion)))
                               : move.promotion;
    square(move.to) = piece;
    square(move.from) = 0;
    // A right goes with any move from or to the king's or the rook's home square.
    constexpr struct {
        int square;
        int rights;
    } homes[] = {{4, 3}, {0, 2}, {7, 1}, {60, 12}, {56, 8}, {63, 4}};
    // More than one entry can match: a rook going from a1 to a8 clears 2 for its own side and 8
    // for the other.
    for (auto h : homes)
        if (move.from == h.square || move.to == h.square) castling_ &= ~h.rights;
    halfmoves_ = pawn || capture ? 0 : halfmoves_ + 1;
    white_to_move_ = !white_to_move_;
}

// Counts the move sequences of exactly this depth: 20 from the starting position at depth 1 and
// 400 at depth 2. A finished game adds 0 when depth is left. The depth must not be negative.
std::uint64_t perft(const ref_position& position, int depth) {
    if (depth == 0) return 1;
    std::uint64_t total = 0;
    for (const ref_move& m : position.legal_moves()) {
        ref_position next = position;
        next.play(m);
        total += perft(next, depth - 1);
    }
    return total;
}

}  // namespace dv::test
