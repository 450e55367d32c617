/*
 * Turns text lines into move lists, then plays all lines in step, one ply per round, merging those
 * that meet in the same position. Each line's path holds indices into one shared position list.
 * The moves are resolved against a single board, so a position has to be set up before its moves
 * are named or keyed.
 */
#include "tools/booklines.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "lab/book_position.h"
#include "lab/named_move.h"

namespace dv::bookbuild {
namespace {

// The moves of a text line after its name tag.
std::vector<std::string> moves_of(const std::string& text, const std::string& where) {
    std::string rest = text;
    const auto open = text.find_first_not_of(" \t");
    if (open != std::string::npos && text[open] == '[') {
        const auto close = text.find(']', open);
        if (close == std::string::npos) throw std::runtime_error(where + ": name tag not closed");
        rest = text.substr(close + 1);
    }
    std::istringstream in(rest);
    std::vector<std::string> moves;
    for (std::string m; in >> m;) moves.push_back(m);
    if (moves.empty()) throw std::runtime_error(where + ": no moves");
    return moves;
}

// Positions are only appended, so an index handed out stays valid until take() moves the list
// away.
class collector {
public:
    collector() {
        lab::mover_setup(lab::startfen);
        add({lab::startfen, lab::bookkey(), 1, 0});
    }

    // The lines standing at position `from` go on by their moves at ply p: the position is set up
    // once for all of them.
    void advance(std::size_t from, const std::vector<std::size_t>& which, std::size_t p,
                 const std::vector<openingline>& lines, std::vector<std::vector<std::size_t>>& paths) {
        lab::mover_setup(positions_[from].fen);
        // Lines sharing a move text resolve it once; different texts for one move still meet in
        // reach() through the key.
        std::map<std::string, std::size_t> reached;  // by move text
        for (std::size_t l : which) {
            const std::string& text = lines[l].moves[p];
            auto it = reached.find(text);
            if (it == reached.end()) {
                const word mv = lab::named_move(text);
                if (mv == 0)
                    throw std::runtime_error(lines[l].where + ": no legal move " + text + " at ply " +
                                             std::to_string(p + 1));
                it = reached.emplace(text, reach(from, mv)).first;
            }
            paths[l].push_back(it->second);
        }
    }

    std::vector<theoryposition> take() { return std::move(positions_); }

private:
    // The position after `move` from the one on the board, added when it is new.
    std::size_t reach(std::size_t from, word move) {
        const word key = lab::key_after(move);
        const word white = 1 - positions_[from].white;
        const auto it = seen_.find({white, key});
        if (it != seen_.end()) return it->second;
        return add({lab::fen_after(move), key, white, positions_[from].ply + 1});
    }

    std::size_t add(theoryposition p) {
        // The size before the push is the index the new position gets, so this comes first.
        seen_.emplace(std::make_pair(p.white, p.key), positions_.size());
        positions_.push_back(std::move(p));
        return positions_.size() - 1;
    }

    std::vector<theoryposition> positions_;
    std::map<std::pair<word, word>, std::size_t> seen_;
};

}  // namespace

std::vector<openingline> readlines(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<openingline> all;
    int row = 0;
    for (std::string text; std::getline(in, text);) {
        // Skipped rows count too, so messages give the row as an editor shows it.
        ++row;
        // A comment needs its # in the first column; the \r lets blank rows with CRLF endings be
        // skipped.
        if (text.find_first_not_of(" \t\r") == std::string::npos || text[0] == '#') continue;
        const std::string where = path + ":" + std::to_string(row);
        all.push_back({where, moves_of(text, where)});
    }
    return all;
}

theory playlines(const std::vector<openingline>& lines) {
    collector positions;
    // Index 0 is the start position, which the collector's constructor adds.
    std::vector<std::vector<std::size_t>> paths(lines.size(), std::vector<std::size_t>{0});
    for (std::size_t p = 0;; ++p) {
        // The lines still going, by the position they stand at.
        std::map<std::size_t, std::vector<std::size_t>> at;
        // Before round p a path holds p + 1 indices, so its last is where move p is played. For
        // "e4 e5" and "e4 c5", round 0 sends both to index 1, round 1 to 2 and 3, giving paths 0 1
        // 2 and 0 1 3.
        for (std::size_t l = 0; l < lines.size(); ++l)
            if (p < lines[l].moves.size()) at[paths[l].back()].push_back(l);
        if (at.empty()) break;
        // The map goes by ascending index, which keeps the numbering of new positions the same
        // from run to run.
        for (const auto& [from, which] : at) positions.advance(from, which, p, lines, paths);
    }
    return {positions.take(), std::move(paths)};
}

}  // namespace dv::bookbuild
