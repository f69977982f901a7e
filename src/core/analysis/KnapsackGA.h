#pragma once
// A genetic search for the subset of a public knapsack that adds up to a target sum: the
// attack on the knapsack cipher without its secret key. Members are bit strings (gene j
// "1": element j is in the subset), scored by their distance to the target, smaller
// better, 0 a solution. Two-member tournaments pick parents for a one-point crossover;
// children are mutated by a bit flip, and in the full search also by a swap of two unlike
// genes and an inversion of a segment. Two repairs use the element values: dropping or
// adding one element equal to the distance, and exchanging two elements whose difference
// is the distance. Either repair that changes a member makes it an exact solution.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "numbers/BigNat.h"

namespace qor {

class Random;

inline constexpr int kMaxGAPopulation = 200;
inline constexpr std::size_t kMinGAKnapsack = 3;  // the crossover cut needs three genes

struct KnapsackGAOptions {
    // The defaults of the attack window: measured to find nearly every sum of knapsacks of
    // up to 12 elements (bench/knapsack_bench.cpp).
    int population = 200;   // 2 to 200
    double mutation = 0.5;  // chance of a bit flip for each child
    long long generations = 200;
    // The full search ("Run"): swap and inversion on each child and the exchange repair.
    // Without it ("Decipher"): mutation and the one-element repair only.
    bool full = true;
    // Sums that fit in 128 bits are done in machine words; false keeps to big numbers
    // throughout (the same search, more slowly: for comparing the two).
    bool machineWords = true;
};

struct KnapsackGAResult {
    bool found = false;
    bool stopped = false;
    long long generation = 0;  // the last generation bred
    BigNat bestFitness;        // the smallest distance seen
    std::string best;          // its member: one '0' or '1' per element
};

// Called before each generation is bred, with its number and the best distance so far;
// returns false to stop.
using KnapsackGAStepFn = std::function<bool(long long generation, const BigNat& best)>;

// Two elements and their difference, for the exchange repair.
template <class Num>
struct KnapsackPair {
    Num difference;
    std::size_t i, j;
};

class KnapsackGA {
public:
    // Refuses fewer than 3 or more than 200 elements.
    explicit KnapsackGA(std::vector<BigNat> knapsack);
    std::size_t size() const { return k_.size(); }

    // Reseeds rng from its clock, then searches for at most options.generations
    // generations, ending at the first exact solution.
    KnapsackGAResult solve(const BigNat& target, const KnapsackGAOptions& options, Random& rng,
                           const KnapsackGAStepFn& step = {}) const;

    // The subset sum of a member.
    BigNat sum(const std::string& genes) const;
    // The repairs; true when the member changed (and now hits the target exactly).
    // One element: the first element equal to the distance is dropped (sum too large)
    // or added (too small).
    bool repairByOne(std::string& genes, const BigNat& target) const;
    // Two elements: the first pair (i, j), in order, whose difference is the distance and
    // where exchanging the larger for the smaller (or the smaller for the larger) closes
    // the gap; one exchange at most.
    bool repairByExchange(std::string& genes, const BigNat& target) const;

private:
    std::vector<BigNat> k_;
    std::vector<KnapsackPair<BigNat>>
        differences_;  // every ordered pair i != j, by difference, then i, j
};

// Reads the knapsack as numbers ("007" is 7); the messages of knapsackLines.
std::vector<BigNat> gaKnapsack(const std::vector<std::string>& lines);

// The attack's bit string back to text: 8 characters a character while 8 remain; a group
// holding a '2' (bits not found) becomes "-". Padding bytes of zero bits after the
// characters the text surely had (groups of n bits each) are dropped.
std::string gaBitsToText(const std::string& bits, std::size_t groups, std::size_t n);

}  // namespace qor
