#pragma once
// The name block: the opponent's name, which also names the game files.
namespace dv {

struct namcom_t {
    char oppname[20];  // blank-padded
};

inline namcom_t namcom = {{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                           ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}};

inline auto& oppname = namcom.oppname;

}  // namespace dv
