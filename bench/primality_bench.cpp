// The long runs of the integer tools window: prime generation and the primality tests on
// numbers of the sizes the public-key tools use.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "numbers/Primality.h"
#include "workbench/Random.h"

namespace {

using namespace qor;

// A reproducible generator whose reseeds still differ from call to call.
Random ticking() {
    return Random([tick = uint64_t{20240601}]() mutable { return tick += 0x9E3779B97F4A7C15ull; });
}

bool always(const PrimeStep&) {
    return true;
}

// 10^99 + 289, the smallest prime of 100 digits.
const std::string P100 = "1" + std::string(96, '0') + "289";

void BM_MillerRabinGeneration(benchmark::State& state) {
    Random rng = ticking();
    const long long digits = state.range(0);
    long long found = 0, runs = 0;
    for (auto _ : state) {
        // As many candidates as it takes, so that every run ends with a prime.
        PrimeSearch s = primemr(digits, rng, always, 100000);
        found += s.status == PrimeSearch::Status::Found;
        ++runs;
        benchmark::DoNotOptimize(s.prime);
    }
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(runs);
}
BENCHMARK(BM_MillerRabinGeneration)->Arg(20)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// The window's own run: at most 100 candidates.
void BM_MillerRabinGenerationAsInTheWindow(benchmark::State& state) {
    Random rng = ticking();
    for (auto _ : state) benchmark::DoNotOptimize(primemr(state.range(0), rng, always));
}
BENCHMARK(BM_MillerRabinGenerationAsInTheWindow)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_LehmannGeneration(benchmark::State& state) {
    Random rng = ticking();
    for (auto _ : state) benchmark::DoNotOptimize(primegen(state.range(0), rng, always));
}
BENCHMARK(BM_LehmannGeneration)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_MillerRabinTestOfA100DigitPrime(benchmark::State& state) {
    Random rng = ticking();
    for (auto _ : state) {
        PrimeVerdict v = millerRabin(P100, rng, always);
        if (v != PrimeVerdict::Prime) state.SkipWithError("not prime");
    }
}
BENCHMARK(BM_MillerRabinTestOfA100DigitPrime)->Unit(benchmark::kMillisecond);

void BM_LehmannTestOfA100DigitPrime(benchmark::State& state) {
    Random rng = ticking();
    for (auto _ : state) benchmark::DoNotOptimize(lehmannTest(P100, rng, always));
}
BENCHMARK(BM_LehmannTestOfA100DigitPrime)->Unit(benchmark::kMillisecond);

// Trial division of a prime near 10^10: 10^5 divisors.
void BM_TrialDivision(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(trialDivision("10000000019", always));
}
BENCHMARK(BM_TrialDivision)->Unit(benchmark::kMillisecond);

void BM_ShorTable(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(shor("10007", "5", always));
}
BENCHMARK(BM_ShorTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
