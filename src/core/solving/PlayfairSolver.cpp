// Playfair from the ciphertext alone: simulated annealing over squares, each candidate
// deciphered by the cipher's own pair rules and judged by the quadgram score.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "ciphers/classical/Playfair.h"
#include "ciphers/classical/PlayfairSquare.h"
#include "solving/SearchCore.h"

namespace qor::search {

namespace {

using Cells = std::array<char, 25>;

void decipherSquare(const Letters& c, const Cells& cells, Letters& p) {
    const PlayfairSquare sq = PlayfairSquare::fromCells(cells);
    for (size_t i = 0; i + 1 < c.size(); i += 2) {
        const auto [x, y] = playfairDecipherPair(static_cast<char>('a' + c[i]),
                                                 static_cast<char>('a' + c[i + 1]), sq);
        p[i] = static_cast<std::uint8_t>(x - 'a');
        p[i + 1] = static_cast<std::uint8_t>(y - 'a');
    }
}

// Mostly two letters swapped; now and then a larger change that keeps most pairs' rules:
// two rows or two columns swapped, the square turned or mirrored.
void changeSquare(Rng& rng, Cells& k) {
    const int r = rng.below(100);
    auto at = [&k](int row, int col) -> char& { return k[static_cast<size_t>(row * 5 + col)]; };
    if (r < 90) {
        const int a = rng.below(25);
        int b = rng.below(24);
        if (b >= a) ++b;
        std::swap(k[static_cast<size_t>(a)], k[static_cast<size_t>(b)]);
    } else if (r < 93) {
        const int a = rng.below(5);
        const int b = (a + 1 + rng.below(4)) % 5;
        for (int c = 0; c < 5; ++c) std::swap(at(a, c), at(b, c));
    } else if (r < 96) {
        const int a = rng.below(5);
        const int b = (a + 1 + rng.below(4)) % 5;
        for (int row = 0; row < 5; ++row) std::swap(at(row, a), at(row, b));
    } else if (r < 97) {
        std::reverse(k.begin(), k.end());
    } else if (r < 98) {
        for (int row = 0; row < 2; ++row)
            for (int c = 0; c < 5; ++c) std::swap(at(row, c), at(4 - row, c));
    } else if (r < 99) {
        for (int row = 0; row < 5; ++row)
            for (int c = 0; c < 2; ++c) std::swap(at(row, c), at(row, 4 - c));
    } else {
        for (int row = 0; row < 5; ++row)
            for (int c = row + 1; c < 5; ++c) std::swap(at(row, c), at(c, row));
    }
}

// The square's rows and columns may start anywhere: a turn of both that reads as a keyword
// square (keyword, then the other letters in order) gives the keyword.
std::string keywordOfSquare(const Cells& k) {
    std::string best;
    for (int dr = 0; dr < 5; ++dr)
        for (int dc = 0; dc < 5; ++dc) {
            std::string seq;
            for (int r = 0; r < 5; ++r)
                for (int c = 0; c < 5; ++c)
                    seq += k[static_cast<size_t>(((r + dr) % 5) * 5 + (c + dc) % 5)];
            for (size_t len = 1; len <= 20; ++len) {
                const std::string rest = seq.substr(len);
                if (!std::is_sorted(rest.begin(), rest.end())) continue;
                if (best.empty() || len < best.size()) best = seq.substr(0, len);
                break;
            }
        }
    return best;
}

Solution playfairSolution(const Cells& k, const Letters& plain, double score) {
    Solution c;
    c.key.assign(k.begin(), k.end());
    c.plain = plain;
    c.score = score;
    c.detail = "square";
    for (int r = 0; r < 5; ++r) c.detail += " " + c.key.substr(static_cast<size_t>(r) * 5, 5);
    // The whole square as the keyword: the window builds exactly this square from it.
    const std::string kw = keywordOfSquare(k);
    if (!kw.empty() && kw.size() < 20)
        c.detail += "; the keyword square of \"" + kw + "\", rows and columns turned";
    c.carry = {"Playfair Cipher",
               {{"ent_PlayFairKey", c.key}},
               {"SetPlayFairKeyClick"},
               "the key is the whole square, row by row"};
    return c;
}

}  // namespace

Solution solvePlayfair(Search& s) {
    // Pairs, in the letters of the square: a text with a "j" or an odd count is not one.
    Letters c = s.cipher;
    for (std::uint8_t x : c)
        if (x == 'j' - 'a') return s.finish();
    c.resize(c.size() - c.size() % 2);
    if (c.size() < 4) return s.finish();
    const double n = static_cast<double>(c.size());
    // Each run cools linearly from t0 to 0 in `steps` steps of `count` candidates. A swap
    // that breaks right pairs costs about the same at any length, so t0 grows little with
    // the length. (Measured on 200 letters: hotter runs wander, cooler ones freeze early.)
    const double t0 = 4.0 * std::sqrt(n / 200.0);
    const int steps = 50;
    const int count = 10000;
    Cells letters{};
    {
        size_t i = 0;
        for (char ch = 'a'; ch <= 'z'; ++ch)
            if (ch != 'j') letters[i++] = ch;
    }
    Letters p(c.size()), q(c.size());
    // A square given to start from is only climbed: a nearly right one needs no more.
    bool given = !s.opt.start.empty();
    while (!s.stopNow()) {
        Cells key = letters;
        if (given)
            key = PlayfairSquare::fromKeyword(s.opt.start).cells();
        else
            for (size_t i = 24; i > 0; --i)
                std::swap(key[i], key[static_cast<size_t>(s.rng.below(static_cast<int>(i) + 1))]);
        decipherSquare(c, key, p);
        double score = s.model.score(p);
        Cells runBest = key;
        double runScore = score;
        for (int step = 0; step < (given ? 0 : steps) && !s.stopNow(); ++step) {
            const double t = t0 * (1.0 - static_cast<double>(step) / steps);
            for (int i = 0; i < count && !s.stopNow(); ++i) {
                Cells cand = key;
                changeSquare(s.rng, cand);
                decipherSquare(c, cand, q);
                ++s.keys;
                const double sc = s.model.score(q);
                const double d = sc - score;
                if (d >= 0 || s.rng.real() < std::exp(d / t)) {
                    key = cand;
                    score = sc;
                    std::swap(p, q);
                    if (score > runScore) {
                        runScore = score;
                        runBest = key;
                    }
                }
            }
            // The best so far is shown as the run goes, not only at its end.
            if (runScore > s.best.score + 1e-6) {
                decipherSquare(c, runBest, q);
                s.offer(playfairSolution(runBest, q, runScore));
            }
        }
        // A run may end a few swaps short of its optimum: every swap is tried on its best.
        for (bool better = true; better && !s.stopNow();) {
            better = false;
            for (size_t a = 0; a < 25; ++a)
                for (size_t b = a + 1; b < 25; ++b) {
                    Cells cand = runBest;
                    std::swap(cand[a], cand[b]);
                    decipherSquare(c, cand, q);
                    ++s.keys;
                    const double sc = s.model.score(q);
                    if (sc > runScore + 1e-9) {
                        runScore = sc;
                        runBest = cand;
                        better = true;
                    }
                }
        }
        if (runScore > s.best.score + 1e-6) {
            decipherSquare(c, runBest, q);
            s.offer(playfairSolution(runBest, q, runScore));
        }
        given = false;
        // Runs that miss end far below English (about -1.5 a letter at 200 letters), so the
        // first best that reads as English ends the search.
        if (readsAsEnglish(s.best)) break;
    }
    return s.finish();
}

}  // namespace qor::search
