#pragma once
// The debug bits, dbgbits: set by the console's "db" command, which lists the set ones in this
// order. Each switches on a listing or trace lines of the search, but no_stores, which switches
// every tree-table store off (probes still answer from the entries made before), and thrashing,
// which also lets a processor refuse help requests while it thrashes.
#include "core/areas/array.h"

namespace dv::debugbit {

constexpr word root_list = 1;      // the ordered root moves with their scores
constexpr word bad_hash_move = 2;  // the board and the move of a bad move from the tree table
constexpr word no_stores = 4;      // no tree-table store
constexpr word splits = 8;         // the parallel search: splits and forwarded help requests
constexpr word unsplits = 16;      // blocks that one processor is left with
constexpr word merges = 32;        // results merged into a block, stops and unsplits sent
constexpr word shares = 64;        // bounds shared through a block
constexpr word control = 128;      // the control loop of the processors
constexpr word backups = 256;      // listed, but no routine traces the backups
constexpr word stops = 512;        // a processor's search stopped
constexpr word node_types = 1024;  // with splits: the node types of the split path
constexpr word thrashing = 2048;   // the thrashing control of help requests

}  // namespace dv::debugbit
