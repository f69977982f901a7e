// The shift register's key stream for a long text, and the known-plaintext attack on a
// 48-cell register: every size's determinant and the 48 x 48 solution.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "ciphers/stream/LFSR.h"
#include "ciphers/stream/LFSRAttack.h"

namespace {

using namespace qor;

Lfsr register48() {
    return lfsrFromDigits(48, "101100111000111100001111100000111111000000111111",
                          "100000000000000000000000000000000000000000110111");
}

void BM_KeyStreamOfAMegabyte(benchmark::State& state) {
    for (auto _ : state) {
        Lfsr r = register48();
        std::string bits = lfsrKeyStream(r, 8u << 20);
        benchmark::DoNotOptimize(bits.data());
    }
}
BENCHMARK(BM_KeyStreamOfAMegabyte)->Unit(benchmark::kMillisecond);

// The yardstick: the same register stepped by a minimal branch-free loop with the
// processor's parity, written for the comparison.
__attribute__((target("popcnt"))) void BM_KeyStreamOfAMegabyte_MinimalLoop(
    benchmark::State& state) {
    for (auto _ : state) {
        const Lfsr r = register48();
        std::string bits(8u << 20, '0');
        std::uint64_t cells = r.cells;
        const std::uint64_t taps = r.taps, mask = (std::uint64_t{1} << 48) - 1;
        for (char& d : bits) {
            d = static_cast<char>('0' + ((cells >> 47) & 1));
            cells = ((cells << 1) | static_cast<std::uint64_t>(__builtin_parityll(cells & taps))) &
                    mask;
        }
        benchmark::DoNotOptimize(bits.data());
    }
}
BENCHMARK(BM_KeyStreamOfAMegabyte_MinimalLoop)->Unit(benchmark::kMillisecond);

void BM_AttackFortyEightCells(benchmark::State& state) {
    Lfsr r = register48();
    const std::string s = lfsrKeyStream(r, 96);
    for (auto _ : state) {
        auto sizes = possibleSizes(s);
        FeedbackSolution sol = solveFeedback(s, 48);
        benchmark::DoNotOptimize(sizes.data());
        benchmark::DoNotOptimize(sol.feedKey.data());
    }
}
BENCHMARK(BM_AttackFortyEightCells)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
