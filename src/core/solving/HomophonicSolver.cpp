// Homophonic ciphers from the ciphertext alone. The program's own simple homophonic cipher
// is four shifted columns of 25 numbers, so a climb over the four column starts breaks it.
// A general homophonic cipher (any symbols, each standing for one letter) is broken by
// simulated annealing over the letter of each symbol, only the quadgrams around the changed
// symbol's places rescored.
#include <cmath>

#include "ciphers/classical/Homophonic.h"
#include "solving/SearchCore.h"
#include "workbench/Strings.h"

namespace qor::search {

namespace {

// The letter code (a = 0 .. z = 25) of number v under column starts `starts` (places 1..25).
std::uint8_t simpleLetter(int v, const std::array<int, 4>& starts) {
    const int col = homophonicColumn(v) - 1;
    int place = (v - 1) % 25 + starts[static_cast<size_t>(col)];
    if (place > 25) place -= 25;
    return static_cast<std::uint8_t>(homophonicLetter(place) - 'a');
}

Solution simpleSolution(const std::array<int, 4>& starts, const Letters& plain, double score) {
    Solution c;
    for (int st : starts) c.key += homophonicLetter(st);
    c.plain = plain;
    c.score = score;
    c.detail = "the numbers 1, 26, 51 and 76 stand for " + c.key;
    c.carry = {"Simple Homophonic", {{"kw", c.key}}, {"SetKey1Click"}, {}};
    return c;
}

std::string symbolKey(const SymbolText& t, const std::vector<std::uint8_t>& letter) {
    // Symbols in the order of their numbers, else as first seen.
    std::vector<size_t> order(t.names.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    if (t.numbers)
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return t.values[a] < t.values[b]; });
    std::string key;
    for (size_t i : order) {
        if (!key.empty()) key += ' ';
        key += t.names[i] + "=" + static_cast<char>('a' + letter[i]);
    }
    return key;
}

Solution homophonicSolution(const SymbolText& t, const std::vector<std::uint8_t>& letter,
                            const Letters& plain, double score) {
    Solution c;
    c.key = symbolKey(t, letter);
    c.period = static_cast<int>(t.names.size());
    c.plain = plain;
    c.score = score;
    std::array<int, 26> per{};
    for (std::uint8_t x : letter) ++per[x];
    int used = 0;
    for (int k : per) used += k > 0;
    c.detail = format("%d symbols for %d letters", static_cast<int>(t.names.size()), used);
    c.carry = {{}, {}, {}, "the program has no window for a general homophonic cipher"};
    return c;
}

}  // namespace

Solution solveSimpleHomophonic(Search& s, const SymbolText& t) {
    for (int v : t.values)
        if (v < 1 || v > 100) return s.finish();
    const Letters& c = s.cipher;
    std::vector<int> number(c.size());
    std::array<std::vector<int>, 4> places;
    for (size_t i = 0; i < c.size(); ++i) {
        number[i] = t.values[c[i]];
        places[static_cast<size_t>(homophonicColumn(number[i]) - 1)].push_back(static_cast<int>(i));
    }
    const auto& freq = s.model.letterFrequencies();
    auto decipherColumn = [&](Letters& p, const std::array<int, 4>& starts, int col) {
        for (int i : places[static_cast<size_t>(col)])
            p[static_cast<size_t>(i)] = simpleLetter(number[static_cast<size_t>(i)], starts);
    };
    int sameBest = 0;
    for (int restart = 0; restart < 200 && !s.stopNow(); ++restart) {
        std::array<int, 4> starts{};
        for (int col = 0; col < 4; ++col) {
            // The first start of each column fits English letter counts; later ones are random.
            int best = 1;
            double bestFit = -1e300;
            for (int st = 1; st <= 25 && restart == 0; ++st) {
                starts[static_cast<size_t>(col)] = st;
                double fit = 0;
                for (int i : places[static_cast<size_t>(col)])
                    fit +=
                        std::log(freq[simpleLetter(number[static_cast<size_t>(i)], starts)] + 1e-4);
                if (fit > bestFit) {
                    bestFit = fit;
                    best = st;
                }
            }
            starts[static_cast<size_t>(col)] = restart == 0 ? best : 1 + s.rng.below(25);
        }
        Letters plain(c.size());
        for (int col = 0; col < 4; ++col) decipherColumn(plain, starts, col);
        Incremental inc(s.model, plain);
        bool improved = true;
        while (improved && !s.stopNow()) {
            improved = false;
            for (int col = 0; col < 4; ++col) {
                const auto& pos = places[static_cast<size_t>(col)];
                if (pos.empty()) continue;
                inc.collect(pos);
                const double base = inc.sumCollected();
                const int old = starts[static_cast<size_t>(col)];
                int bestSt = old;
                double bestDelta = 0;
                for (int st = 1; st <= 25; ++st) {
                    if (st == old) continue;
                    starts[static_cast<size_t>(col)] = st;
                    decipherColumn(inc.plain(), starts, col);
                    ++s.keys;
                    const double d = inc.sumCollected() - base;
                    if (d > bestDelta + 1e-9) {
                        bestDelta = d;
                        bestSt = st;
                    }
                }
                starts[static_cast<size_t>(col)] = bestSt;
                decipherColumn(inc.plain(), starts, col);
                improved = improved || bestSt != old;
            }
        }
        const double score = s.model.score(inc.plain());
        if (score > s.best.score + 1e-6) {
            s.offer(simpleSolution(starts, inc.plain(), score));
            sameBest = 1;
        } else if (score > s.best.score - 1e-6 && ++sameBest >= 3 && readsAsEnglish(s.best)) {
            break;
        }
    }
    return s.finish();
}

Solution solveHomophonic(Search& s, const SymbolText& t) {
    const Letters& c = s.cipher;
    const size_t symbols = t.names.size();
    std::vector<std::vector<int>> places(symbols);
    for (size_t i = 0; i < c.size(); ++i) places[c[i]].push_back(static_cast<int>(i));
    // New letters are drawn by English letter frequency, so the search spends its time on
    // likely ones.
    const auto& freq = s.model.letterFrequencies();
    std::array<double, 26> cumulative{};
    double sum = 0;
    for (size_t x = 0; x < 26; ++x) cumulative[x] = sum += freq[x];
    auto drawLetter = [&] {
        const double r = s.rng.real() * sum;
        for (size_t x = 0; x < 26; ++x)
            if (r < cumulative[x]) return static_cast<std::uint8_t>(x);
        return static_cast<std::uint8_t>(25);
    };
    // Each run cools linearly from t0 to 0 in `steps` steps of `count` changes.
    const double t0 = 2.0;
    const int steps = 50;
    const int count = 400 * static_cast<int>(symbols);
    // Quadgrams alone let a search settle on texts of a few common letters ("thereseethe..."):
    // letter counts far from English cost a chi-square term.
    const double n = static_cast<double>(c.size());
    const double weight = 0.2;
    auto cost = [&](size_t x, int letters) {
        const double e = n * freq[x] + 0.5;
        return weight * (letters - e) * (letters - e) / e;
    };
    int sameBest = 0;
    double bestObjective = -1e300;
    std::vector<int> both;
    while (!s.stopNow()) {
        std::vector<std::uint8_t> letter(symbols);
        for (auto& x : letter) x = drawLetter();
        Letters plain(c.size());
        for (size_t i = 0; i < c.size(); ++i) plain[i] = letter[c[i]];
        Incremental inc(s.model, plain);
        std::array<int, 26> counts{};
        for (std::uint8_t x : plain) ++counts[x];
        double score = inc.total();
        for (size_t x = 0; x < 26; ++x) score -= cost(x, counts[x]);
        std::vector<std::uint8_t> runBest = letter;
        double runScore = score;
        bool improved = false;
        for (int step = 0; step < steps && !s.stopNow(); ++step) {
            const double temp = t0 * (1.0 - static_cast<double>(step) / steps);
            for (int i = 0; i < count && !s.stopNow(); ++i) {
                // A new letter for one symbol, or the letters of two symbols swapped (which
                // keeps the number of symbols of each letter).
                const size_t sym = static_cast<size_t>(s.rng.below(static_cast<int>(symbols)));
                size_t other = sym;
                const std::uint8_t old = letter[sym];
                std::uint8_t now = drawLetter();
                if (s.rng.below(2) == 0) {
                    other = static_cast<size_t>(s.rng.below(static_cast<int>(symbols)));
                    now = letter[other];
                }
                if (now == old) continue;
                both = places[sym];
                if (other != sym)
                    both.insert(both.end(), places[other].begin(), places[other].end());
                inc.collect(both);
                const double before = inc.sumCollected();
                for (int k : places[sym]) inc.plain()[static_cast<size_t>(k)] = now;
                if (other != sym)
                    for (int k : places[other]) inc.plain()[static_cast<size_t>(k)] = old;
                const int m1 = static_cast<int>(places[sym].size());
                const int m2 = other != sym ? static_cast<int>(places[other].size()) : 0;
                const int co = counts[old], cn = counts[now];
                const double d = inc.sumCollected() - before - cost(old, co - m1 + m2) -
                                 cost(now, cn + m1 - m2) + cost(old, co) + cost(now, cn);
                ++s.keys;
                if (d >= 0 || (temp > 0 && s.rng.real() < std::exp(d / temp))) {
                    letter[sym] = now;
                    letter[other] = other != sym ? old : now;
                    counts[old] = co - m1 + m2;
                    counts[now] = cn + m1 - m2;
                    score += d;
                    if (score > runScore + 1e-9) {
                        runScore = score;
                        runBest = letter;
                    }
                } else {
                    for (int k : places[sym]) inc.plain()[static_cast<size_t>(k)] = old;
                    if (other != sym)
                        for (int k : places[other]) inc.plain()[static_cast<size_t>(k)] = now;
                }
            }
            // The best of the run is shown as it goes; a solution's score is its quadgrams'.
            if (runScore > bestObjective + 1e-6) {
                bestObjective = runScore;
                Letters best(c.size());
                for (size_t i = 0; i < c.size(); ++i) best[i] = runBest[c[i]];
                s.best = Solution{};
                s.offer(homophonicSolution(t, runBest, best, s.model.score(best)));
                improved = true;
            }
        }
        // With this many free symbols a wrong key can read nearly as English: the best must
        // come back from a fresh run.
        if (improved)
            sameBest = 1;
        else if (runScore > bestObjective - 1e-6)
            ++sameBest;
        if (sameBest >= 2 && readsAsEnglish(s.best)) break;
    }
    return s.finish();
}

}  // namespace qor::search
