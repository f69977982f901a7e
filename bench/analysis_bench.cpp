// The analysis tools on long ciphertexts: the repeated-string search of the keyword-length
// window, the word-pattern search, the homophonic possible-word search, RC4 enciphering of a
// megabyte through its window, and the key searches of the affine, multiliteral and autokey
// analysis windows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ScriptedInteraction.h"
#include "analysis/AffineAnalysis.h"
#include "analysis/AutoKeyAnalysis.h"
#include "analysis/HomophonicAnalysis.h"
#include "analysis/KeywordLength.h"
#include "analysis/MultiliteralAnalysis.h"
#include "analysis/WordPatterns.h"
#include "ciphers/classical/Affine.h"
#include "ciphers/classical/AutoKey.h"
#include "ciphers/classical/Multiliteral.h"
#include "ciphers/classical/Vigenere.h"
#include "ciphers/stream/RC4.h"
#include "workbench/Pane.h"
#include "workbench/Random.h"
#include "workbench/TextFile.h"
#include "workbench/Tool.h"
#include "workbench/Workbench.h"

namespace {

using namespace qor;

// English letters, the sample prose repeated to the size wanted.
std::string englishLetters(size_t size) {
    static const std::string prose =
        letterStream(readTextFile(QOR_TEST_VECTORS "/english_prose.txt"));
    std::string out;
    out.reserve(size);
    while (out.size() < size) out += prose;
    out.resize(size);
    return out;
}

void BM_KeywordLength(benchmark::State& state) {
    const std::string cipher =
        vigenereEncipher(englishLetters(static_cast<size_t>(state.range(0))), "planet");
    std::int64_t repeats = 0;
    for (auto _ : state) {
        RepeatScan scan = scanRepeats(cipher, 4, kMaxListedRepeats);
        repeats = scan.total;
        benchmark::DoNotOptimize(bestKeyLength(scan.factors));
    }
    state.counters["repeats"] = static_cast<double>(repeats);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_KeywordLength)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMillisecond);

void BM_WordPatterns(benchmark::State& state) {
    const std::vector<DictEntry> dict =
        dictionaryFromLines(readTextFile(QOR_DATA_DIR "/QORdata/Words.txt"));
    const std::string cipher = englishLetters(static_cast<size_t>(state.range(0)));
    KnownSubs known{};
    known['e' - 'a'] = 'e';  // one known letter, as a student starts
    std::int64_t matches = 0;
    for (auto _ : state) {
        PatternResult r = patternSearch(cipher, dict, known);
        matches = r.matches;
        benchmark::DoNotOptimize(r.score);
    }
    state.counters["matches"] = static_cast<double>(matches);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_WordPatterns)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// Reading the numbers of a homophonic ciphertext and sliding an eleven-letter phrase along them.
void BM_HomophonicPossibleWord(benchmark::State& state) {
    Random random;
    const std::vector<std::string> lines = homophonicEncipher(
        englishLetters(static_cast<size_t>(state.range(0))), homophonicKey("kite"), random);
    const std::string crib = homophonicCrib("the old ferry");
    std::int64_t total = 0;
    for (auto _ : state) {
        std::vector<int> numbers = homophonicNumbers(lines);
        PossibleWordScan scan = possibleWordStarts(numbers, crib, 500);
        total = static_cast<std::int64_t>(scan.total);
        benchmark::DoNotOptimize(scan.starts.data());
    }
    state.counters["matches"] = static_cast<double>(total);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_HomophonicPossibleWord)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_RC4Crypt(benchmark::State& state) {
    const std::string data(static_cast<size_t>(state.range(0)), 'x');
    for (auto _ : state) benchmark::DoNotOptimize(rc4Crypt({1, 2, 3, 4}, data));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_RC4Crypt)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The whole Encipher command: key schedule, key-stream report, ciphertext digits, pane.
void BM_RC4WindowEncipher(benchmark::State& state) {
    ScriptedInteraction ui;
    Workbench wb(ui, QOR_DATA_DIR);
    std::vector<std::string> lines;
    const std::string text = englishLetters(static_cast<size_t>(state.range(0)));
    for (size_t i = 0; i < text.size(); i += 64) lines.push_back(text.substr(i, 64));
    wb.plain.load(lines);
    Tool& rc4 = wb.tool("RC4 Stream Cipher");
    for (const char* k : {"kn1", "kn2", "kn3", "kn4"}) rc4.setText(k, "7");
    for (auto _ : state) {
        wb.cipher.setChanged(false);  // no question about the last output
        rc4.invoke("Encipher1Click");
        benchmark::DoNotOptimize(wb.cipher.lineCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_RC4WindowEncipher)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The key searches of the simple-cipher and autokey analysis windows on a megabyte.
void BM_AffineRanking(benchmark::State& state) {
    const std::string cipher =
        substitute({englishLetters(static_cast<size_t>(state.range(0)))}, affineTable(7, 3))
            .front();
    for (auto _ : state) benchmark::DoNotOptimize(rankAffineKeys(cipher));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_AffineRanking)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_MultiliteralBestKey(benchmark::State& state) {
    const std::string cipher =
        multiliteralEncipher(englishLetters(static_cast<size_t>(state.range(0))), "crypt");
    const std::string slots = scanLetterPairs(cipher).letters;
    for (auto _ : state) benchmark::DoNotOptimize(bestMultiliteralKey(cipher, slots));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_MultiliteralBestKey)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_AutoKeyBlockLength(benchmark::State& state) {
    const std::string cipher = autoKeyEncipher(englishLetters(static_cast<size_t>(state.range(0))),
                                               "planet", AutoKeySource::Ciphertext);
    for (auto _ : state) benchmark::DoNotOptimize(blockLengthReport(cipher));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_AutoKeyBlockLength)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_AutoKeyCandidates(benchmark::State& state) {
    const std::string cipher = autoKeyEncipher(englishLetters(static_cast<size_t>(state.range(0))),
                                               "planet", AutoKeySource::Plaintext);
    for (auto _ : state) benchmark::DoNotOptimize(plaintextKeyCandidates(cipher, 6));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_AutoKeyCandidates)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
