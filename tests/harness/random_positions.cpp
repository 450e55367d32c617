#include "tests/harness/random_positions.h"

#include <array>
#include <utility>

namespace dv::test {
namespace {

// True also when a equals b, so two kings drawn on the same square are refused by the same test as
// neighbours.
bool kings_touch(int a, int b) {
    int ranks = a / 8 - b / 8, files = a % 8 - b % 8;
    return ranks >= -1 && ranks <= 1 && files >= -1 && files <= 1;
}

// Draws again until it hits a free square, so one must exist in the range. The caller places at
// most 32 pieces, and a pawn's range of 8 to 55 (a2 to h7) has 48 squares.
int empty_square(const std::array<char, 64>& squares, seeded_random& random, bool pawn) {
    while (true) {
        int s = pawn ? random.between(8, 55) : random.below(64);
        if (squares[static_cast<std::size_t>(s)] == 0) return s;
    }
}

std::string placement_fen(const std::array<char, 64>& squares, bool white_to_move, std::string castling) {
    std::string text;
    for (int rank = 7; rank >= 0; --rank) {
        for (int file = 0; file < 8; ++file) {
            char piece = squares[static_cast<std::size_t>(8 * rank + file)];
            if (piece != 0) {
                text += piece;
            } else if (!text.empty() && text.back() >= '1' && text.back() <= '7') {
                // Lengthens the run being written: three empty squares give '1', then '2', then
                // '3'. The '/' between ranks keeps a run from crossing into the next one.
                ++text.back();
            } else {
                text += '1';
            }
        }
        if (rank > 0) text += '/';
    }
    return text + (white_to_move ? " w " : " b ") + (castling.empty() ? "-" : castling) + " - 0 1";
}

std::optional<ref_position> try_random_position(seeded_random& random) {
    std::array<char, 64> squares{};
    int white_king = random.below(64), black_king = random.below(64);
    if (kings_touch(white_king, black_king)) return std::nullopt;
    squares[static_cast<std::size_t>(white_king)] = 'K';
    squares[static_cast<std::size_t>(black_king)] = 'k';
    // Few pieces as often as many: endings, where the console program's own draw rules come in.
    int fill = random.between(0, 100);
    for (const char* side : {"PNBRQ", "pnbrq"}) {
        const int most[] = {8, 2, 2, 2, 1};
        for (int k = 0; k < 5; ++k) {
            // Scales the drawn count down, rounding towards zero: 7 pawns with fill 50 give 7 * 50
            // / 100 = 3.
            int count = random.below(most[k] + 1) * fill / 100;
            for (int i = 0; i < count; ++i)
                squares[static_cast<std::size_t>(empty_square(squares, random, k == 0))] = side[k];
        }
    }
    std::string castling;
    auto holds = [&](int s, char piece) { return squares[static_cast<std::size_t>(s)] == piece; };
    // The percentage is drawn only when king and rook stand at home (e1 = 4, h1 = 7), so a right
    // never contradicts the board.
    if (holds(4, 'K') && holds(7, 'R') && random.percent(60)) castling += 'K';
    if (holds(4, 'K') && holds(0, 'R') && random.percent(60)) castling += 'Q';
    if (holds(60, 'k') && holds(63, 'r') && random.percent(60)) castling += 'k';
    if (holds(60, 'k') && holds(56, 'r') && random.percent(60)) castling += 'q';
    auto position = ref_position::from_fen(placement_fen(squares, random.percent(50), castling));
    // The side that has just moved may not have left its king attacked.
    if (position->in_check(!position->white_to_move())) return std::nullopt;
    return position;
}

// The men of one side besides its king: pawns, knights, bishops, rooks, queens.
using army = std::array<int, 5>;

// Both kings and the two armies on random squares, either side to move.
std::string armies_fen(seeded_random& random, const army& white, const army& black) {
    std::array<char, 64> squares{};
    int white_king = 0, black_king = 0;
    do {
        white_king = random.below(64);
        black_king = random.below(64);
    } while (kings_touch(white_king, black_king));
    squares[static_cast<std::size_t>(white_king)] = 'K';
    squares[static_cast<std::size_t>(black_king)] = 'k';
    for (auto [letters, men] : {std::pair{"PNBRQ", white}, std::pair{"pnbrq", black}})
        for (std::size_t k = 0; k < 5; ++k)
            for (int i = 0; i < men[k]; ++i)
                squares[static_cast<std::size_t>(empty_square(squares, random, k == 0))] = letters[k];
    return placement_fen(squares, random.percent(50), "");
}

// Pawns and a first set of pieces (one queen, up to two rooks, bishops and knights), and a piece
// more for each pawn short of 8, most of the time: a promoted pawn. 16 men with the king at most.
army full_army(seeded_random& random) {
    army men = {random.between(0, 8), random.between(1, 2), random.between(1, 2), random.between(1, 2), 1};
    for (int promoted = 8 - men[0]; promoted > 0; --promoted)
        if (random.percent(85)) ++men[static_cast<std::size_t>(random.between(1, 4))];
    return men;
}

}  // namespace

ref_position crowded_position(seeded_random& random) {
    if (random.percent(5)) return *ref_position::from_fen("R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1");
    while (true) {
        auto position = ref_position::from_fen(armies_fen(random, full_army(random), full_army(random)));
        if (!position->in_check(!position->white_to_move())) return *position;
    }
}

std::string overfull_fen(seeded_random& random) {
    if (random.percent(10)) return "rnbqkbnr/pppppppp/nnnnnnnn/8/8/NNNNNNNN/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    army over = {random.between(0, 8), 2, 2, 2, 1};
    for (int promoted = 8 - over[0]; promoted > 0; --promoted) ++over[static_cast<std::size_t>(random.between(1, 4))];
    // A ninth pawn, or a piece that no pawn is left to stand for, or several.
    for (int more = random.between(1, 3); more > 0; --more) ++over[static_cast<std::size_t>(random.below(5))];
    army other = full_army(random);
    return random.percent(50) ? armies_fen(random, over, other) : armies_fen(random, other, over);
}

ref_position random_position(seeded_random& random) {
    if (random.percent(4)) {
        // Two checkmates (first and third) and two stalemates.
        const char* ended[] = {"7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1",
                               "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3",
                               "k7/8/1QK5/8/8/8/8/8 b - - 0 1"};
        return *ref_position::from_fen(ended[random.below(4)]);
    }
    while (true)
        if (auto position = try_random_position(random)) return *position;
}

std::vector<ref_move> random_moves(ref_position& position, int plies, seeded_random& random) {
    std::vector<ref_move> played;
    for (int i = 0; i < plies; ++i) {
        std::vector<ref_move> legal = position.legal_moves();
        // Must come before the draw: below(0) would divide by zero.
        if (legal.empty()) break;
        played.push_back(legal[static_cast<std::size_t>(random.below(static_cast<int>(legal.size())))]);
        position.play(played.back());
    }
    return played;
}

std::string unreadable_fen(seeded_random& random) {
    const char* texts[] = {
        "4k3/8/8/8/8/8/8/4X2R w - - 0 1",                             // no such piece
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNRR w KQkq - 0 1",  // nine files
        "4k3/8/8/8/8/8/8/8/4K3 w - - 0 1",                            // nine ranks
        "4k3/8/8/8/8/8/8/8 w - - 0 1",                                // no white king
        "4k3/8/8/8/8/8/8/3KK3 w - - 0 1",                             // two white kings
        "4k2P/8/8/8/8/8/8/4K3 w - - 0 1",                             // a pawn on the last rank
        "4k3/8/8/8/8/8/8/p3K3 b - - 0 1",                             // a pawn on the first rank
        "4k3/8/8/8/8/8/4K3 w - - 0 1",                                // seven ranks
        "4k3/9/8/8/8/8/8/4K3 w - - 0 1",                              // a rank of nine squares
        "4k3/8/8/8/8/8/8/4K3 x - - 0 1",                              // side x
        "4k3/8/8/8/8/8/8/4K3 W - - 0 1",                              // side W
        "4k3/8/8/8/8/8/8/4K2r b - - 0 1",                             // the waiting king in check
    };
    return texts[random.below(static_cast<int>(std::size(texts)))];
}

}  // namespace dv::test
