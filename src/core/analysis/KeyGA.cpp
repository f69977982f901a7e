#include "analysis/KeyGA.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "ciphers/classical/AutoKey.h"
#include "ciphers/classical/Substitution.h"
#include "ciphers/classical/Vigenere.h"
#include "workbench/Errors.h"
#include "workbench/Random.h"

namespace qor {

namespace {

constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::min();

int mod26(int v) {
    return ((v % 26) + 26) % 26;
}

// wrap[v + 26] is v mod 26 for v from -26 to 51.
constexpr std::array<std::uint8_t, 78> kWrap = [] {
    std::array<std::uint8_t, 78> w{};
    for (int v = 0; v < 78; ++v) w[static_cast<size_t>(v)] = static_cast<std::uint8_t>(v % 26);
    return w;
}();

double pairCount(const std::string& letters) {
    requireTwoLetters(letters);
    return static_cast<double>(letters.size() - 1);
}

}  // namespace

void requireTwoLetters(const std::string& letters) {
    if (letters.size() < 2)
        throw UserError("The ciphertext pane needs at least two letters to score a key");
}

DigramScores digramScores(const std::vector<std::string>& lines) {
    if (lines.size() < 676)
        throw UserError(format("The digram table holds %zu lines, not 676", lines.size()));
    DigramScores s{};
    for (size_t k = 0; k < 676; ++k) {
        const long long v = toInteger(trim(lines[k]));
        if (v < std::numeric_limits<int>::min() / 2 || v > std::numeric_limits<int>::max() / 2)
            throw UserError(format("Line %zu of the digram table is out of range", k + 1));
        s[k] = static_cast<int>(v);
    }
    return s;
}

// --- keyword substitution ---

KeywordScorer::KeywordScorer(const DigramScores& scores, const std::string& letters)
    : rotated_(676), pairCount_(pairCount(letters)) {
    std::array<std::int64_t, 676> counts{};
    for (size_t i = 0; i + 1 < letters.size(); ++i)
        ++counts[static_cast<size_t>(26 * (letters[i] - 'a') + (letters[i + 1] - 'a'))];
    for (int k = 0; k < 676; ++k)
        if (counts[static_cast<size_t>(k)])
            pairs_.push_back({k / 26, k % 26, counts[static_cast<size_t>(k)]});
    std::int64_t largest = 0;
    for (int v : scores) largest = std::max<std::int64_t>(largest, v < 0 ? -std::int64_t{v} : v);
    narrow_ = static_cast<double>(largest) * pairCount_ < 2e9;
    for (int a = 0; a < 26; ++a)
        for (int b = 0; b < 26; ++b)
            for (int s = 0; s < 26; ++s)
                rotated_[static_cast<size_t>(26 * a + b)][static_cast<size_t>(s)] =
                    scores[static_cast<size_t>(26 * ((a + s) % 26) + (b + s) % 26)];
}

template <class Sum>
GAEval KeywordScorer::best(const std::string& key) const {
    std::int64_t best = kNone;
    int bestLength = 0, bestStart = 0;
    SubstitutionTable previous{};
    for (int n = kGAMinKeyword; n <= kGAKeyLetters && n <= static_cast<int>(key.size()); ++n) {
        // Alphabet position of each cipher letter with the alphabet starting at cell a; a
        // start in cell s + 1 adds s to every position.
        const SubstitutionTable cells = keywordTable(key.substr(0, static_cast<size_t>(n)), 'a');
        // A letter that the alphabet has in that place already (or a repeat) changes
        // nothing, and the shorter keyword wins the tie.
        if (cells == previous) continue;
        previous = cells;
        std::array<int, 26> pos{};
        for (int p = 0; p < 26; ++p)
            pos[static_cast<size_t>(cells[static_cast<size_t>(p)] - 'a')] = p;
        std::array<Sum, 26> sum{};
        for (const Pair& pr : pairs_) {
            const auto& row = rotated_[static_cast<size_t>(26 * pos[static_cast<size_t>(pr.first)] +
                                                           pos[static_cast<size_t>(pr.second)])];
            const auto c = static_cast<Sum>(pr.count);
            for (size_t s = 0; s < 26; ++s) sum[s] += c * static_cast<Sum>(row[s]);
        }
        for (int s = 0; s < 26; ++s)
            if (sum[static_cast<size_t>(s)] > best) {
                best = sum[static_cast<size_t>(s)];
                bestLength = n;
                bestStart = s + 1;
            }
    }
    if (best == kNone) return {0, 0, 0};
    return {static_cast<double>(best) / pairCount_, bestLength, bestStart};
}

GAEval KeywordScorer::evaluate(const std::string& key) const {
    return narrow_ ? best<std::int32_t>(key) : best<std::int64_t>(key);
}

// --- repeating keys ---

VigenereScorer::VigenereScorer(const DigramScores& scores, const std::string& letters,
                               GACipher cipher)
    : scores_(scores), pairCount_(pairCount(letters)) {
    const size_t len = letters.size();
    std::vector<int> x(len), k(len), sign(len);
    std::vector<std::uint32_t> packed;
    packed.reserve(len);
    for (int n = kGAMinKeyword; n <= kGAKeyLetters; ++n) {
        // Plain letter i = x[i] + sign[i] * keyword letter k[i] (mod 26).
        for (size_t i = 0; i < len; ++i) {
            const int c = letters[i] - 'a';
            const int km = static_cast<int>(i % static_cast<size_t>(n));
            const size_t un = static_cast<size_t>(n);
            if (i < un || cipher == GACipher::Vigenere) {
                x[i] = c;
                k[i] = km;
                sign[i] = -1;
            } else if (cipher == GACipher::AutoKeyCipher) {
                x[i] = mod26(c - (letters[i - un] - 'a'));
                k[i] = -1;
                sign[i] = 0;
            } else {  // the plain letter n earlier is the key
                x[i] = mod26(c - x[i - un]);
                k[i] = km;
                sign[i] = -sign[i - un];
            }
        }
        packed.clear();
        std::int64_t constant = 0;
        for (size_t i = 0; i + 1 < len; ++i) {
            if (k[i] < 0 && k[i + 1] < 0) {
                constant += scores[static_cast<size_t>(26 * x[i] + x[i + 1])];
                continue;
            }
            packed.push_back(static_cast<std::uint32_t>(x[i] | x[i + 1] << 5 | (k[i] + 1) << 10 |
                                                        (k[i + 1] + 1) << 15 | (sign[i] + 1) << 20 |
                                                        (sign[i + 1] + 1) << 22));
        }
        std::sort(packed.begin(), packed.end());
        std::vector<Term>& terms = terms_[static_cast<size_t>(n)];
        for (size_t i = 0; i < packed.size();) {
            size_t j = i;
            while (j < packed.size() && packed[j] == packed[i]) ++j;
            const std::uint32_t v = packed[i];
            terms.push_back({static_cast<std::uint8_t>(v & 31),
                             static_cast<std::uint8_t>(v >> 5 & 31),
                             static_cast<std::int8_t>(static_cast<int>(v >> 10 & 31) - 1),
                             static_cast<std::int8_t>(static_cast<int>(v >> 15 & 31) - 1),
                             static_cast<std::int8_t>(static_cast<int>(v >> 20 & 3) - 1),
                             static_cast<std::int8_t>(static_cast<int>(v >> 22 & 3) - 1),
                             static_cast<std::int64_t>(j - i)});
            i = j;
        }
        constant_[static_cast<size_t>(n)] = constant;
    }
}

GAEval VigenereScorer::evaluate(const std::string& key) const {
    std::int64_t best = kNone;
    int bestLength = 0;
    std::array<int, kGAKeyLetters + 1> w{};  // w[0] is the "no key letter" slot
    for (size_t i = 0; i < key.size() && i < kGAKeyLetters; ++i) w[i + 1] = key[i] - 'a';
    for (int n = kGAMinKeyword; n <= kGAKeyLetters && n <= static_cast<int>(key.size()); ++n) {
        std::int64_t sum = constant_[static_cast<size_t>(n)];
        for (const Term& t : terms_[static_cast<size_t>(n)]) {
            const int p1 =
                kWrap[static_cast<size_t>(26 + t.x1 + t.sign1 * w[static_cast<size_t>(t.k1 + 1)])];
            const int p2 =
                kWrap[static_cast<size_t>(26 + t.x2 + t.sign2 * w[static_cast<size_t>(t.k2 + 1)])];
            sum += t.count * scores_[static_cast<size_t>(26 * p1 + p2)];
        }
        if (sum > best) {
            best = sum;
            bestLength = n;
        }
    }
    if (best == kNone) return {0, 0, 0};
    return {static_cast<double>(best) / pairCount_, bestLength, 0};
}

std::string gaDecipher(const std::string& letters, const std::string& keyword, GACipher cipher) {
    switch (cipher) {
        case GACipher::Vigenere: return vigenereDecipher(letters, keyword);
        case GACipher::AutoKeyCipher:
            return autoKeyDecipher(letters, keyword, AutoKeySource::Ciphertext);
        case GACipher::AutoKeyPlain:
            return autoKeyDecipher(letters, keyword, AutoKeySource::Plaintext);
    }
    return {};
}

// --- the search ---

KeyGA::KeyGA(GAKind kind, const GAParameters& p, Evaluate evaluate, Random& rng)
    : kind_(kind), p_(p), evaluate_(std::move(evaluate)), rng_(rng) {
    if (p_.population < 4)
        throw UserError(format("The population size must be at least %d", kGAMinPopulation));
}

char KeyGA::letter() {
    return static_cast<char>('a' + rng_.draw(26));
}

GAMember KeyGA::freshMember() {
    GAMember m;
    m.letters.assign(kGAKeyLetters, 'a');
    if (kind_ == GAKind::Keyword) {
        // A drawn letter already used moves on to the next free one.
        bool used[26] = {};
        for (char& ch : m.letters) {
            int l = static_cast<int>(rng_.draw(26));
            while (used[l]) l = (l + 1) % 26;
            used[l] = true;
            ch = static_cast<char>('a' + l);
        }
    } else {
        for (char& ch : m.letters) ch = letter();
    }
    return m;
}

void KeyGA::initPop(GAGeneration& g) {
    g.assign(static_cast<size_t>(p_.population), GAMember{});
    for (GAMember& m : g) m = freshMember();
}

void KeyGA::singleFitness(GAMember& m) const {
    // Converging generations and the local search meet the same keys again and again.
    auto [it, fresh] = known_.try_emplace(m.letters, GAEval{0, 0, 0});
    if (fresh) it->second = evaluate_(m.letters);
    const GAEval e = it->second;
    m.fitness = e.fitness;
    m.length = e.length;
    m.start = e.start;
}

void KeyGA::fitness(GAGeneration& g) const {
    for (GAMember& m : g) singleFitness(m);
}

void KeyGA::sortPop(GAGeneration& g) {
    std::stable_sort(g.begin(), g.end(),
                     [](const GAMember& a, const GAMember& b) { return a.fitness > b.fitness; });
}

std::pair<size_t, size_t> KeyGA::findParents(const GAGeneration& g) {
    // The last member never takes part.
    const auto n = static_cast<std::uint32_t>(g.size() - 1);
    auto draw = [&] { return static_cast<size_t>(rng_.draw(n)); };
    const size_t a = draw();
    size_t b = draw();
    while (b == a) b = draw();
    const size_t first = g[b].fitness > g[a].fitness ? b : a;
    size_t c = draw();
    while (c == first) c = draw();
    size_t d = draw();
    while (d == c || d == first) d = draw();
    const size_t second = g[d].fitness > g[c].fitness ? d : c;
    return {first, second};
}

void KeyGA::crossover(const GAMember& a, const GAMember& b, GAMember& c1, GAMember& c2) {
    c1.letters = a.letters;
    c2.letters = b.letters;
    if (!(rng_.real() > p_.crossover)) {
        const size_t cut = rng_.draw(kGAKeyLetters - 1) + 1;
        for (size_t i = cut; i < kGAKeyLetters; ++i) std::swap(c1.letters[i], c2.letters[i]);
    }
    c1.length = a.length;
    c2.length = b.length;
    c1.start = c2.start = kind_ == GAKind::Keyword ? 1 : 0;
    if (kind_ != GAKind::Keyword) return;
    for (GAMember* c : {&c1, &c2}) {
        bool seen[26] = {};
        for (char& ch : c->letters) {
            while (seen[ch - 'a']) ch = letter();
            seen[ch - 'a'] = true;
        }
    }
}

void KeyGA::mutate(GAMember& m) {
    if (!(rng_.real() < p_.mutation)) return;
    if (kind_ == GAKind::Keyword) {
        // Never the keyword's last letter; the new letter is not yet in the keyword.
        const auto len = static_cast<size_t>(std::clamp(m.length, 2, kGAKeyLetters));
        const size_t q = rng_.draw(static_cast<std::uint32_t>(len - 1));
        const std::string kw = m.letters.substr(0, len);
        char ch = letter();
        while (kw.find(ch) != std::string::npos) ch = letter();
        m.letters[q] = ch;
    } else {
        const size_t q = rng_.draw(kGAKeyLetters - 1);
        m.letters[q] = letter();
    }
}

bool KeyGA::identical(const GAMember& a, const GAMember& b) {
    return a.length == b.length && a.keyword() == b.keyword();
}

void KeyGA::removeDup(GAGeneration& g) {
    for (size_t k = 0; k + 1 < g.size(); ++k) {
        bool dup = false;
        for (size_t j = 0; j < g.size() && !dup; ++j) dup = j != k && identical(g[k], g[j]);
        if (!dup) continue;
        const int length = g[k].length;
        g[k] = freshMember();
        if (kind_ == GAKind::Repeating) g[k].length = length;
    }
}

void KeyGA::localSearch(GAMember& m) const {
    GAMember b = m;
    if (kind_ == GAKind::Keyword) {
        bool present[26] = {};
        for (char ch : b.letters) present[ch - 'a'] = true;
        for (size_t j = 0; j < kGAKeyLetters; ++j)
            for (int x = 0; x < 26; ++x) {
                if (present[x]) continue;
                GAMember cand = b;
                cand.letters[j] = static_cast<char>('a' + x);
                singleFitness(cand);
                if (cand.fitness > b.fitness) b = std::move(cand);
            }
    } else {
        const auto m0 = static_cast<size_t>(std::clamp(b.length, 0, kGAKeyLetters));
        for (size_t j = 0; j < m0; ++j)
            for (int x = 0; x < 26; ++x) {
                GAMember cand = b;
                cand.letters[j] = static_cast<char>('a' + x);
                singleFitness(cand);
                if (cand.fitness > b.fitness) b = std::move(cand);
            }
    }
    m = std::move(b);
}

GAGeneration KeyGA::breed(const GAGeneration& g, bool withLocalSearch) {
    GAGeneration next(g.size());
    for (size_t i = 0; i < next.size(); i += 2) {
        const auto [a, b] = findParents(g);
        GAMember c1, c2;
        crossover(g[a], g[b], c1, c2);
        mutate(c1);
        mutate(c2);
        next[i] = std::move(c1);
        // An odd population keeps only the first child of the last pair.
        if (i + 1 < next.size()) next[i + 1] = std::move(c2);
    }
    removeDup(next);
    fitness(next);
    sortPop(next);
    if (withLocalSearch && !next.empty()) localSearch(next[0]);
    return next;
}

namespace {

GAResult run(KeyGA& ga, const GAParameters& p, GAMode mode, Random& rng, const GAStep& step) {
    rng.reseed();
    GAResult r;
    GAGeneration g;
    ga.initPop(g);
    ga.fitness(g);
    KeyGA::sortPop(g);
    r.best = g.front();
    auto publish = [&](int t) {
        if (g.front().fitness > r.best.fitness) {
            r.best = g.front();
            r.bestGeneration = t;
        }
        r.generation = t;
        if (step && !step(t, g)) r.stopped = true;
        return !r.stopped;
    };
    if (publish(0)) {
        for (int t = 1; t <= p.generations; ++t) {
            if (mode == GAMode::LocalSearchOnly)
                ga.localSearch(g.front());
            else
                g = ga.breed(g, mode == GAMode::GAWithLocalSearch);
            if (!publish(t)) break;
        }
    }
    r.last = std::move(g);
    return r;
}

}  // namespace

GAResult runKeywordGA(const KeywordScorer& scorer, const GAParameters& p, Random& rng,
                      const GAStep& step) {
    KeyGA ga(
        GAKind::Keyword, p, [&](const std::string& k) { return scorer.evaluate(k); }, rng);
    return run(ga, p, GAMode::GAWithLocalSearch, rng, step);
}

GAResult runVigenereGA(const VigenereScorer& scorer, const GAParameters& p, GAMode mode,
                       Random& rng, const GAStep& step) {
    KeyGA ga(
        GAKind::Repeating, p, [&](const std::string& k) { return scorer.evaluate(k); }, rng);
    return run(ga, p, mode, rng, step);
}

std::string gaPopLine(const GAMember& m) {
    std::string kw = m.keyword();
    if (kw.size() < 15) kw.resize(15, ' ');
    return kw + "  " + format("%7.3f", m.fitness);
}

std::vector<std::string> gaPopList(const GAGeneration& g) {
    std::vector<std::string> lines;
    lines.reserve(g.size());
    for (const GAMember& m : g) lines.push_back(gaPopLine(m));
    return lines;
}

}  // namespace qor
