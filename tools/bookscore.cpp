#include "tools/bookscore.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "core/areas/ctlcom.h"
#include "core/areas/engcom.h"
#include "core/areas/gamcom.h"
#include "core/areas/root_record.h"
#include "core/search/iterate.h"
#include "core/search/root_list.h"
#include "lab/book_position.h"

namespace dv::bookbuild {
namespace {

constexpr std::size_t maxmoves = 120;           // room per position in the shared results (a position has at most 218)
constexpr std::size_t slot = 1 + 3 * maxmoves;  // the move count, then (move, key, value) per move

// The root list of the position on the board with the exact value of every root move at `d`.
void search_every_move(word d) {
    sortply1();  // the list in a good order for the deeper search
    const word keptnodes = statnodes;
    const word kepttrue = truevalue;
    statnodes = std::numeric_limits<word>::max();  // no progress lines
    truevalue = 1;
    sdepth = d;
    depth = 0;
    iterate();
    truevalue = kepttrue;
    statnodes = keptnodes;
}

// Worker w of n: every n-th position, its moves into the shared array.
void work(const std::vector<theoryposition>& positions, word d, std::size_t w, std::size_t n, word* out) {
    for (std::size_t i = w; i < positions.size(); i += n) {
        lab::mover_setup(positions[i].fen);
        search_every_move(d);
        word* s = out + i * slot;
        if (static_cast<std::size_t>(lend(1)) > maxmoves) throw std::length_error("too many moves");
        s[0] = lend(1);
        for (word k = 1; k <= lend(1); ++k) {
            word* m = s + 1 + 3 * (k - 1);
            m[0] = rootrec(root::move, k);
            m[2] = std::clamp(rootrec(root::dynamic_score, k), -valuecap, valuecap);
        }
        // The keys from the position itself, not from what the search left.
        lab::mover_setup(positions[i].fen);
        for (word k = 0; k < s[0]; ++k) s[2 + 3 * k] = lab::key_after(s[1 + 3 * k]);
    }
}

}  // namespace

std::vector<std::vector<successor>> score(const std::vector<theoryposition>& positions, word d, int workers) {
    const std::size_t n = static_cast<std::size_t>(std::max(workers, 1));
    const std::size_t bytes = positions.size() * slot * sizeof(word);
    void* shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::runtime_error("no memory for the values");
    auto* out = static_cast<word*>(shared);
    std::fflush(nullptr);
    std::vector<pid_t> pids;
    for (std::size_t w = 0; w < n; ++w) {
        const pid_t pid = fork();
        if (pid < 0) throw std::runtime_error("cannot start a worker");
        if (pid == 0) {
            int status = 0;
            try {
                work(positions, d, w, n, out);
            } catch (...) {
                status = 1;
            }
            _exit(status);
        }
        pids.push_back(pid);
    }
    bool failed = false;
    for (pid_t pid : pids) {
        int status = 0;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) failed = true;
    }
    std::vector<std::vector<successor>> all(positions.size());
    for (std::size_t i = 0; i < positions.size() && !failed; ++i) {
        const word* s = out + i * slot;
        for (word k = 0; k < s[0]; ++k) all[i].push_back({s[1 + 3 * k], s[2 + 3 * k], s[3 + 3 * k]});
    }
    munmap(shared, bytes);
    if (failed) throw std::runtime_error("a worker failed");
    std::fprintf(stderr, "%zu positions searched to depth %ld by %zu workers\n", positions.size(), static_cast<long>(d),
                 n);
    return all;
}

}  // namespace dv::bookbuild
