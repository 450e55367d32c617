#pragma once
// The GUI's side of a test game: positions and legality checked on the protocol layer's board.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "protocol/board.h"

namespace dv {

inline uci_board board_of(std::string_view fen, const std::vector<std::string>& moves) {
    uci_board b;
    EXPECT_TRUE(board_from_fen(b, fen));
    for (const std::string& text : moves) {
        uci_move m;
        EXPECT_TRUE(find_coord_move(b, text, m)) << text;
        board_make_move(b, m);
    }
    return b;
}

inline bool is_legal(const uci_board& board, const std::string& text) {
    uci_move m;
    return find_coord_move(board, text, m);
}

}  // namespace dv
