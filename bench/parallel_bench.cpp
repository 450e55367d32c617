// Time to a fixed depth over the search positions with 1, 2, 4 and 8 processors: the speed-up over
// one processor, the nodes per second, the size of the tree against one processor's and how busy
// the processors were. The node counts differ between runs: the processors' timing decides which
// of them searches what, so every configuration is run several times and the medians are printed.
//
// "parallel" searches at the search bench's depths (a fraction of a second each), "scaling" two
// plies deeper (several seconds each at one processor), long enough for the processors' start
// and end to matter little. On a shared machine pin the run to a set of cores (taskset -c 0-7).
// DV_BENCH_REPEATS (default 3) and DV_BENCH_PROCESSORS (default "1,2,4,8"; one processor comes
// first whether listed or not) change the runs.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench.h"
#include "core/areas/gamcom.h"
#include "core/areas/shared_word.h"
#include "core/areas/splitcom.h"
#include "core/search/processors.h"
#include "lab/bench_positions.h"
#include "lab/fen.h"
#include "lab/search_root.h"

namespace {

using dv::word;

// How many processors were busy, sampled every millisecond while a search runs.
class busy_sampler {
public:
    explicit busy_sampler(word n) : n_(n), thread_([this] { run(); }) {}
    ~busy_sampler() {
        stop_ = true;
        thread_.join();
    }
    busy_sampler(const busy_sampler&) = delete;
    busy_sampler& operator=(const busy_sampler&) = delete;

    long long samples() const { return samples_; }
    long long busy() const { return busy_; }    // processors found busy, summed over the samples
    long long alone() const { return alone_; }  // samples with one processor busy

private:
    void run() {
        while (!stop_) {
            word b = 0;
            for (word p = 1; p <= n_; ++p) b += dv::seen(dv::pidbusy(p)) != 0 ? 1 : 0;
            samples_ += 1;
            busy_ += b;
            alone_ += b == 1 ? 1 : 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    word n_;
    std::atomic<bool> stop_{false};
    long long samples_ = 0, busy_ = 0, alone_ = 0;
    std::thread thread_;
};

struct run {
    double seconds = 0;
    long long nodes = 0;
    long long samples = 0, busy = 0, alone = 0;
};

run search_all(word n, word deeper) {
    run r;
    for (const auto& p : dv::lab::bench_positions) {
        dv::lab::place_fen(p.fen, dv::lab::fen_colour(p.fen));
        dv::lab::fresh_search();  // the reset ends the processors: start them again
        dv::lab::rootlist();
        dv::nproc = n;
        dv::start_processors(n);
        const auto start = std::chrono::steady_clock::now();
        {
            busy_sampler s(n);
            dv::lab::search_depth(p.depth + deeper);
            r.samples += s.samples();
            r.busy += s.busy();
            r.alone += s.alone();
        }
        r.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        r.nodes += dv::nodestot;
    }
    dv::end_all_processors();
    dv::nproc = 1;
    return r;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 != 0 ? v[m] : (v[m - 1] + v[m]) / 2;
}

int repeats() {
    const char* s = std::getenv("DV_BENCH_REPEATS");
    const int n = s != nullptr ? std::atoi(s) : 3;
    return std::max(n, 1);
}

std::vector<word> processor_counts() {
    std::vector<word> counts{1};
    const char* s = std::getenv("DV_BENCH_PROCESSORS");
    const std::string list = s != nullptr ? s : "1,2,4,8";
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t comma = std::min(list.find(',', at), list.size());
        const word n = std::atoi(list.substr(at, comma - at).c_str());
        if (n >= 2 && n <= dv::maxproc && std::find(counts.begin(), counts.end(), n) == counts.end())
            counts.push_back(n);
        at = comma + 1;
    }
    return counts;
}

// Each repeat runs every processor count once, so that a change in the machine's load falls on
// all of them alike; the speed-up of a repeat is against that repeat's one-processor time.
void measure(word deeper) {
    const std::vector<word> counts = processor_counts();
    const int reps = repeats();
    std::vector<std::vector<run>> runs(counts.size());
    for (int i = 0; i < reps; ++i) {
        for (std::size_t c = 0; c < counts.size(); ++c) {
            runs[c].push_back(search_all(counts[c], deeper));
            const run& r = runs[c].back();
            std::printf("repeat %d  processors %2lld  %9.3f s  %12lld nodes\n", i + 1,
                        static_cast<long long>(counts[c]), r.seconds, r.nodes);
            std::fflush(stdout);
        }
    }
    std::printf(
        "processors  seconds  speed-up   nodes/s  nodes/s ratio  per processor  tree size  busy  idle %%  alone %%\n");
    double one_rate = 0;
    for (std::size_t c = 0; c < counts.size(); ++c) {
        std::vector<double> seconds, speedup, rate, tree, busy, idle, alone;
        for (int i = 0; i < reps; ++i) {
            const run& r = runs[c][static_cast<std::size_t>(i)];
            const double n = static_cast<double>(counts[c]);
            const double avgbusy = r.samples > 0 ? static_cast<double>(r.busy) / r.samples : n;
            seconds.push_back(r.seconds);
            speedup.push_back(runs[0][static_cast<std::size_t>(i)].seconds / r.seconds);
            rate.push_back(r.nodes / r.seconds);
            tree.push_back(static_cast<double>(r.nodes) / runs[0][static_cast<std::size_t>(i)].nodes);
            busy.push_back(avgbusy);
            idle.push_back(100.0 * (1.0 - avgbusy / n));
            alone.push_back(r.samples > 0 ? 100.0 * r.alone / r.samples : 0);
        }
        const double m = median(rate);
        if (c == 0) one_rate = m;
        std::printf("%10lld %8.2f %9.2f %9.0f %14.2f %14.2f %10.2f %5.2f %7.1f %8.1f\n",
                    static_cast<long long>(counts[c]), median(seconds), median(speedup), m, m / one_rate,
                    m / one_rate / counts[c], median(tree), median(busy), median(idle), median(alone));
    }
}

}  // namespace

DV_BENCHMARK(parallel) { measure(0); }

DV_BENCHMARK(scaling) { measure(2); }
