#include "analysis/KnapsackGA.h"

#include <algorithm>

#include "mainwindow/TextForms.h"
#include "numbers/Knapsack.h"
#include "numbers/RSA.h"
#include "workbench/Errors.h"
#include "workbench/Random.h"

namespace qor {

namespace {

// Sums that fit in two machine words (every knapsack of the key window's sizes and far
// beyond) are added without a heap number per addition; others take BigNat. Both follow
// the same steps with the same draws, so a seed gives the same search either way.
__extension__ typedef unsigned __int128 Wide;

bool zero(const BigNat& v) {
    return v.isZero();
}
bool zero(Wide v) {
    return v == 0;
}
BigNat toBig(const BigNat& v) {
    return v;
}
BigNat toBig(Wide v) {
    return BigNat::fromLimbs({static_cast<BigNat::Limb>(v), static_cast<BigNat::Limb>(v >> 64)});
}
// Only for values of at most 128 bits.
Wide toWide(const BigNat& v) {
    static const BigNat base = BigNat::fromLimbs({0, 1});
    return (Wide{(v / base).low()} << 64) | v.low();
}

template <class Num>
Num distance(const Num& a, const Num& b) {
    return a < b ? b - a : a - b;
}

template <class Num>
using Pair = KnapsackPair<Num>;

template <class Num>
std::vector<Pair<Num>> differencesOf(const std::vector<Num>& k) {
    const size_t n = k.size();
    std::vector<Pair<Num>> d;
    d.reserve(n * (n - 1));
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            if (i != j) d.push_back({distance(k[i], k[j]), i, j});
    std::stable_sort(d.begin(), d.end(), [](const Pair<Num>& a, const Pair<Num>& b) {
        return a.difference < b.difference;
    });
    return d;
}

template <class Num>
Num sumOf(const std::vector<Num>& k, const std::string& genes) {
    Num s{};
    for (size_t j = 0; j < k.size(); ++j)
        if (genes[j] == '1') s = s + k[j];
    return s;
}

template <class Num>
bool repairOne(const std::vector<Num>& k, std::string& genes, const Num& target) {
    const Num s = sumOf(k, genes);
    if (s == target) return false;
    const bool over = target < s;
    const Num d = distance(s, target);
    const char have = over ? '1' : '0';
    for (size_t j = 0; j < k.size(); ++j)
        if (genes[j] == have && k[j] == d) {
            genes[j] = over ? '0' : '1';
            return true;
        }
    return false;
}

template <class Num>
bool repairExchange(const std::vector<Num>& k, const std::vector<Pair<Num>>& differences,
                    std::string& genes, const Num& target) {
    const Num s = sumOf(k, genes);
    if (s == target) return false;
    const bool over = target < s;
    const Num d = distance(s, target);
    auto first = std::partition_point(differences.begin(), differences.end(),
                                      [&](const Pair<Num>& p) { return p.difference < d; });
    for (auto p = first; p != differences.end() && p->difference == d; ++p) {
        const size_t large = k[p->i] < k[p->j] ? p->j : p->i;
        const size_t small = large == p->i ? p->j : p->i;
        // Too large: give the larger element up for the smaller; too small: the other way.
        // A second exchange could undo the first, so the first one ends the repair.
        const char out = over ? '1' : '0';
        if (genes[large] == out && genes[small] != out) {
            std::swap(genes[large], genes[small]);
            return true;
        }
    }
    return false;
}

// One generation: the members and their distances to the target.
template <class Num>
struct Generation {
    std::vector<std::string> members;
    std::vector<Num> fitness;
};

template <class Num>
KnapsackGAResult search(const std::vector<Num>& k, const std::vector<Pair<Num>>& differences,
                        const Num& target, const KnapsackGAOptions& o, Random& rng,
                        const KnapsackGAStepFn& step) {
    const size_t n = k.size();
    const auto pop = static_cast<size_t>(o.population);
    const auto n32 = static_cast<uint32_t>(n);
    KnapsackGAResult r;
    Num best{};  // r.bestFitness, kept in Num and copied out when it improves
    Generation<Num> gen[2];
    for (Generation<Num>& g : gen) {
        g.members.assign(pop, std::string(n, '0'));
        g.fitness.assign(pop, Num{});
    }

    auto evaluate = [&](Generation<Num>& g, size_t m) {
        g.fitness[m] = distance(sumOf(k, g.members[m]), target);
        if (zero(g.fitness[m])) r.found = true;
    };
    auto findBest = [&](const Generation<Num>& g) {
        for (size_t m = 0; m < pop; ++m)
            if (g.fitness[m] < best) {
                best = g.fitness[m];
                r.bestFitness = toBig(best);
                r.best = g.members[m];
            }
    };

    rng.reseed();
    for (std::string& member : gen[0].members)
        for (char& gene : member) gene = static_cast<char>('0' + rng.draw(10) % 2);
    for (size_t m = 0; m < pop; ++m) evaluate(gen[0], m);
    // Member 1 is the first best, chromosome and all, so that a hit by it is kept too.
    best = gen[0].fitness[0];
    r.bestFitness = toBig(best);
    r.best = gen[0].members[0];
    findBest(gen[0]);

    // Any gene may flip: a search that could never flip the last one would lose it for
    // good once the whole population agrees on it.
    auto mutate = [&](std::string& m) {
        char& gene = m[rng.draw(n32)];
        gene = gene == '1' ? '0' : '1';
    };
    auto swapGenes = [&](std::string& m) {
        const size_t a = rng.draw(n32 - 1);
        for (size_t t = 1; t < n; ++t) {
            const size_t b = (a + t) % n;
            if (m[b] != m[a]) {
                std::swap(m[a], m[b]);
                return;
            }
        }
    };
    auto invert = [&](std::string& m) {
        size_t lo = rng.draw(n32 - 1);
        size_t hi;
        do hi = rng.draw(n32 - 1);
        while (hi == lo);
        if (hi < lo) std::swap(lo, hi);
        if ((hi - lo) / 2 == 1) {
            std::swap(m[lo], m[hi]);
            return;
        }
        std::reverse(m.begin() + static_cast<std::ptrdiff_t>(lo),
                     m.begin() + static_cast<std::ptrdiff_t>(hi) + 1);
    };
    const auto drawable = static_cast<uint32_t>(pop - 1);  // the last member is never drawn
    auto tournament = [&](const Generation<Num>& g) {
        const size_t x = rng.draw(drawable);
        const size_t y = rng.draw(drawable);
        return g.fitness[x] < g.fitness[y] ? x : y;
    };
    auto repair = [&](Generation<Num>& g, bool exchange) {
        for (size_t m = 0; m < pop; ++m) {
            if (zero(g.fitness[m])) continue;
            const bool changed = exchange ? repairExchange(k, differences, g.members[m], target)
                                          : repairOne(k, g.members[m], target);
            if (changed) evaluate(g, m);
        }
        findBest(g);
    };

    size_t cur = 0;
    for (long long number = 1; number <= o.generations && !r.found; ++number) {
        if (step && !step(number, r.bestFitness)) {
            r.stopped = true;
            return r;
        }
        r.generation = number;
        const Generation<Num>& parents = gen[cur];
        Generation<Num>& next = gen[1 - cur];
        // Each step writes two children; the next step's first child overwrites the
        // second, so only the last pair keeps both.
        for (size_t i = 0; i + 1 < pop; ++i) {
            const std::string& a = parents.members[tournament(parents)];
            const std::string& b = parents.members[tournament(parents)];
            const size_t cut = rng.draw(n32 - 2) + 1;
            std::string& c1 = next.members[i];
            std::string& c2 = next.members[i + 1];
            c1.assign(a, 0, cut).append(b, cut, std::string::npos);
            c2.assign(b, 0, cut).append(a, cut, std::string::npos);
            if (rng.real() < o.mutation) mutate(c1);
            if (rng.real() < o.mutation) mutate(c2);
            if (o.full) {
                if (rng.real() < 0.1) swapGenes(c1);
                if (rng.real() < 0.1) swapGenes(c2);
                if (rng.real() < 0.1) invert(c1);
                if (rng.real() < 0.1) invert(c2);
            }
        }
        cur = 1 - cur;
        for (size_t m = 0; m < pop; ++m) evaluate(next, m);
        if (o.full) findBest(next);
        repair(next, false);
        if (o.full) repair(next, true);
    }
    return r;
}

}  // namespace

KnapsackGA::KnapsackGA(std::vector<BigNat> knapsack) : k_(std::move(knapsack)) {
    if (k_.size() < kMinGAKnapsack || k_.size() > kMaxKnapsackSize)
        throw UserError(format("The attack needs a knapsack of %zu to %zu elements, not %zu",
                               kMinGAKnapsack, kMaxKnapsackSize, k_.size()));
    differences_ = differencesOf(k_);
}

BigNat KnapsackGA::sum(const std::string& genes) const {
    return sumOf(k_, genes);
}

bool KnapsackGA::repairByOne(std::string& genes, const BigNat& target) const {
    return repairOne(k_, genes, target);
}

bool KnapsackGA::repairByExchange(std::string& genes, const BigNat& target) const {
    return repairExchange(k_, differences_, genes, target);
}

KnapsackGAResult KnapsackGA::solve(const BigNat& target, const KnapsackGAOptions& o, Random& rng,
                                   const KnapsackGAStepFn& step) const {
    if (o.population < 2 || o.population > kMaxGAPopulation)
        throw UserError(format("The population size must be from 2 to %d, not %d", kMaxGAPopulation,
                               o.population));
    if (o.generations < 0) throw UserError("The number of generations must not be negative");
    BigNat total;
    for (const BigNat& v : k_) total = total + v;
    if (o.machineWords && total.bitLength() <= 128 && target.bitLength() <= 128) {
        std::vector<Wide> k;
        k.reserve(k_.size());
        for (const BigNat& v : k_) k.push_back(toWide(v));
        return search(k, differencesOf(k), toWide(target), o, rng, step);
    }
    return search(k_, differences_, target, o, rng, step);
}

std::vector<BigNat> gaKnapsack(const std::vector<std::string>& lines) {
    std::vector<BigNat> k;
    for (const std::string& v : knapsackLines(lines, "The public knapsack"))
        k.push_back(BigNat::fromDecimal(v));
    return k;
}

std::string gaBitsToText(const std::string& bits, std::size_t groups, std::size_t n) {
    std::string text;
    for (size_t at = 0; at + 8 <= bits.size(); at += 8) {
        std::string_view byte(bits.data() + at, 8);
        text.push_back(byte.find('2') != std::string_view::npos ? '-' : BtoT(byte));
    }
    const size_t sure = knapsackTextLength(groups, n);
    while (text.size() > sure && text.back() == '\0') text.pop_back();
    return text;
}

}  // namespace qor
