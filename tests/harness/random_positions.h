#pragma once
// Seeded random chess material for long exchanges with the engine: positions, move lists and
// FEN texts that cannot be read.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/harness/reference_chess.h"

namespace dv::test {

// Draws depend only on the seed (no library distribution in between), so a run can be replayed.
class seeded_random {
public:
    explicit seeded_random(std::uint64_t seed) : engine_(seed) {}
    int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool percent(int p) { return below(100) < p; }

private:
    std::mt19937_64 engine_;
};

// A legal position: one king each, the side not to move not in check, pawns on ranks 2 to 7;
// now and then one in which the side to move is mated or stalemated.
ref_position random_position(seeded_random& random);
// A position as full as the engine's piece lists allow or nearly (16 men a side, pawns and promoted
// pieces within 8); now and then the one with 218 moves.
ref_position crowded_position(seeded_random& random);
// A position beyond the engine's piece lists: a ninth pawn or promoted piece, often past 16 men.
std::string overfull_fen(seeded_random& random);
// Up to `plies` random legal moves, played on the position; fewer when the game ends.
std::vector<ref_move> random_moves(ref_position& position, int plies, seeded_random& random);
// A FEN text that is no chess position the engine can set up.
std::string unreadable_fen(seeded_random& random);
}  // namespace dv::test
