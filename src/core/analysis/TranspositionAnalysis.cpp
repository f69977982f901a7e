#include "analysis/TranspositionAnalysis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

#include "ciphers/classical/ColumnTransposition.h"
#include "workbench/Errors.h"
#include "workbench/Strings.h"

namespace qor {

namespace {

bool isVowel(char ch) {
    return ch == 'a' || ch == 'e' || ch == 'i' || ch == 'o' || ch == 'u';
}

void requireLayout(const std::string& letters, std::size_t n) {
    if (n < 1 || letters.size() % n != 0)
        throw UserError(format("%zu columns do not divide the %zu letters.", n, letters.size()));
}

int letterIndex(char ch) {
    return ch >= 'a' && ch <= 'z' ? ch - 'a' : -1;
}

int digram(const DigramTable& table, char a, char b) {
    int i = letterIndex(a), j = letterIndex(b);
    if (i < 0 || j < 0 || static_cast<std::size_t>(i) >= table.size()) return 0;
    const auto& row = table[static_cast<std::size_t>(i)];
    return static_cast<std::size_t>(j) < row.size() ? row[static_cast<std::size_t>(j)] : 0;
}

}  // namespace

std::vector<std::string> rectangleSizeLines(std::size_t size) {
    std::vector<std::string> lines{"Columns     Rows"};
    for (std::size_t b = 2; b + 1 <= size; ++b)
        if (size % b == 0) lines.push_back(format(" %4zu   x  %4zu", b, size / b));
    return lines;
}

double chanceVowelDifference(std::size_t n, double share) {
    // Binomial terms built by their ratio, so no factorial overflows.
    const double expected = 0.4 * static_cast<double>(n);
    if (share <= 0) return expected;
    if (share >= 1) return 0.6 * static_cast<double>(n);
    double term = std::pow(1 - share, static_cast<double>(n));
    double sum = 0;
    for (std::size_t x = 0; x <= n; ++x) {
        sum += term * std::fabs(expected - static_cast<double>(x));
        term *= static_cast<double>(n - x) / static_cast<double>(x + 1) * share / (1 - share);
    }
    return sum;
}

VowelSpread vowelSpread(const std::string& letters, std::size_t n) {
    requireLayout(letters, n);
    VowelSpread out;
    const double expected = 0.4 * static_cast<double>(n);
    std::size_t vowels = 0;
    for (const std::string& row : columnBlockRows(letters, n)) {
        long count = std::count_if(row.begin(), row.end(), isVowel);
        vowels += static_cast<std::size_t>(count);
        double diff = std::fabs(expected - static_cast<double>(count));
        out.total += diff;
        out.lines.push_back(row + format("   %2ld   %4.3f", count, diff));
    }
    if (out.lines.empty()) return out;
    out.average = out.total / static_cast<double>(out.lines.size());
    double chance =
        chanceVowelDifference(n, static_cast<double>(vowels) / static_cast<double>(letters.size()));
    out.chanceRatio = chance > 0 ? out.average / chance : 0;
    return out;
}

std::size_t likelyColumnCount(const std::string& letters) {
    const std::size_t size = letters.size();
    std::vector<std::pair<std::size_t, double>> ratios;
    for (std::size_t n = 2; n <= std::min<std::size_t>(40, size / 2); ++n)
        if (size % n == 0) ratios.emplace_back(n, vowelSpread(letters, n).chanceRatio);
    if (ratios.empty()) return 0;
    double best = ratios.front().second;
    for (const auto& r : ratios) best = std::min(best, r.second);
    for (const auto& [n, ratio] : ratios)
        if (ratio <= best * 1.1) return n;
    return 0;
}

std::vector<std::string> anagramRows(const std::string& letters, std::size_t n,
                                     const std::vector<int>& order) {
    requireLayout(letters, n);
    for (int c : order)
        if (c < 1 || static_cast<std::size_t>(c) > n)
            throw UserError(format("Column %d does not exist: there are %zu.", c, n));
    std::vector<std::string> out;
    for (const std::string& row : columnBlockRows(letters, n)) {
        std::string line;
        for (int c : order) line += row[static_cast<std::size_t>(c - 1)];
        out.push_back(std::move(line));
    }
    return out;
}

std::vector<int> columnPairRowScores(const std::string& letters, std::size_t n, int c1, int c2,
                                     const DigramTable& table) {
    requireLayout(letters, n);
    const std::size_t rows = letters.size() / n;
    for (int c : {c1, c2})
        if (c < 1 || static_cast<std::size_t>(c) > n)
            throw UserError(format("Column %d does not exist: there are %zu.", c, n));
    std::vector<int> scores;
    const std::size_t a = static_cast<std::size_t>(c1 - 1) * rows;
    const std::size_t b = static_cast<std::size_t>(c2 - 1) * rows;
    for (std::size_t r = 0; r < rows; ++r)
        scores.push_back(digram(table, letters[a + r], letters[b + r]));
    return scores;
}

std::vector<ColumnPair> rankColumnPairs(const std::string& letters, std::size_t n,
                                        const DigramTable& table) {
    std::vector<ColumnPair> pairs;
    for (int c1 = 1; static_cast<std::size_t>(c1) <= n; ++c1)
        for (int c2 = 1; static_cast<std::size_t>(c2) <= n; ++c2) {
            if (c1 == c2) continue;
            ColumnPair p{c1, c2, 0};
            for (int s : columnPairRowScores(letters, n, c1, c2, table)) p.total += s;
            pairs.push_back(p);
        }
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const ColumnPair& x, const ColumnPair& y) { return x.total > y.total; });
    return pairs;
}

std::vector<PermutationMatch> permutationMatches(const std::string& text, const std::string& word) {
    using Counts = std::array<unsigned, 26>;
    auto counts = [](const std::string& s, std::size_t from, std::size_t len) {
        Counts k{};
        for (std::size_t i = from; i < from + len; ++i) {
            int li = letterIndex(s[i]);
            if (li >= 0) ++k[static_cast<std::size_t>(li)];
        }
        return k;
    };
    struct Found {
        std::size_t start, length, position;
    };
    std::vector<Found> found;
    const std::size_t m = word.size(), size = text.size();
    for (std::size_t len = 3; len <= m && len <= size; ++len) {
        // The pieces of this length by their letter counts, then one pass over the text.
        std::map<Counts, std::vector<std::size_t>> pieces;
        for (std::size_t e = 0; e + len <= m; ++e) pieces[counts(word, e, len)].push_back(e);
        Counts window = counts(text, 0, len);
        for (std::size_t p = 0;; ++p) {
            auto it = pieces.find(window);
            if (it != pieces.end())
                for (std::size_t e : it->second) found.push_back({e, len, p});
            if (p + len >= size) break;
            int out = letterIndex(text[p]), in = letterIndex(text[p + len]);
            if (out >= 0) --window[static_cast<std::size_t>(out)];
            if (in >= 0) ++window[static_cast<std::size_t>(in)];
        }
    }
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
        return std::tie(x.start, x.length, x.position) < std::tie(y.start, y.length, y.position);
    });
    std::vector<PermutationMatch> out;
    for (const Found& f : found) {
        PermutationMatch match;
        match.position = f.position + 1;
        match.piece = word.substr(f.start, f.length);
        match.window = text.substr(f.position, f.length);
        std::vector<bool> used(f.length, false);
        for (char ch : match.window)
            for (std::size_t i = 0; i < f.length; ++i)
                if (!used[i] && match.piece[i] == ch) {
                    used[i] = true;
                    match.rule.push_back(static_cast<int>(i + 1));
                    break;
                }
        out.push_back(std::move(match));
    }
    return out;
}

}  // namespace qor
