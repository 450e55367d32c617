/*
 * Each DV_BENCHMARK use makes a static registrar whose constructor appends the benchmark's name
 * and function to the shared registry() before main runs, so a runner only has to walk that
 * vector.
 */
#pragma once
// A tiny benchmark registry: each benchmark file registers itself with DV_BENCHMARK(name) { ... }.
#include <functional>
#include <string>
#include <vector>

namespace dv::bench {

struct entry {
    std::string name;
    std::function<void()> run;
};

std::vector<entry>& registry();

struct registrar {
    registrar(std::string name, std::function<void()> run) { registry().push_back({std::move(name), std::move(run)}); }
};

}  // namespace dv::bench

#define DV_BENCH_CAT2(a, b) a##b
// The extra level lets macro arguments expand before ## pastes them together.
#define DV_BENCH_CAT(a, b) DV_BENCH_CAT2(a, b)
#define DV_BENCHMARK(name)                                                                           \
    static void DV_BENCH_CAT(bench_, name)();                                                        \
    static ::dv::bench::registrar DV_BENCH_CAT(bench_reg_, name)(#name, DV_BENCH_CAT(bench_, name)); \
    static void DV_BENCH_CAT(bench_, name)()
