// How often the genetic attack on the knapsack cipher succeeds, with the attack window's
// default parameters (population 200, mutation 0.5, 200 generations) and two smaller
// settings, on fixed seeds, so that every run of this program measures the same searches.
//  - Run: one random subset sum of a fresh key's public knapsack, the full search.
//  - Decipher: a 16-character text enciphered with a fresh key, every sum searched as the
//    window's Decipher does (mutation and the one-element repair only).
// Counters: success in percent, mean generations of a successful search, and for Decipher
// the share of characters recovered and of texts recovered whole.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/KnapsackGA.h"
#include "mainwindow/TextForms.h"
#include "numbers/Knapsack.h"
#include "workbench/Random.h"

namespace {

using namespace qor;

constexpr int kKeys = 50;  // seeds per row
const std::string kText = "Meet me at noon!";

Random seeded(std::uint64_t seed) {
    return Random(
        [tick = seed * 0x9E3779B97F4A7C15ull]() mutable { return tick += 0xD1B54A32D192ED03ull; });
}

KnapsackKey keyFor(long long n, std::uint64_t seed) {
    Random rng = seeded(seed);
    return makeKnapsackKey(n, "2", "10", rng);  // the key window's defaults
}

std::vector<BigNat> nats(const std::vector<std::string>& k) {
    std::vector<BigNat> v;
    for (const std::string& s : k) v.push_back(BigNat::fromDecimal(s));
    return v;
}

// Arguments: knapsack size, population, mutation probability in percent, generations.
KnapsackGAOptions options(const benchmark::State& state, bool full) {
    KnapsackGAOptions o;
    o.population = static_cast<int>(state.range(1));
    o.mutation = static_cast<double>(state.range(2)) / 100;
    o.generations = state.range(3);
    o.full = full;
    return o;
}

void rows(benchmark::internal::Benchmark* b) {
    for (long long n : {8, 12, 16}) {
        b->Args({n, 200, 50, 200});  // the window's defaults
        b->Args({n, 100, 50, 100});
        b->Args({n, 100, 5, 100});
    }
}

void BM_KnapsackGARun(benchmark::State& state) {
    const long long n = state.range(0);
    int found = 0;
    long long generations = 0;
    for (auto _ : state) {
        found = 0;
        generations = 0;
        for (int seed = 1; seed <= kKeys; ++seed) {
            const KnapsackGA ga(nats(keyFor(n, static_cast<std::uint64_t>(seed)).pub));
            Random rng = seeded(1000 + static_cast<std::uint64_t>(seed));
            std::string subset;
            for (long long j = 0; j < n; ++j) subset.push_back(rng.draw(2) ? '1' : '0');
            KnapsackGAResult r = ga.solve(ga.sum(subset), options(state, true), rng);
            if (r.found) {
                ++found;
                generations += r.generation;
            }
        }
    }
    state.counters["success_%"] = 100.0 * found / kKeys;
    state.counters["generations"] = found ? static_cast<double>(generations) / found : 0;
}
BENCHMARK(BM_KnapsackGARun)->Apply(rows)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_KnapsackGADecipher(benchmark::State& state) {
    const long long n = state.range(0);
    const size_t size = static_cast<size_t>(n);
    int sums = 0, found = 0, chars = 0, right = 0, whole = 0;
    long long generations = 0;
    for (auto _ : state) {
        sums = found = chars = right = whole = 0;
        generations = 0;
        for (int seed = 1; seed <= kKeys; ++seed) {
            const KnapsackKey key = keyFor(n, static_cast<std::uint64_t>(seed));
            const KnapsackGA ga(nats(key.pub));
            Random rng = seeded(2000 + static_cast<std::uint64_t>(seed));
            const KnapsackGAOptions o = options(state, false);
            const std::vector<std::string> cipher = knapsackEncipher(textToBits(kText), key.pub);
            std::string bits;
            for (const std::string& c : cipher) {
                KnapsackGAResult r =
                    ga.solve(c.empty() ? BigNat() : BigNat::fromDecimal(c), o, rng);
                ++sums;
                if (r.found) {
                    ++found;
                    generations += r.generation;
                }
                bits += r.found ? r.best : std::string(size, '2');
            }
            const std::string text = gaBitsToText(bits, cipher.size(), size);
            for (size_t i = 0; i < kText.size(); ++i, ++chars)
                if (i < text.size() && text[i] == kText[i]) ++right;
            if (text == kText) ++whole;
        }
    }
    state.counters["sums_found_%"] = 100.0 * found / sums;
    state.counters["chars_right_%"] = 100.0 * right / chars;
    state.counters["texts_whole_%"] = 100.0 * whole / kKeys;
    state.counters["generations"] = found ? static_cast<double>(generations) / found : 0;
}
BENCHMARK(BM_KnapsackGADecipher)->Apply(rows)->Iterations(1)->Unit(benchmark::kMillisecond);

// Time of one full search (the window's defaults) for a sum no subset makes, so every
// generation runs: sums in machine words (1) against big numbers throughout (0), with the
// same draws. Arguments: knapsack size, machine words.
void BM_KnapsackGASpeed(benchmark::State& state) {
    const long long n = state.range(0);
    const KnapsackGA ga(nats(keyFor(n, 7).pub));
    const BigNat beyond = ga.sum(std::string(static_cast<size_t>(n), '1')) + BigNat(1);
    KnapsackGAOptions o;
    o.machineWords = state.range(1) != 0;
    for (auto _ : state) {
        Random rng = seeded(77);
        KnapsackGAResult r = ga.solve(beyond, o, rng);
        benchmark::DoNotOptimize(r.best.data());
    }
}
BENCHMARK(BM_KnapsackGASpeed)->ArgsProduct({{8, 16, 64}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
