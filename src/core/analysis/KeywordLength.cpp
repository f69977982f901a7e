#include "analysis/KeywordLength.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "workbench/Strings.h"

namespace qor {

namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
// Ask keepGoing every this many positions of a pass.
constexpr std::size_t kPollPositions = 1u << 16;
// Residue counters a factor pass keeps at once (16 MB); a letter stream needs at most
// 17576 trigrams times 50, a fifth of it.
constexpr std::size_t kTableCounters = std::size_t{1} << 22;

}  // namespace

RepeatScan scanRepeats(const std::string& letters, long long maxSize, std::size_t listLimit,
                       const std::function<bool(double)>& keepGoing) {
    RepeatScan scan;
    const size_t len = letters.size();
    if (maxSize < 3 || len < 5 || len >= kNone) return scan;
    const auto cap = static_cast<size_t>(maxSize);

    // Dense codes for the bytes present (26 for a letter stream), so that trigrams index a
    // small table.
    std::array<std::uint32_t, 256> code{};
    code.fill(kNone);
    std::uint32_t alphabet = 0;
    for (unsigned char ch : letters)
        if (code[ch] == kNone) code[ch] = alphabet++;
    auto trigram = [&](size_t p) {
        return (code[static_cast<unsigned char>(letters[p])] * alphabet +
                code[static_cast<unsigned char>(letters[p + 1])]) *
                   alphabet +
               code[static_cast<unsigned char>(letters[p + 2])];
    };
    const size_t starts = len - 2;

    // Progress runs over the passes of the text: one to count, one to list, one per factor.
    constexpr double kPasses = 2.0 + (kMaxFactor - 1);
    double passesDone = 0;
    auto stopAt = [&](size_t p) {
        if (!keepGoing || keepGoing(std::min(1.0, (passesDone + static_cast<double>(p) /
                                                                    static_cast<double>(starts)) /
                                                      kPasses)))
            return false;
        scan.stopped = true;
        return true;
    };

    // How often each trigram occurs, and a dense number for each that occurs twice or more:
    // only those start repeats. Every pair of a trigram's positions is a repeat, but for a
    // trigram that also starts one place on (a run like "aaaa").
    if (stopAt(0)) return scan;
    std::vector<std::uint32_t> group(static_cast<size_t>(alphabet) * alphabet * alphabet, 0);
    for (size_t p = 0; p < starts; ++p) ++group[trigram(p)];
    std::vector<std::uint32_t> occurrences;  // by dense number
    std::int64_t total = 0;
    for (auto& g : group) {
        if (g < 2) {
            g = kNone;
            continue;
        }
        total += static_cast<std::int64_t>(g) * (g - 1) / 2;
        occurrences.push_back(g);
        g = static_cast<std::uint32_t>(occurrences.size() - 1);
    }
    for (size_t p = 0; p + 1 < starts; ++p)
        if (letters[p] == letters[p + 1] && letters[p + 1] == letters[p + 2] &&
            letters[p + 2] == letters[p + 3])
            --total;
    scan.total = total;
    passesDone += 1;

    // The list: the first repeats in order of p and then q. How many repeats each p starts
    // follows from its trigram's later occurrences, which picks the p's; one pass then finds
    // their q's. The work is the text plus the list, however many repeats there are.
    const auto wanted = static_cast<std::uint64_t>(
        std::min<std::uint64_t>(listLimit, static_cast<std::uint64_t>(total)));
    if (wanted > 0) {
        struct Start {
            std::uint32_t p, g;
            std::uint64_t quota;
        };
        std::vector<Start> firsts;
        std::vector<std::uint32_t> later(occurrences);
        std::uint64_t taken = 0;
        for (size_t p = 0; p < starts && taken < wanted; ++p) {
            if (p % kPollPositions == 0 && p > 0 && stopAt(p / 2)) return scan;
            const std::uint32_t g = group[trigram(p)];
            if (g == kNone) continue;
            std::uint64_t n = --later[g];
            if (p + 1 < starts && group[trigram(p + 1)] == g) --n;
            if (n == 0) continue;
            n = std::min(n, wanted - taken);
            firsts.push_back({static_cast<std::uint32_t>(p), g, n});
            taken += n;
        }
        // Grouped by trigram, each group in order of p; later[g] becomes the group's start.
        std::stable_sort(firsts.begin(), firsts.end(),
                         [](const Start& a, const Start& b) { return a.g < b.g; });
        std::fill(later.begin(), later.end(), kNone);
        for (size_t i = firsts.size(); i-- > 0;) later[firsts[i].g] = static_cast<std::uint32_t>(i);
        std::vector<std::pair<std::uint32_t, std::uint32_t>> found;
        found.reserve(wanted);
        std::uint64_t left = wanted;
        for (size_t q = firsts.empty() ? starts : 0; q < starts && left > 0; ++q) {
            if (q % kPollPositions == 0 && q > 0 && stopAt(starts / 2 + q / 2)) return scan;
            const std::uint32_t g = group[trigram(q)];
            if (g == kNone || later[g] == kNone) continue;
            for (size_t i = later[g]; i < firsts.size() && firsts[i].g == g; ++i) {
                Start& s = firsts[i];
                if (s.p + 2 > q) break;
                if (s.quota == 0) continue;  // only the last p, cut by the limit
                --s.quota;
                --left;
                found.emplace_back(s.p, static_cast<std::uint32_t>(q));
            }
        }
        std::sort(found.begin(), found.end());
        scan.listed.reserve(found.size());
        for (auto [p, q] : found) {
            size_t j = 3;
            while (j < cap && q + j < len && letters[p + j] == letters[q + j]) ++j;
            scan.listed.push_back({p, j, static_cast<long long>(q - p)});
        }
    }
    passesDone += 1;

    // count[k] needs no pairs: two positions of a trigram are k apart a multiple of times
    // exactly when they fall in the same residue class mod k, so a trigram with c positions
    // in a class adds c(c - 1) / 2. One pass per factor, counting by trigram and class.
    const size_t groups = occurrences.size();
    // Allocated once: growing it factor by factor costs more than the counting on short texts.
    std::vector<std::uint32_t> table(std::min(kTableCounters, groups * kMaxFactor));
    for (std::uint32_t k = 2; k <= kMaxFactor; ++k, passesDone += 1) {
        const size_t chunk = std::max<size_t>(1, kTableCounters / k);
        for (size_t g0 = 0; g0 < groups; g0 += chunk) {
            const auto n = static_cast<std::uint32_t>(std::min(chunk, groups - g0));
            // Trigrams outside this chunk, and single ones, wrap to n or above.
            auto counter = [&](size_t p, std::uint32_t r) -> std::uint32_t* {
                const std::uint32_t g = group[trigram(p)] - static_cast<std::uint32_t>(g0);
                return g < n ? &table[static_cast<size_t>(g) * k + r] : nullptr;
            };
            std::uint32_t r = 0;
            std::int64_t pairs = 0;
            for (size_t from = 0; from < starts; from += kPollPositions) {
                if (from > 0 && stopAt(from)) return scan;
                const size_t to = std::min(starts, from + kPollPositions);
                for (size_t p = from; p < to; ++p) {
                    if (std::uint32_t* c = counter(p, r)) pairs += (*c)++;
                    if (++r == k) r = 0;
                }
            }
            scan.factors.count[k] += pairs;
            // Back to zero for the next pass: the counters used, or the whole table,
            // whichever is less work (a short text touches few of them).
            if (static_cast<size_t>(n) * k <= starts) {
                std::fill_n(table.begin(), static_cast<size_t>(n) * k, 0);
            } else {
                r = 0;
                for (size_t p = 0; p < starts; ++p) {
                    if (std::uint32_t* c = counter(p, r)) *c = 0;
                    if (++r == k) r = 0;
                }
            }
        }
    }
    scan.factors.distances = scan.total;
    return scan;
}

std::vector<Repeat> findRepeats(const std::string& letters, long long maxSize) {
    return scanRepeats(letters, maxSize, std::numeric_limits<std::size_t>::max()).listed;
}

FactorCounts factorCounts(const std::vector<Repeat>& repeats) {
    FactorCounts f;
    for (const auto& r : repeats) {
        ++f.distances;
        for (int k = 2; k <= kMaxFactor && k <= r.distance; ++k)
            if (r.distance % k == 0) ++f.count[k];
    }
    return f;
}

int bestKeyLength(const FactorCounts& f) {
    // Score k as (count[k] * k - distances) / k; compared by cross-multiplying, exactly.
    int best = 0;
    std::int64_t bestNum = 0, bestDen = 1;
    for (int k = 2; k <= kMaxFactor; ++k) {
        std::int64_t num = f.count[k] * k - f.distances;
        if (num > 0 && num * bestDen > bestNum * k) {
            best = k;
            bestNum = num;
            bestDen = k;
        }
    }
    return best;
}

std::string repeatLine(const std::string& letters, const Repeat& r, long long maxSize) {
    long long pad = maxSize + 3 - static_cast<long long>(r.length);
    std::string line = " ";
    line.append(letters, r.pos, r.length);
    line.append(static_cast<size_t>(pad > 0 ? pad : 0), ' ');
    line += "   ";
    line += format("%6lld", r.distance);
    return line;
}

}  // namespace qor
