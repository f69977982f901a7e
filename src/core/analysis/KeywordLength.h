#pragma once
// A repeated-string (Kasiski) search over the ciphertext. Each repeat's distance is counted
// against the factors 2 to 50, and the best-supported factor is proposed as the key length
// of a polyalphabetic cipher.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qor {

struct Repeat {
    size_t pos = 0;          // 0-based start of the first occurrence
    size_t length = 0;       // letters matched, 3 to the maximum size
    long long distance = 0;  // from the first occurrence to the second
};

constexpr int kMaxFactor = 50;
// count[k], k from 2 to 50: how many of the distances k divides.
struct FactorCounts {
    std::array<std::int64_t, kMaxFactor + 1> count{};
    std::int64_t distances = 0;
};

// The string list shows at most this many repeats and then says how many it left out; the
// factor counts and the proposal always take every repeat.
constexpr std::size_t kMaxListedRepeats = 10000;

struct RepeatScan {
    std::vector<Repeat> listed;  // the first repeats, in order of p and then q
    std::int64_t total = 0;      // every repeat found
    FactorCounts factors;        // over every repeat
    bool stopped = false;        // the scan was stopped: the figures are incomplete
};

// Every pair of positions p < q (q at least p + 2) whose letters agree for 3 or more
// places, the match cut at maxSize letters and at the end of the text. A repeat of five
// letters thus also yields its last four and last three letters, each pair on its own;
// occurrences may overlap.
//
// No pairs are walked. Two positions can only start a repeat when their trigrams agree, so
// the total comes from how often each trigram occurs, and count[k] from how many of its
// positions fall in each residue class mod k: one pass of the text per factor. The list
// picks its first p's from those counts and finds their q's in one more pass. Time grows
// with the text (times the 49 factors), memory with the alphabet's trigrams and the list.
// keepGoing(fraction done) is asked now and then; returning false stops the scan.
RepeatScan scanRepeats(const std::string& letters, long long maxSize, std::size_t listLimit,
                       const std::function<bool(double)>& keepGoing = {});
// All repeats, for small texts.
std::vector<Repeat> findRepeats(const std::string& letters, long long maxSize);

FactorCounts factorCounts(const std::vector<Repeat>& repeats);

// The proposed key length from 2 to 50, or 0 when the repeats support none.
//
// The highest count alone cannot work: every distance the period divides is also divided
// by the period's factors, so 3 always beats 6 and 12. Instead each factor is scored by
// how far its count exceeds what chance gives: a distance that has nothing to do with the
// period is divided by k about once in k times, so the score is count[k] - distances / k.
// A true period p of T repeats scores about T(1 - 1/p), above each of its factors (which
// lose more to chance) and its multiples (which catch only part of the true repeats). The
// smaller length wins a tie; no positive score, no proposal.
int bestKeyLength(const FactorCounts& counts);

// " String    Distance" list line: one blank, the letters, padding to the maximum size,
// three blanks, the distance in six places.
std::string repeatLine(const std::string& letters, const Repeat& r, long long maxSize);

}  // namespace qor
