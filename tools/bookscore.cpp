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
#include "core/search/iterate.h"
#include "core/search/root_list.h"
#include "tools/bookpos.h"

namespace dv::bookbuild {
namespace {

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

// Value of a root move after search_every_move; `missing` when it is not in the root list.
constexpr word missing = std::numeric_limits<word>::min();

word value_of(word move) {
    for (word k = 1; k <= lend(1); ++k)
        if (rootrec(1, k) == move) return std::clamp(rootrec(5, k), -valuecap, valuecap);
    return missing;
}

struct job {
    std::size_t parent;
    std::vector<std::size_t> children;
};

// The parents with the positions first reached from them, in the order of the positions.
std::vector<job> jobs_of(const std::vector<lineposition>& positions) {
    std::vector<std::vector<std::size_t>> children(positions.size());
    for (std::size_t i = 1; i < positions.size(); ++i) children[positions[i].parent].push_back(i);
    std::vector<job> jobs;
    for (std::size_t p = 0; p < positions.size(); ++p)
        if (!children[p].empty()) jobs.push_back({p, std::move(children[p])});
    return jobs;
}

// Worker w of n: every n-th job, the values into the shared array.
void work(const std::vector<lineposition>& positions, const std::vector<job>& jobs, word d, std::size_t w,
          std::size_t n, word* values) {
    for (std::size_t j = w; j < jobs.size(); j += n) {
        setup(positions[jobs[j].parent].fen);
        search_every_move(d);
        for (std::size_t c : jobs[j].children) values[c] = value_of(positions[c].move);
    }
}

}  // namespace

void score(std::vector<lineposition>& positions, word d, int workers) {
    const auto jobs = jobs_of(positions);
    const std::size_t n = static_cast<std::size_t>(std::max(workers, 1));
    const std::size_t bytes = positions.size() * sizeof(word);
    void* shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::runtime_error("no memory for the values");
    auto* values = static_cast<word*>(shared);
    std::fflush(nullptr);
    std::vector<pid_t> pids;
    for (std::size_t w = 0; w < n; ++w) {
        const pid_t pid = fork();
        if (pid < 0) throw std::runtime_error("cannot start a worker");
        if (pid == 0) {
            int status = 0;
            try {
                work(positions, jobs, d, w, n, values);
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
    positions[0].value = startvalue;
    for (std::size_t i = 1; i < positions.size(); ++i) positions[i].value = values[i];
    munmap(shared, bytes);
    if (failed) throw std::runtime_error("a worker failed");
    for (const auto& p : positions)
        if (p.value == missing) throw std::logic_error("a line move missing from its parent's root list");
    std::fprintf(stderr, "%zu positions searched to depth %ld by %zu workers\n", jobs.size(), static_cast<long>(d), n);
}

}  // namespace dv::bookbuild
