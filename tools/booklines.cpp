#include "tools/booklines.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "core/ctlcom.h"
#include "core/engcom.h"
#include "core/moveinput.h"
#include "core/movetext.h"
#include "core/rootlist.h"
#include "core/wordpk.h"
#include "tests/support/think.h"
#include "tools/bookpos.h"

namespace dv::bookbuild {
namespace {

// The legal move of the root position that the text names.
word named_move(const std::string& text) {
    textwords(text, cmdline.at(1), 80);
    word quiet = 0;
    input(quiet);
    if (retflag != 0) return 0;
    const word from = mfrom, to = mto, type = mtype;
    for (word mv : testsupport::legal_moves()) {
        mfrom = extrct(mv);
        if (mfrom == from && mto == to && mtype == type) return mv;
    }
    return 0;
}

class collector {
public:
    explicit collector(std::size_t count) : count_(count) {}

    bool full() const { return positions_.size() >= count_; }

    // The position after `move` from `fen`; a new one is recorded. Returns its FEN.
    std::string reach(const std::string& fen, word move) {
        setup(fen);
        const std::string next = fen_after(move);
        const word key = key_after(move);
        const word white = whitetomove(next);
        if (seen_.emplace(std::make_pair(white, key), positions_.size()).second)
            positions_.push_back({next, key, white, true});
        return next;
    }

    // Marks the position that a line goes on from as no leaf.
    void goes_on(const std::string& fen) {
        setup(fen);
        const auto it = seen_.find({whitetomove(fen), bookkey()});
        if (it != seen_.end()) positions_[it->second].leaf = false;
    }

    std::vector<lineposition>& positions() { return positions_; }

private:
    std::size_t count_;
    std::vector<lineposition> positions_;
    std::map<std::pair<word, word>, std::size_t> seen_;
};

}  // namespace

std::vector<lineposition> playlines(const std::string& path, std::size_t count) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    struct line {
        int row;
        std::vector<std::string> moves;
        std::string fen = startfen;  // where the line stands
    };
    std::vector<line> all;
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        ++number;
        if (text.empty() || text[0] == '#') continue;
        std::istringstream moves(text);
        line l{number, {}};
        for (std::string m; moves >> m;) l.moves.push_back(m);
        all.push_back(std::move(l));
    }
    // Ply by ply over all the lines, so that every opening keeps its first moves when the count
    // cuts the lines short.
    collector lines(count);
    for (std::size_t p = 0; !lines.full(); ++p) {
        bool any = false;
        for (auto& l : all) {
            if (p >= l.moves.size() || lines.full()) continue;
            any = true;
            setup(l.fen);
            const word mv = named_move(l.moves[p]);
            if (mv == 0) throw std::runtime_error(path + ":" + std::to_string(l.row) + ": no move " + l.moves[p]);
            lines.goes_on(l.fen);
            l.fen = lines.reach(l.fen, mv);
        }
        if (!any) break;
    }
    std::fprintf(stderr, "%zu positions from the lines\n", lines.positions().size());
    // Short of the count: the leaves go on by the engine's best move, one round at a time.
    while (!lines.full()) {
        const std::size_t before = lines.positions().size();
        for (std::size_t i = 0; i < before && !lines.full(); ++i) {
            if (!lines.positions()[i].leaf) continue;
            const std::string fen = lines.positions()[i].fen;
            setup(fen);
            sortply1();
            if (lend(1) == 0) continue;
            lines.positions()[i].leaf = false;
            lines.reach(fen, mvlist(1));
        }
        if (lines.positions().size() == before) throw std::runtime_error("the lines cannot be continued");
    }
    return lines.positions();
}

}  // namespace dv::bookbuild
