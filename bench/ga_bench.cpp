// How often the genetic key searches recover the key of a 300-letter English ciphertext,
// and how long a run takes. The texts are twenty licence excerpts that Debian ships
// (bench/ga_texts.txt, sources named there); each is enciphered with a keyword
// substitution (keyword and starting cell below) and with a Vigenere keyword of period
// 3 to 8, and searched with the windows' defaults and with population 200 and 100
// generations, five times over: each seed set seeds the random generator from the set and
// the text's number, so that every run of this program measures the same searches and a
// rate that holds only for lucky seeds shows in the spread.
// Counters: solved, the share of texts whose key was recovered over all seed sets (the
// keyword search: the alphabet its best keyword and start give; the Vigenere search: the
// text its best keyword deciphers), set1 ... set5, the texts solved in each set (of 20),
// ms_per_run, the mean wall time of one run, and cpu_ms_per_run, its processor time (the
// same on an idle machine).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "analysis/KeyGA.h"
#include "ciphers/classical/Substitution.h"
#include "ciphers/classical/Vigenere.h"
#include "workbench/Pane.h"
#include "workbench/Random.h"
#include "workbench/TextFile.h"

namespace {

using namespace qor;

constexpr size_t kLetters = 300;

struct KeywordKey {
    const char* keyword;
    char start;
};
const KeywordKey kKeywordKeys[20] = {
    {"harbour", 'k'},  {"cipher", 'a'},     {"liberty", 'q'},  {"kingdom", 'd'},
    {"question", 'w'}, {"wanderlust", 'h'}, {"journey", 'a'},  {"pumpkin", 's'},
    {"umbrella", 'f'}, {"zephyr", 'm'},     {"quickly", 'b'},  {"blacksmith", 't'},
    {"frozen", 'e'},   {"garden", 'y'},     {"mountain", 'j'}, {"velvet", 'c'},
    {"whisky", 'o'},   {"orchestra", 'g'},  {"lantern", 'u'},  {"nightfall", 'i'},
};
const char* const kVigenereKeys[20] = {
    "sea",    "fox",     "tide",    "wolf",     "crane",    "zebra",    "quartz",
    "rivers", "gallant", "harvest", "monarchy", "tempests", "owl",      "mist",
    "bright", "lyrics",  "canyon",  "jigsaw",   "voyages",  "sapphire",
};

const std::vector<std::string>& texts() {
    static const std::vector<std::string> t = [] {
        std::vector<std::string> out;
        std::vector<std::string> lines;
        auto flush = [&] {
            const std::string letters = letterStream(lines);
            if (!letters.empty()) out.push_back(letters.substr(0, kLetters));
            lines.clear();
        };
        for (const std::string& line : readTextFile(QOR_BENCH_DIR "/ga_texts.txt")) {
            if (line.rfind("#", 0) == 0) continue;
            if (line.rfind("@", 0) == 0) {
                flush();
                continue;
            }
            lines.push_back(line);
        }
        flush();
        return out;
    }();
    return t;
}

const DigramScores& scores() {
    static const DigramScores s = digramScores(readTextFile(QOR_DATA_DIR "/Centiban.txt"));
    return s;
}

Random seeded(std::uint64_t seed) {
    return Random([seed] { return seed * 0x9E3779B97F4A7C15ull; });
}

GAParameters parameters(const benchmark::State& state) {
    GAParameters p;
    p.population = static_cast<int>(state.range(0));
    p.generations = static_cast<int>(state.range(1));
    return p;
}

constexpr int kSeedSets = 5;

// Set 1 keeps the seeds of the first measurements.
Random seeded(int set, size_t text) {
    return seeded(static_cast<std::uint64_t>(set - 1) * 1000 + text + 1);
}

void report(benchmark::State& state, const std::vector<int>& solvedPerSet, double seconds,
            std::clock_t cpu, int runs) {
    int solved = 0;
    for (size_t k = 0; k < solvedPerSet.size(); ++k) {
        solved += solvedPerSet[k];
        state.counters["set" + std::to_string(k + 1)] = solvedPerSet[k];
    }
    state.counters["solved"] = 100.0 * solved / runs;
    state.counters["ms_per_run"] = 1000 * seconds / runs;
    state.counters["cpu_ms_per_run"] = 1000.0 * static_cast<double>(cpu) / CLOCKS_PER_SEC / runs;
}

void BM_KeywordGA(benchmark::State& state) {
    const GAParameters p = parameters(state);
    for (auto _ : state) {
        std::vector<int> solved(kSeedSets, 0);
        double seconds = 0;
        std::clock_t cpu = 0;
        for (int set = 1; set <= kSeedSets; ++set)
            for (size_t i = 0; i < 20; ++i) {
                const SubstitutionTable key =
                    keywordTable(kKeywordKeys[i].keyword, kKeywordKeys[i].start);
                const std::string cipher = substitute({texts().at(i)}, key)[0];
                const auto t0 = std::chrono::steady_clock::now();
                const std::clock_t c0 = std::clock();
                const KeywordScorer scorer(scores(), cipher);
                Random rng = seeded(set, i);
                const GAResult r = runKeywordGA(scorer, p, rng);
                seconds +=
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                cpu += std::clock() - c0;
                const GAMember& top = r.last.front();
                solved[static_cast<size_t>(set - 1)] +=
                    keywordTable(top.keyword(), static_cast<char>('a' + top.start - 1)) == key;
            }
        report(state, solved, seconds, cpu, 20 * kSeedSets);
    }
}

void BM_VigenereGA(benchmark::State& state) {
    const GAParameters p = parameters(state);
    for (auto _ : state) {
        std::vector<int> solved(kSeedSets, 0);
        double seconds = 0;
        std::clock_t cpu = 0;
        for (int set = 1; set <= kSeedSets; ++set)
            for (size_t i = 0; i < 20; ++i) {
                const std::string cipher = vigenereEncipher(texts().at(i), kVigenereKeys[i]);
                const auto t0 = std::chrono::steady_clock::now();
                const std::clock_t c0 = std::clock();
                const VigenereScorer scorer(scores(), cipher, GACipher::Vigenere);
                Random rng = seeded(set, i);
                const GAResult r = runVigenereGA(scorer, p, GAMode::GAWithLocalSearch, rng);
                seconds +=
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                cpu += std::clock() - c0;
                solved[static_cast<size_t>(set - 1)] +=
                    vigenereDecipher(cipher, r.best.keyword()) == texts().at(i);
            }
        report(state, solved, seconds, cpu, 20 * kSeedSets);
    }
}

// Population, generations: the windows' defaults, then the larger setting.
BENCHMARK(BM_KeywordGA)->Args({10, 10})->Args({200, 100})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_VigenereGA)->Args({10, 10})->Args({200, 100})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
