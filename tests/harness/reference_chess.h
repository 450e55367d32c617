#pragma once
// Chess rules of the tests' own, written apart from the engine and its UCI layer, so that the
// engine's answers are judged by rules that do not share its faults.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dv::test {

struct ref_move {
    int from = 0;  // 8 x rank + file: a1 = 0, h8 = 63
    int to = 0;
    char promotion = 0;  // 0 or one of q r b n
};

// e2e4, e7e8q.
std::string coordinate(const ref_move& move);

class ref_position {
public:
    static ref_position start();
    // A FEN text (the move counters may be left out); nothing when it is not one.
    static std::optional<ref_position> from_fen(std::string_view fen);
    std::string fen() const;
    // The placement and the side to move: equal for positions that count as a repetition.
    std::string placement_and_side() const;

    char at(int square) const { return squares_[static_cast<std::size_t>(square)]; }  // FEN letter or 0
    bool white_to_move() const { return white_to_move_; }
    bool attacked(int square, bool by_white) const;
    bool in_check(bool white) const;

    std::vector<ref_move> legal_moves() const;
    std::optional<ref_move> find(std::string_view coordinate) const;
    void play(const ref_move& move);

private:
    void add_pawn_moves(int from, std::vector<ref_move>& out) const;
    void add_castling(int king, std::vector<ref_move>& out) const;
    std::vector<ref_move> pseudo_legal_moves() const;

    std::array<char, 64> squares_{};
    bool white_to_move_ = true;
    int castling_ = 0;  // 1 K, 2 Q, 4 k, 8 q
    int en_passant_ = -1;
    int halfmoves_ = 0;
};

std::uint64_t perft(const ref_position& position, int depth);

}  // namespace dv::test
