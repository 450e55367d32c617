#pragma once
// The UCI options: the values the GUI set and what the console program was last told of them.

namespace dv {

// The options as the GUI set them, and as the console program last heard of them.
struct option_values {
    int opt_ponder = 0;
    int opt_ownbook = 1;
    int opt_vitesse = 1;  // n x 200,000 nodes per second; 0 = no limit
    int tm_sent = 0;      // what the console program was last told of Ponder and OwnBook
    int ownbook_sent = 1;
};

}  // namespace dv
