#include "solving/Solver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>

#include "ciphers/classical/Affine.h"
#include "ciphers/classical/AutoKey.h"
#include "ciphers/classical/ColumnTransposition.h"
#include "ciphers/classical/Permutation.h"
#include "ciphers/classical/Playfair.h"
#include "ciphers/classical/PlayfairSquare.h"
#include "ciphers/classical/Substitution.h"
#include "ciphers/classical/Vigenere.h"
#include "solving/SearchCore.h"
#include "workbench/Errors.h"

namespace qor {

namespace {

using namespace search;

// The `width` highest-scoring partial solutions, best first: one step of a beam search.
template <class Partial>
std::vector<Partial> bestOf(std::vector<Partial> next, size_t width) {
    const size_t keep = std::min(width, next.size());
    std::partial_sort(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(keep), next.end(),
                      [](const Partial& a, const Partial& b) { return a.score > b.score; });
    next.resize(keep);
    return next;
}

// Per letter, English prose scores about -0.85 and random letters about -2: a text above
// this reads as language.

struct FamilyInfo {
    Family family;
    const char* name;
};
constexpr FamilyInfo kNames[] = {
    {Family::Substitution, "Simple substitution"},
    {Family::Shift, "Shift"},
    {Family::Affine, "Affine"},
    {Family::Vigenere, "Vigenere"},
    {Family::Beaufort, "Beaufort"},
    {Family::VariantBeaufort, "Variant Beaufort"},
    {Family::AutokeyPlain, "Autokey (plaintext key)"},
    {Family::AutokeyCipher, "Autokey (ciphertext key)"},
    {Family::ColumnTransposition, "Column transposition"},
    {Family::Permutation, "Permutation"},
    {Family::Playfair, "Playfair"},
    {Family::SimpleHomophonic, "Simple homophonic"},
    {Family::Homophonic, "Homophonic"},
};

std::string lowerTrim(const std::string& s) {
    std::string out;
    for (char ch : s)
        if (ch != ' ' && ch != '\t')
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

// ---- shift and affine: every key -------------------------------------------------------

Solution solveShift(Search& s) {
    for (int k = 0; k < 26 && !s.stopNow(); ++k) {
        Solution c;
        c.plain.resize(s.cipher.size());
        for (size_t i = 0; i < s.cipher.size(); ++i) c.plain[i] = mod26(s.cipher[i] - k);
        ++s.keys;
        c.score = s.model.score(c.plain);
        c.key = std::to_string(k);
        c.detail = "each letter moved " + std::to_string(k) + " places on";
        c.carry = {"Simple Shift Cipher", {{"ShiftKey", c.key}}, {}, {}};
        s.offer(std::move(c));
    }
    return s.finish();
}

Solution solveAffine(Search& s) {
    for (int a = 1; a < 26; a += 2) {
        if (a == 13) continue;
        for (int b = 0; b < 26 && !s.stopNow(); ++b) {
            const SubstitutionTable t = affineTable(a, b);
            std::array<std::uint8_t, 26> inv{};
            for (int x = 0; x < 26; ++x)
                inv[static_cast<size_t>(t[static_cast<size_t>(x)] - 'a')] =
                    static_cast<std::uint8_t>(x);
            Solution c;
            c.plain.resize(s.cipher.size());
            for (size_t i = 0; i < s.cipher.size(); ++i) c.plain[i] = inv[s.cipher[i]];
            ++s.keys;
            c.score = s.model.score(c.plain);
            c.key = "a=" + std::to_string(a) + " b=" + std::to_string(b);
            c.detail = "letter x becomes " + std::to_string(a) + "x + " + std::to_string(b);
            if (a == 1)
                c.carry = {"Simple Shift Cipher",
                           {{"ShiftKey", std::to_string(b)}},
                           {},
                           "a = 1 is a shift by b"};
            else
                c.carry = {"Affine Cipher",
                           {{"a", std::to_string(a)}, {"b", std::to_string(b)}},
                           {"AFKeyCreateClick"},
                           {}};
            s.offer(std::move(c));
        }
    }
    return s.finish();
}

// ---- simple substitution ---------------------------------------------------------------

// The cipher alphabet (entry x the cipher letter of plain x) of a deciphering key d (entry y
// the plain letter of cipher y). Cipher letters absent from the text are placed so that the
// alphabet is a keyword alphabet where one fits, else in alphabetical order.
std::string cipherAlphabet(const std::array<std::uint8_t, 26>& d,
                           const std::array<bool, 26>& used) {
    std::string table(26, '?');
    for (int y = 0; y < 26; ++y)
        if (used[static_cast<size_t>(y)])
            table[d[static_cast<size_t>(y)]] = static_cast<char>('a' + y);
    std::vector<int> freeCells, freeLetters;
    for (int x = 0; x < 26; ++x)
        if (table[static_cast<size_t>(x)] == '?') freeCells.push_back(x);
    for (int y = 0; y < 26; ++y)
        if (!used[static_cast<size_t>(y)]) freeLetters.push_back(y);
    std::string bestTable;
    size_t bestLen = 100;
    for (int s0 = 0; s0 < 26; ++s0) {
        std::vector<int> cells = freeCells;
        std::sort(cells.begin(), cells.end(),
                  [s0](int a, int b) { return (a - s0 + 26) % 26 < (b - s0 + 26) % 26; });
        std::string t = table;
        for (size_t i = 0; i < cells.size(); ++i)
            t[static_cast<size_t>(cells[i])] = static_cast<char>('a' + freeLetters[i]);
        auto kw = keywordOfAlphabet(t, 25);
        if (kw && kw->first.size() < bestLen) {
            bestLen = kw->first.size();
            bestTable = t;
        }
    }
    if (!bestTable.empty()) return bestTable;
    for (size_t i = 0; i < freeCells.size(); ++i)
        table[static_cast<size_t>(freeCells[i])] = static_cast<char>('a' + freeLetters[i]);
    return table;
}

Solution substitutionSolution(Search& s, const std::array<std::uint8_t, 26>& d,
                              const std::array<bool, 26>& used, const Letters& plain,
                              double score) {
    Solution c;
    c.plain = plain;
    c.score = score;
    const std::string table = cipherAlphabet(d, used);
    c.key = table;
    auto kw = keywordOfAlphabet(table);
    if (kw) {
        c.detail = "keyword alphabet: keyword \"" + kw->first + "\" from \"" +
                   std::string(1, kw->second) + "\"";
        c.carry = {"Keyword Cipher",
                   {{"EdKeyWord", kw->first}, {"EdStartPos", std::string(1, kw->second)}},
                   {"SetKey1Click"},
                   {}};
    } else {
        c.detail = "cipher alphabet under a..z: " + table;
        // Any alphabet is the keyword alphabet of its own 26 letters from "a".
        c.carry = {"Keyword Cipher",
                   {{"EdKeyWord", table}, {"EdStartPos", "a"}},
                   {"SetKey1Click"},
                   "the whole cipher alphabet serves as keyword"};
    }
    (void)s;
    return c;
}

// Passes over every swap of a key letter the text uses with any other letter (each pair of
// used letters once), until a pass keeps none: tryOne(x, y) makes the swap and says whether
// it was kept.
template <class TryOne>
void climbBySwaps(Search& s, const std::vector<int>& present, const std::array<bool, 26>& used,
                  TryOne tryOne) {
    bool improved = true;
    while (improved && !s.stopNow()) {
        improved = false;
        for (int x : present)
            for (int y = 0; y < 26; ++y) {
                if (y == x || (used[static_cast<size_t>(y)] && y < x)) continue;
                if (tryOne(x, y)) improved = true;
            }
    }
}

// A kick: two or three random swaps of a key letter the text uses with any other.
void kickKey(Rng& rng, const std::vector<int>& present, std::array<std::uint8_t, 26>& e) {
    const int swaps = 2 + rng.below(2);
    for (int j = 0; j < swaps; ++j) {
        const int x = present[static_cast<size_t>(rng.below(static_cast<int>(present.size())))];
        const int y = rng.below(26);
        std::swap(e[static_cast<size_t>(x)], e[static_cast<size_t>(y)]);
    }
}

// Up to this length the word finish is cheap; beyond it the quadgrams settle every letter.
constexpr int kWordFinishLetters = 3000;

// Each finalist climbs on quadgrams and words together, over swaps of two key letters; the
// key whose text scores best so wins, even where the quadgrams alone rank another first.
void finishByWords(Search& s,
                   const std::vector<std::pair<double, std::array<std::uint8_t, 26>>>& finalists,
                   const std::vector<int>& present, const std::array<bool, 26>& used) {
    using Key = std::array<std::uint8_t, 26>;
    const Letters& c = s.cipher;
    Letters plain(c.size());
    auto score = [&](const Key& d) {
        for (size_t i = 0; i < c.size(); ++i) plain[i] = d[c[i]];
        ++s.keys;
        // Both are log10 likelihoods of the same text, so they add with equal weight.
        return s.model.score(plain) + s.opt.words->score(plain);
    };
    auto climb = [&](Key& d) {
        double here = score(d);
        climbBySwaps(s, present, used, [&](int x, int y) {
            std::swap(d[static_cast<size_t>(x)], d[static_cast<size_t>(y)]);
            const double sc = score(d);
            if (sc > here + 1e-9) {
                here = sc;
                return true;
            }
            std::swap(d[static_cast<size_t>(x)], d[static_cast<size_t>(y)]);
            return false;
        });
        return here;
    };
    // Short texts: where several letters are wrong together no single swap helps, so each
    // finalist is kicked a few times as in the main search.
    const int kicks = c.size() <= 150 ? 10 : 0;
    double bestScore = -1e300;
    Key bestKey{};
    for (const auto& f : finalists) {
        Key d = f.second;
        double here = climb(d);
        for (int k = 0; k < kicks && !s.stopNow(); ++k) {
            Key e = d;
            kickKey(s.rng, present, e);
            const double sc = climb(e);
            if (sc >= here - 1e-9) {
                here = sc;
                d = e;
            }
        }
        if (here > bestScore) {
            bestScore = here;
            bestKey = d;
        }
    }
    for (size_t i = 0; i < c.size(); ++i) plain[i] = bestKey[c[i]];
    s.replaceBest(substitutionSolution(s, bestKey, used, plain, s.model.score(plain)));
}

Solution solveSubstitution(Search& s) {
    const Letters& c = s.cipher;
    const int n = static_cast<int>(c.size());
    std::array<std::vector<int>, 26> pos;
    std::array<bool, 26> used{};
    for (int i = 0; i < n; ++i) {
        pos[c[static_cast<size_t>(i)]].push_back(i);
        used[c[static_cast<size_t>(i)]] = true;
    }
    std::vector<int> present;
    for (int y = 0; y < 26; ++y)
        if (used[static_cast<size_t>(y)]) present.push_back(y);
    using Key = std::array<std::uint8_t, 26>;
    std::vector<int> positions;
    // Steepest ascent over swaps of two key letters; only the quadgrams that touch the
    // swapped letters are rescored.
    auto climb = [&](Key& d, Incremental& inc) {
        climbBySwaps(s, present, used, [&](int x, int y) {
            positions = pos[static_cast<size_t>(x)];
            positions.insert(positions.end(), pos[static_cast<size_t>(y)].begin(),
                             pos[static_cast<size_t>(y)].end());
            inc.collect(positions);
            const double before = inc.sumCollected();
            Letters& p = inc.plain();
            const std::uint8_t dx = d[static_cast<size_t>(x)], dy = d[static_cast<size_t>(y)];
            for (int i : pos[static_cast<size_t>(x)]) p[static_cast<size_t>(i)] = dy;
            for (int i : pos[static_cast<size_t>(y)]) p[static_cast<size_t>(i)] = dx;
            const double delta = inc.sumCollected() - before;
            ++s.keys;
            if (delta > 1e-9) {
                std::swap(d[static_cast<size_t>(x)], d[static_cast<size_t>(y)]);
                inc.setTotal(inc.total() + delta);
                return true;
            }
            for (int i : pos[static_cast<size_t>(x)]) p[static_cast<size_t>(i)] = dx;
            for (int i : pos[static_cast<size_t>(y)]) p[static_cast<size_t>(i)] = dy;
            return false;
        });
        return s.model.score(inc.plain());
    };
    auto decipher = [&](const Key& d) {
        Letters plain(c.size());
        for (size_t i = 0; i < c.size(); ++i) plain[i] = d[c[i]];
        return plain;
    };
    // Short texts have many local optima with narrow basins, so each fresh start is followed
    // by kicks: a few random swaps, a new climb, kept when it scores no worse. The search
    // ends when the best has come back from several fresh starts; a text that never settles
    // (another family, or too short) gives up after a bounded number.
    // (Below 40 letters no answer is trusted anyway: plain fresh starts, as cheap as they go.)
    const int kicks = n >= 150 ? 10 : n >= 80 ? 30 : n >= 40 ? 60 : 0;
    const int settle = n >= 150 || n < 40 ? 3 : 4;
    const int maxRestarts = n >= 100 ? 400 : n >= 40 ? 600 : 1500;
    // The best few different keys the climbs ended on, for the word finish.
    std::vector<std::pair<double, Key>> finalists;
    constexpr size_t kFinalists = 8;
    auto sameOnText = [&](const Key& a, const Key& b) {
        for (int y : present)
            if (a[static_cast<size_t>(y)] != b[static_cast<size_t>(y)]) return false;
        return true;
    };
    auto remember = [&](const Key& d, double score) {
        for (auto& f : finalists)
            if (sameOnText(f.second, d)) return;
        finalists.emplace_back(score, d);
        std::sort(finalists.begin(), finalists.end(),
                  [](const auto& a, const auto& b) { return a.first > b.first; });
        if (finalists.size() > kFinalists) finalists.pop_back();
    };
    int sameBest = 0;
    for (int restart = 0; restart < maxRestarts && !s.stopNow(); ++restart) {
        Key d{};
        std::vector<std::uint8_t> perm(26);
        std::iota(perm.begin(), perm.end(), 0);
        s.rng.shuffle(perm);
        for (size_t y = 0; y < 26; ++y) d[y] = perm[y];
        Incremental inc(s.model, decipher(d));
        double score = climb(d, inc);
        for (int k = 0; k < kicks && !s.stopNow(); ++k) {
            Key e = d;
            kickKey(s.rng, present, e);
            Incremental kicked(s.model, decipher(e));
            const double sc = climb(e, kicked);
            if (sc >= score - 1e-9) {
                score = sc;
                d = e;
                inc = std::move(kicked);
            }
        }
        remember(d, score);
        if (score > s.best.score + 1e-6) {
            s.offer(substitutionSolution(s, d, used, inc.plain(), score));
            sameBest = 1;
        } else if (score > s.best.score - 1e-6) {
            // The same best again from a fresh start: the search has most likely found it.
            if (++sameBest >= settle) break;
        }
    }
    if (s.opt.words && !finalists.empty() && n <= kWordFinishLetters && !s.stopAsked())
        finishByWords(s, finalists, present, used);
    return s.finish();
}

// ---- periodic keys: Vigenere, Beaufort, variant Beaufort, autokey ---------------------

// Deciphers the letters of column j (positions j, j + L, ...) with key letter k.
void decipherColumn(Family f, const Letters& c, Letters& p, int L, int j, int k) {
    const size_t n = c.size();
    switch (f) {
        case Family::Vigenere:
            for (size_t i = static_cast<size_t>(j); i < n; i += static_cast<size_t>(L))
                p[i] = mod26(c[i] - k);
            break;
        case Family::VariantBeaufort:
            for (size_t i = static_cast<size_t>(j); i < n; i += static_cast<size_t>(L))
                p[i] = mod26(c[i] + k);
            break;
        case Family::Beaufort:
            for (size_t i = static_cast<size_t>(j); i < n; i += static_cast<size_t>(L))
                p[i] = mod26(k - c[i]);
            break;
        case Family::AutokeyPlain: {
            int key = k;
            for (size_t i = static_cast<size_t>(j); i < n; i += static_cast<size_t>(L)) {
                p[i] = mod26(c[i] - key);
                key = p[i];
            }
            break;
        }
        case Family::AutokeyCipher:
            if (static_cast<size_t>(j) < n)
                p[static_cast<size_t>(j)] = mod26(c[static_cast<size_t>(j)] - k);
            break;
        default: break;
    }
}

std::vector<int> columnPositions(Family f, size_t n, int L, int j) {
    std::vector<int> out;
    if (f == Family::AutokeyCipher) {
        if (static_cast<size_t>(j) < n) out.push_back(j);
        return out;
    }
    for (size_t i = static_cast<size_t>(j); i < n; i += static_cast<size_t>(L))
        out.push_back(static_cast<int>(i));
    return out;
}

// The key letter of column j whose deciphered letters fit English letter frequencies best.
int frequencyGuess(Family f, const Search& s, int L, int j) {
    const auto& freq = s.model.letterFrequencies();
    int best = 0;
    double bestFit = -1e300;
    Letters p(s.cipher.size());
    for (int k = 0; k < 26; ++k) {
        decipherColumn(f, s.cipher, p, L, j, k);
        double fit = 0;
        for (size_t i = static_cast<size_t>(j); i < p.size(); i += static_cast<size_t>(L))
            fit += std::log(freq[p[i]] + 1e-4);
        if (fit > bestFit) {
            bestFit = fit;
            best = k;
        }
    }
    return best;
}

// Score of a short text from its first letter on.
double prefixScore(const QuadgramModel& m, const Letters& t) {
    const auto& f = m.letterFrequencies();
    switch (t.size()) {
        case 0: return 0;
        case 1: return std::log10(f[t[0]] + 1e-4);
        case 2: return std::log10(f[t[0]] + 1e-4) + std::log10(f[t[1]] + 1e-4);
        case 3: return m.startLogp(t[0], t[1], t[2]);
        default: return m.score(t);
    }
}

struct PeriodResult {
    std::vector<int> key;
    Letters plain;
    double score = -1e300;
};

PeriodResult climbPeriod(Search& s, Family f, int L, int restarts) {
    const Letters& c = s.cipher;
    PeriodResult best;
    std::vector<std::vector<int>> cols;
    for (int j = 0; j < L; ++j) cols.push_back(columnPositions(f, c.size(), L, j));
    for (int r = 0; r < restarts && !s.stopNow(); ++r) {
        std::vector<int> key(static_cast<size_t>(L));
        for (int j = 0; j < L; ++j)
            key[static_cast<size_t>(j)] = (r == 0 && f != Family::AutokeyCipher)
                                              ? frequencyGuess(f, s, L, j)
                                              : s.rng.below(26);
        Letters plain(c.size());
        if (f == Family::AutokeyCipher)
            for (size_t i = static_cast<size_t>(L); i < c.size(); ++i)
                plain[i] = mod26(c[i] - c[i - static_cast<size_t>(L)]);
        for (int j = 0; j < L; ++j) decipherColumn(f, c, plain, L, j, key[static_cast<size_t>(j)]);
        Incremental inc(s.model, plain);
        // With a ciphertext key, the key word deciphers only the first L letters, which have
        // little context to judge them by: a key that reads as a word is preferred.
        auto keyTerm = [&](const std::vector<int>& kk) {
            if (f != Family::AutokeyCipher) return 0.0;
            return prefixScore(s.model, Letters(kk.begin(), kk.end()));
        };
        bool improved = true;
        while (improved && !s.stopNow()) {
            improved = false;
            for (int j = 0; j < L; ++j) {
                const auto& positions = cols[static_cast<size_t>(j)];
                if (positions.empty()) continue;
                inc.collect(positions);
                const int oldK = key[static_cast<size_t>(j)];
                const double base = inc.sumCollected() + keyTerm(key);
                int bestK = oldK;
                double bestDelta = 0;
                for (int k = 0; k < 26; ++k) {
                    if (k == oldK) continue;
                    decipherColumn(f, c, inc.plain(), L, j, k);
                    ++s.keys;
                    key[static_cast<size_t>(j)] = k;
                    const double delta = inc.sumCollected() + keyTerm(key) - base;
                    key[static_cast<size_t>(j)] = oldK;
                    if (delta > bestDelta + 1e-9) {
                        bestDelta = delta;
                        bestK = k;
                    }
                }
                decipherColumn(f, c, inc.plain(), L, j, bestK);
                if (bestK != oldK) {
                    key[static_cast<size_t>(j)] = bestK;
                    improved = true;
                }
            }
        }
        const double score = s.model.score(inc.plain()) + keyTerm(key);
        if (score > best.score) {
            best.score = score;
            best.key = key;
            best.plain = inc.plain();
        }
    }
    return best;
}

// With a ciphertext key, letter j < L of the plaintext and letter j of the key word decide
// each other (key = cipher - plain). Both should read as English: a beam search over the
// plaintext's opening, scoring opening and key word together, then the whole text.
PeriodResult beamAutokeyCipher(Search& s, int L) {
    const Letters& c = s.cipher;
    struct Partial {
        Letters plain, key;
        double score;
    };
    std::vector<Partial> beam{{{}, {}, 0.0}};
    const size_t width = 3000;
    for (int j = 0; j < L && !s.stopNow(); ++j) {
        std::vector<Partial> next;
        next.reserve(beam.size() * 26);
        for (const Partial& b : beam)
            for (int x = 0; x < 26; ++x) {
                Partial q = b;
                q.plain.push_back(static_cast<std::uint8_t>(x));
                q.key.push_back(mod26(c[static_cast<size_t>(j)] - x));
                q.score = prefixScore(s.model, q.plain) + prefixScore(s.model, q.key);
                ++s.keys;
                next.push_back(std::move(q));
            }
        beam = bestOf(std::move(next), width);
    }
    PeriodResult best;
    Letters plain(c.size());
    for (size_t i = static_cast<size_t>(L); i < c.size(); ++i)
        plain[i] = mod26(c[i] - c[i - static_cast<size_t>(L)]);
    for (const Partial& b : beam) {
        if (b.plain.size() != static_cast<size_t>(L)) continue;
        std::copy(b.plain.begin(), b.plain.end(), plain.begin());
        const double score = s.model.score(plain) + prefixScore(s.model, b.key);
        if (score > best.score) {
            best.score = score;
            best.key.assign(b.key.begin(), b.key.end());
            best.plain = plain;
        }
    }
    return best;
}

Solution periodicSolution(Family f, const QuadgramModel& m, int L, const PeriodResult& r) {
    Solution c;
    c.period = L;
    c.plain = r.plain;
    c.score = m.score(r.plain);
    std::string key;
    for (int k : r.key) key += static_cast<char>('a' + k);
    c.key = key;
    c.detail = "period " + std::to_string(L);
    switch (f) {
        case Family::Vigenere: c.carry = {"Vigenere Cipher", {{"entVCKey", key}}, {}, {}}; break;
        case Family::VariantBeaufort: {
            // Deciphering by adding the key is the Vigenere cipher with the opposite key.
            std::string vig;
            for (int k : r.key) vig += static_cast<char>('a' + (26 - k) % 26);
            c.detail += "; the same as Vigenere with the key \"" + vig + "\"";
            c.carry = {
                "Vigenere Cipher", {{"entVCKey", vig}}, {}, "as the Vigenere key \"" + vig + "\""};
            break;
        }
        case Family::Beaufort: c.carry = {{}, {}, {}, "the program has no Beaufort window"}; break;
        case Family::AutokeyPlain:
            c.carry = {"Auto Key Cipher", {{"AutoKeyWord", key}}, {"plainClick"}, {}};
            break;
        case Family::AutokeyCipher:
            c.carry = {"Auto Key Cipher", {{"AutoKeyWord", key}}, {"cipherClick"}, {}};
            break;
        default: break;
    }
    return c;
}

int periodLimit(const Search& s, int letters) {
    // At least five letters a column, or the key fits any text.
    return std::max(1, std::min(s.opt.maxPeriod, letters / 5));
}

Solution solvePeriodic(Search& s, Family f) {
    const int n = static_cast<int>(s.cipher.size());
    const int maxL = periodLimit(s, n);
    if (f == Family::AutokeyCipher) {
        // After the key word, the plaintext is the ciphertext less itself L places back,
        // whatever the key: the period is the one whose difference reads as English.
        int bestL = 1;
        double bestFit = -1e300;
        for (int L = 1; L <= maxL; ++L) {
            Letters d;
            for (size_t i = static_cast<size_t>(L); i < s.cipher.size(); ++i)
                d.push_back(mod26(s.cipher[i] - s.cipher[i - static_cast<size_t>(L)]));
            ++s.keys;
            const double fit = s.model.perQuadgram(d);
            if (fit > bestFit) {
                bestFit = fit;
                bestL = L;
            }
        }
        PeriodResult r = beamAutokeyCipher(s, bestL);
        const PeriodResult climbed = climbPeriod(s, f, bestL, 20);
        if (climbed.score > r.score) r = climbed;
        s.offer(periodicSolution(f, s.model, bestL, r));
        return s.finish();
    }
    const bool autokey = f == Family::AutokeyPlain;
    std::vector<std::pair<int, PeriodResult>> results;
    for (int L = 1; L <= maxL && !s.stopNow(); ++L) {
        PeriodResult r = climbPeriod(s, f, L, autokey ? 6 : 3);
        results.emplace_back(L, r);
    }
    if (results.empty()) return s.finish();
    // A multiple of the period fits as well and a little better by chance: take the
    // shortest period within a small margin of the best fit.
    double bestPer = -1e300;
    for (auto& [L, r] : results)
        bestPer = std::max(bestPer, r.score / std::max(1.0, static_cast<double>(n)));
    for (auto& [L, r] : results) {
        if (r.score / std::max(1.0, static_cast<double>(n)) >= bestPer - 0.08) {
            PeriodResult rr = r;
            if (autokey) rr = climbPeriod(s, f, L, 10);
            if (rr.score < r.score) rr = r;
            s.offer(periodicSolution(f, s.model, L, rr));
            break;
        }
    }
    return s.finish();
}

// ---- transpositions ---------------------------------------------------------------------

// Column transposition, w columns, block t of the ciphertext being column order[t]; the
// first n mod w columns hold one letter more when the last row is incomplete.
void decipherColumns(const Letters& c, const std::vector<int>& order, Letters& p) {
    const size_t n = c.size(), w = order.size();
    const size_t rows = n / w, rem = n % w;
    size_t at = 0;
    for (size_t t = 0; t < w; ++t) {
        const size_t col = static_cast<size_t>(order[t]);
        const size_t len = rows + (col < rem ? 1 : 0);
        for (size_t r = 0; r < len; ++r) p[r * w + col] = c[at++];
    }
}

// Permutation: output position j of each block holds block letter rule[j].
void decipherBlocks(const Letters& c, const std::vector<int>& rule, Letters& p) {
    const size_t b = rule.size();
    const size_t whole = c.size() / b * b;
    for (size_t s0 = 0; s0 < whole; s0 += b)
        for (size_t j = 0; j < b; ++j) p[s0 + static_cast<size_t>(rule[j])] = c[s0 + j];
    for (size_t i = whole; i < c.size(); ++i) p[i] = c[i];
}

void randomMove(Rng& rng, std::vector<int>& k) {
    const int w = static_cast<int>(k.size());
    int a = rng.below(w), b = rng.below(w);
    while (b == a) b = rng.below(w);
    if (a > b) std::swap(a, b);
    switch (rng.below(3)) {
        case 0: std::swap(k[static_cast<size_t>(a)], k[static_cast<size_t>(b)]); break;
        case 1: std::reverse(k.begin() + a, k.begin() + b + 1); break;
        default:  // move one element elsewhere
            if (rng.below(2))
                std::rotate(k.begin() + a, k.begin() + a + 1, k.begin() + b + 1);
            else
                std::rotate(k.begin() + a, k.begin() + b, k.begin() + b + 1);
            break;
    }
}

struct OrderResult {
    std::vector<int> key;
    Letters plain;
    double score = -1e300;
};

// Column orders to start from when the rows are full: a beam search that lays the columns
// down left to right, each partial order judged by the quadgrams of its rows, so the
// letters of neighbouring columns must read on across all rows at once.
// A permutation is the same search with the blocks as rows: letter j of every block is a
// column.
std::vector<std::vector<int>> columnChains(Search& s, int w, bool blocks) {
    const size_t n = s.cipher.size(), W = static_cast<size_t>(w);
    std::vector<std::vector<int>> out;
    if (n % W != 0 || W > 32) return out;
    const size_t rows = n / W;
    const float* t = s.model.table();
    // column b, row r
    auto at = [&](size_t b, size_t r) {
        return static_cast<int>(blocks ? s.cipher[r * W + b] : s.cipher[b * rows + r]);
    };
    struct Partial {
        std::vector<std::uint8_t> seq;  // cipher blocks in plaintext column order
        std::uint32_t used = 0;
        double score = 0;
    };
    std::vector<Partial> beam;
    for (size_t b = 0; b < W; ++b) beam.push_back({{static_cast<std::uint8_t>(b)}, 1u << b, 0.0});
    const size_t width = 1500;
    for (size_t k = 1; k < W && !s.stopNow(); ++k) {
        std::vector<Partial> next;
        next.reserve(beam.size() * W);
        for (const Partial& p : beam)
            for (size_t b = 0; b < W; ++b) {
                if (p.used & (1u << b)) continue;
                double add = 0;
                for (size_t r = 0; r < rows; ++r) {
                    const int x = at(b, r);
                    const int c1 = at(p.seq[k - 1], r);
                    if (k == 1) {
                        add += s.model.bigram(c1, x);
                    } else if (k == 2) {
                        add += s.model.startLogp(at(p.seq[0], r), c1, x) -
                               s.model.bigram(at(p.seq[0], r), c1);
                    } else {
                        const int c3 = at(p.seq[k - 3], r), c2 = at(p.seq[k - 2], r);
                        add += t[((c3 * 26 + c2) * 26 + c1) * 26 + x];
                    }
                }
                ++s.keys;
                Partial q{p.seq, p.used | (1u << b), p.score + add};
                q.seq.push_back(static_cast<std::uint8_t>(b));
                next.push_back(std::move(q));
            }
        beam = bestOf(std::move(next), width);
    }
    for (size_t i = 0; i < beam.size() && out.size() < 8; ++i) {
        if (beam[i].seq.size() != W) break;
        std::vector<int> key(W);
        for (size_t pos = 0; pos < W; ++pos) key[beam[i].seq[pos]] = static_cast<int>(pos);
        out.push_back(std::move(key));
    }
    return out;
}

template <class Decipher>
OrderResult climbOrder(Search& s, int w, int restarts, Decipher decipher,
                       std::vector<std::vector<int>> seeds = {}) {
    OrderResult best;
    Letters p(s.cipher.size());
    const int patience = 200 + 60 * w * w / 4;
    // The best-reading chains first.
    std::vector<std::pair<double, size_t>> ranked;
    for (size_t i = 0; i < seeds.size(); ++i) {
        decipher(seeds[i], p);
        ranked.emplace_back(s.model.score(p), i);
    }
    std::sort(ranked.rbegin(), ranked.rend());
    for (int r = 0; r < restarts && !s.stopNow(); ++r) {
        std::vector<int> key(static_cast<size_t>(w));
        std::iota(key.begin(), key.end(), 0);
        if (static_cast<size_t>(r) < ranked.size())
            key = seeds[ranked[static_cast<size_t>(r)].second];
        else
            s.rng.shuffle(key);
        decipher(key, p);
        double score = s.model.score(p);
        int fails = 0;
        while (fails < patience && !s.stopNow()) {
            std::vector<int> cand = key;
            randomMove(s.rng, cand);
            decipher(cand, p);
            ++s.keys;
            const double sc = s.model.score(p);
            if (sc >= score) {
                fails = sc > score + 1e-9 ? 0 : fails + 1;
                score = sc;
                key = std::move(cand);
            } else {
                ++fails;
            }
        }
        if (score > best.score) {
            best.score = score;
            best.key = key;
            decipher(key, p);
            best.plain = p;
        }
    }
    return best;
}

// A block rule that repeats a shorter one block by block is that shorter rule (when the
// text is whole blocks of both, so that both decipher it alike).
OrderResult shortestRule(OrderResult r) {
    const size_t b = r.key.size(), n = r.plain.size();
    for (size_t d = 2; d < b; ++d) {
        if (b % d != 0 || n % d != 0 || n % b != 0) continue;
        bool repeats = true;
        for (size_t j = d; j < b && repeats; ++j)
            repeats = r.key[j] == r.key[j % d] + static_cast<int>(j / d * d);
        if (repeats) {
            r.key.resize(d);
            break;
        }
    }
    return r;
}

Solution orderSolution(Family f, const OrderResult& found) {
    const OrderResult r = f == Family::Permutation ? shortestRule(found) : found;
    Solution c;
    c.family = f;
    c.period = static_cast<int>(r.key.size());
    c.plain = r.plain;
    c.score = r.score;
    if (f == Family::ColumnTransposition) {
        // The keyword whose rank sequence reads the columns in this order.
        std::string kw;
        for (int col : r.key) kw += static_cast<char>('a' + col);
        c.key = kw;
        c.detail = "width " + std::to_string(r.key.size()) + ", columns read in the order" +
                   columnOrderText(columnRanks(kw));
        c.carry = {"Column Transposition Cipher", {{"ent_CTKey", kw}}, {"SetColKeyClick"}, {}};
    } else {
        std::string rule;
        KeyCarry carry{"Permutation Cipher",
                       {{"PCBlockSize", std::to_string(r.key.size())}},
                       {"PCBlockSizeChange", "SetKey1Click"},
                       {}};
        for (size_t j = 0; j < r.key.size(); ++j) {
            if (!rule.empty()) rule += ' ';
            rule += std::to_string(r.key[j] + 1);
            carry.fields.emplace_back("Edit" + std::to_string(j + 1), std::to_string(r.key[j] + 1));
        }
        c.key = rule;
        c.detail = "block size " + std::to_string(r.key.size());
        if (static_cast<int>(r.key.size()) > kMaxPermutationBlock)
            carry = {{}, {}, {}, "the permutation window takes blocks of at most 10 letters"};
        c.carry = carry;
    }
    return c;
}

Solution solveOrders(Search& s, Family f) {
    const int n = static_cast<int>(s.cipher.size());
    std::vector<int> sizes;
    std::vector<int> others;
    if (f == Family::ColumnTransposition) {
        // Full rows first: the program's column cipher pads its last row.
        for (int w = 2; w <= std::min(s.opt.maxWidth, n / 2); ++w)
            (n % w == 0 ? sizes : others).push_back(w);
        if (sizes.empty()) std::swap(sizes, others);
    } else {
        for (int b = 2; b <= std::min(s.opt.maxBlock, n); ++b)
            if (n % b == 0) sizes.push_back(b);
        if (sizes.empty())
            for (int b = 2; b <= std::min(s.opt.maxBlock, n); ++b) sizes.push_back(b);
    }
    std::vector<int> tried(static_cast<size_t>(std::max(s.opt.maxWidth, s.opt.maxBlock) + 1), 0);
    auto run = [&](int w, int restarts, std::vector<std::vector<int>> seeds) {
        // The first climbs of a size start from its best column chains.
        if (tried[static_cast<size_t>(w)] == 0)
            seeds = columnChains(s, w, f == Family::Permutation);
        tried[static_cast<size_t>(w)] += restarts;
        if (f == Family::ColumnTransposition) {
            return climbOrder(
                s, w, restarts,
                [&](const std::vector<int>& k, Letters& p) { decipherColumns(s.cipher, k, p); },
                seeds);
        }
        return climbOrder(
            s, w, restarts,
            [&](const std::vector<int>& k, Letters& p) { decipherBlocks(s.cipher, k, p); }, seeds);
    };
    // A first look at every size, then the search goes on where the text reads best.
    auto search = [&](const std::vector<int>& candidates) {
        std::vector<std::pair<double, int>> ranked;
        std::vector<OrderResult> bestOf(
            static_cast<size_t>(std::max(s.opt.maxWidth, s.opt.maxBlock) + 1));
        for (int w : candidates) {
            if (s.stopNow()) break;
            OrderResult r = run(
                w,
                f == Family::ColumnTransposition && s.cipher.size() % static_cast<size_t>(w) == 0
                    ? 4
                    : 2,
                {});
            ranked.emplace_back(r.score, w);
            bestOf[static_cast<size_t>(w)] = r;
            s.offer(orderSolution(f, r));
        }
        std::sort(ranked.rbegin(), ranked.rend());
        if (ranked.size() > 6) ranked.resize(6);
        // Until the size that reads best settles on a text that reads as English, or time is
        // up. While nothing reads as English every other climb starts afresh; otherwise each
        // starts from the size's best with a few moves made, and a best that such a kick
        // comes back to twice running is most likely the end.
        int settled = 0;
        for (int round = 0; (round < 40 || !readsAsEnglish(s.best)) && !s.stopNow(); ++round) {
            bool bestAgain = false;
            for (auto& [fit, w] : ranked) {
                OrderResult& b = bestOf[static_cast<size_t>(w)];
                // Once a size reads as English, sizes far below it are not worth more climbs.
                if (readsAsEnglish(s.best) && w != s.best.period &&
                    b.score < s.best.score - 0.3 * static_cast<double>(s.cipher.size()))
                    continue;
                std::vector<std::vector<int>> seeds;
                if (!b.key.empty() && (readsAsEnglish(s.best) || round % 2 == 0)) {
                    std::vector<int> k = b.key;
                    for (int j = 0; j < 2; ++j) randomMove(s.rng, k);
                    seeds.push_back(std::move(k));
                }
                const OrderResult r = run(w, 1, std::move(seeds));
                if (w == s.best.period && std::abs(r.score - b.score) <= 1e-6) bestAgain = true;
                if (r.score > b.score) b = r;
                s.offer(orderSolution(f, r));
            }
            settled = bestAgain ? settled + 1 : 0;
            if (settled >= 2 && readsAsEnglish(s.best)) break;
        }
    };
    search(sizes);
    // No English with full rows: the last row may be incomplete.
    if (!others.empty() && !readsAsEnglish(s.best) && !s.stopNow()) search(others);
    return s.finish();
}

}  // namespace

bool readsAsEnglish(const Solution& s) {
    return s.found() && s.perQuadgram >= kEnglishLike;
}

double keyEnglishness(const QuadgramModel& m, const std::string& key) {
    // The key repeated, so that a short keyword still has letters in context.
    std::string k = key;
    while (!k.empty() && k.size() < 12) k += key;
    return m.perQuadgram(letterCodes(k));
}

const char* familyName(Family f) {
    for (const auto& i : kNames)
        if (i.family == f) return i.name;
    return "";
}

std::optional<Family> familyFromName(const std::string& name) {
    const std::string want = lowerTrim(name);
    for (const auto& i : kNames)
        if (lowerTrim(i.name) == want) return i.family;
    return std::nullopt;
}

double unicityDistance(Family f, int period) {
    const double redundancy = 3.2;  // bits a letter
    auto log2fact = [](int n) {
        double s = 0;
        for (int i = 2; i <= n; ++i) s += std::log2(i);
        return s;
    };
    const int p = std::max(1, period);
    switch (f) {
        case Family::Substitution: return log2fact(26) / redundancy;
        case Family::Shift: return std::log2(26.0) / redundancy;
        case Family::Affine: return std::log2(312.0) / redundancy;
        case Family::Vigenere:
        case Family::Beaufort:
        case Family::VariantBeaufort:
        case Family::AutokeyPlain:
        case Family::AutokeyCipher: return p * std::log2(26.0) / redundancy;
        case Family::ColumnTransposition:
        case Family::Permutation: return log2fact(p) / redundancy;
        case Family::Playfair: return log2fact(25) / redundancy;
        case Family::SimpleHomophonic: return 4 * std::log2(25.0) / redundancy;
        // period: the number of symbols, each one of 26 letters.
        case Family::Homophonic: return p * std::log2(26.0) / redundancy;
    }
    return 0;
}

Solution solve(Family family, const std::vector<std::uint8_t>& cipher, const QuadgramModel& model,
               const SolveOptions& options, const SolveHooks& hooks) {
    Search s(model, cipher, options, hooks, family);
    if (cipher.size() < 4) return s.finish();
    switch (family) {
        case Family::Shift: return solveShift(s);
        case Family::Affine: return solveAffine(s);
        case Family::Substitution: return solveSubstitution(s);
        case Family::Vigenere:
        case Family::Beaufort:
        case Family::VariantBeaufort:
        case Family::AutokeyPlain:
        case Family::AutokeyCipher: return solvePeriodic(s, family);
        case Family::ColumnTransposition:
        case Family::Permutation: return solveOrders(s, family);
        case Family::Playfair: return solvePlayfair(s);
        case Family::SimpleHomophonic:
        case Family::Homophonic: {
            // Letters as symbols: only the general form can be read from them.
            if (family == Family::SimpleHomophonic) return s.finish();
            std::string text;
            for (std::uint8_t x : cipher) text += static_cast<char>('a' + x);
            const SymbolText t = readSymbols({text});
            Search sym(model, t.codes, options, hooks, family);
            return solveHomophonic(sym, t);
        }
    }
    return s.finish();
}

SymbolText readSymbols(const std::vector<std::string>& lines) {
    SymbolText t;
    for (const auto& l : lines)
        for (char ch : l)
            if (ch >= '0' && ch <= '9') t.numbers = true;
    std::vector<std::string> tokens;
    for (const auto& l : lines) {
        std::string run;
        for (char ch : l) {
            if (t.numbers) {
                if (ch >= '0' && ch <= '9') {
                    run += ch;
                    continue;
                }
                if (!run.empty()) tokens.push_back(run);
                run.clear();
            } else if (ch != ' ' && ch != '\t' && ch != '\r' && ch != '\n') {
                tokens.emplace_back(1, ch);
            }
        }
        if (!run.empty()) tokens.push_back(run);
    }
    for (const std::string& tok : tokens) {
        auto it = std::find(t.names.begin(), t.names.end(), tok);
        if (it == t.names.end()) {
            if (t.names.size() == kMaxSymbols)
                throw UserError(
                    format("The ciphertext holds more than %d different symbols: a "
                           "homophonic cipher here has at most that many.",
                           static_cast<int>(kMaxSymbols)));
            t.names.push_back(tok);
            int v = -1;
            if (t.numbers && tok.size() <= 9) v = tok == "00" ? 100 : std::stoi(tok);
            t.values.push_back(v);
            it = t.names.end() - 1;
        }
        t.codes.push_back(static_cast<std::uint8_t>(it - t.names.begin()));
    }
    return t;
}

Solution solveSymbols(Family family, const SymbolText& cipher, const QuadgramModel& model,
                      const SolveOptions& options, const SolveHooks& hooks) {
    Search s(model, cipher.codes, options, hooks, family);
    if (cipher.codes.size() < 4) return s.finish();
    if (family == Family::SimpleHomophonic) return solveSimpleHomophonic(s, cipher);
    if (family == Family::Homophonic) return solveHomophonic(s, cipher);
    // Another family: the symbols must be letters.
    std::string text;
    for (std::uint8_t x : cipher.codes) text += cipher.names[x];
    return solve(family, letterCodes(text), model, options, hooks);
}

std::string decipherWithKey(const Solution& s, const std::string& letters) {
    switch (s.family) {
        case Family::Shift: {
            const int k = std::stoi(s.key);
            std::string out = letters;
            for (char& ch : out) ch = static_cast<char>('a' + mod26(ch - 'a' - k));
            return out;
        }
        case Family::Affine:
        case Family::Substitution: {
            SubstitutionTable t{};
            if (s.family == Family::Affine) {
                const int a = std::stoi(s.key.substr(2)),
                          b = std::stoi(s.key.substr(s.key.find("b=") + 2));
                t = affineTable(a, b);
            } else {
                for (size_t i = 0; i < 26; ++i) t[i] = s.key[i];
            }
            return unsubstitute({letters}, t).at(0);
        }
        case Family::Vigenere: return vigenereDecipher(letters, s.key);
        case Family::VariantBeaufort: return vigenereEncipher(letters, s.key);
        case Family::Beaufort: {
            std::string out = letters;
            for (size_t i = 0; i < out.size(); ++i)
                out[i] = static_cast<char>('a' + mod26(s.key[i % s.key.size()] - letters[i]));
            return out;
        }
        case Family::AutokeyPlain: return autoKeyDecipher(letters, s.key, AutoKeySource::Plaintext);
        case Family::AutokeyCipher:
            return autoKeyDecipher(letters, s.key, AutoKeySource::Ciphertext);
        case Family::ColumnTransposition: return columnDecipher(letters, columnRanks(s.key));
        case Family::Playfair: return playfairDecipher(letters, PlayfairSquare::fromKeyword(s.key));
        case Family::SimpleHomophonic:
        case Family::Homophonic: return {};
        case Family::Permutation: {
            std::vector<int> rule;
            size_t at = 0;
            while (at < s.key.size()) {
                size_t end = s.key.find(' ', at);
                if (end == std::string::npos) end = s.key.size();
                rule.push_back(std::stoi(s.key.substr(at, end - at)));
                at = end + 1;
            }
            return permutationDecipher(letters, rule);
        }
    }
    return {};
}

std::optional<std::pair<std::string, char>> keywordOfAlphabet(const std::string& table,
                                                              size_t maxKeyword) {
    if (table.size() != 26) return std::nullopt;
    std::optional<std::pair<std::string, char>> best;
    for (size_t s0 = 0; s0 < 26; ++s0) {
        std::string seq;
        for (size_t i = 0; i < 26; ++i) seq += table[(s0 + i) % 26];
        // The shortest prefix after which the rest of the alphabet follows in order.
        for (size_t k = 1; k <= std::min(maxKeyword, size_t{25}); ++k) {
            std::string rest = seq.substr(k);
            std::string sorted = rest;
            std::sort(sorted.begin(), sorted.end());
            if (rest != sorted) continue;
            if (!best || k < best->first.size())
                best = std::make_pair(seq.substr(0, k), static_cast<char>('a' + s0));
            break;
        }
    }
    return best;
}

}  // namespace qor
