#pragma once
// The pieces every search of the solver shares: its random generator, rescoring of a few
// changed positions, and the search state (stop request, best so far, keys tried). Only the
// solver's own sources include this.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include "solving/Solver.h"

namespace qor::search {

using Letters = std::vector<std::uint8_t>;

// splitmix64: small, fast, and the same sequence on every platform.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int m) { return static_cast<int>(next() % static_cast<std::uint64_t>(m)); }
    double real() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    template <class T>
    void shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[static_cast<size_t>(below(static_cast<int>(i)))]);
    }

private:
    std::uint64_t s_;
};

inline std::uint8_t mod26(int v) {
    v %= 26;
    return static_cast<std::uint8_t>(v < 0 ? v + 26 : v);
}

// Rescoring after a change at a few positions: only the quadgrams that touch them.
class Incremental {
public:
    Incremental(const QuadgramModel& m, Letters plain)
        : m_(&m), t_(m.table()), p_(std::move(plain)), stamp_(p_.size(), 0) {
        total_ = p_.size() < 4 ? 0 : m.score(p_);
    }
    const Letters& plain() const { return p_; }
    Letters& plain() { return p_; }
    double total() const { return total_; }
    void setTotal(double t) { total_ = t; }
    // The starts of the quadgrams that hold any of the positions.
    void collect(const std::vector<int>& positions) {
        ++epoch_;
        starts_.clear();
        opening_ = false;
        const int last = static_cast<int>(p_.size()) - 4;
        for (int i : positions) {
            if (i < 3) opening_ = true;
            for (int s = std::max(0, i - 3); s <= std::min(i, last); ++s)
                if (stamp_[static_cast<size_t>(s)] != epoch_) {
                    stamp_[static_cast<size_t>(s)] = epoch_;
                    starts_.push_back(s);
                }
        }
    }
    double sumCollected() const {
        double s = opening_ && p_.size() >= 4 ? m_->startLogp(p_[0], p_[1], p_[2]) : 0.0;
        for (int i : starts_) {
            const std::uint8_t* q = &p_[static_cast<size_t>(i)];
            s += t_[((q[0] * 26 + q[1]) * 26 + q[2]) * 26 + q[3]];
        }
        return s;
    }

private:
    const QuadgramModel* m_;
    const float* t_;
    Letters p_;
    bool opening_ = false;
    std::vector<int> stamp_;
    int epoch_ = 0;
    std::vector<int> starts_;
    double total_ = 0;
};

class Search {
public:
    Search(const QuadgramModel& m, const Letters& c, const SolveOptions& o, const SolveHooks& h,
           Family f)
        : model(m),
          cipher(c),
          opt(o),
          hooks(h),
          rng(o.seed),
          start_(std::chrono::steady_clock::now()) {
        best.family = f;
    }
    const QuadgramModel& model;
    const Letters& cipher;
    const SolveOptions& opt;
    const SolveHooks& hooks;
    Rng rng;
    Solution best;
    long long keys = 0;

    // The stop request is asked at every call, so Stop answers at once; the clock and the
    // key count only now and then.
    bool stopNow() {
        if (stopped_) return true;
        if (hooks.stop && hooks.stop()) stopped_ = true;
        if ((++polls_ & 63) == 0) {
            if (hooks.tick) hooks.tick(keys);
            if (seconds() > opt.seconds) stopped_ = true;
        }
        return stopped_;
    }
    double seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    // A candidate with its score; kept when it beats the best so far.
    bool offer(Solution s) {
        s.keysTried = keys;
        if (!(s.score > best.score)) return false;
        s.family = best.family;
        s.perQuadgram = s.plain.size() < 4 ? 0 : s.score / static_cast<double>(s.plain.size());
        best = std::move(s);
        if (hooks.improved) hooks.improved(best);
        return true;
    }
    // A candidate chosen on other grounds than its quadgram score.
    void replaceBest(Solution s) {
        s.keysTried = keys;
        s.family = best.family;
        s.perQuadgram = s.plain.size() < 4 ? 0 : s.score / static_cast<double>(s.plain.size());
        best = std::move(s);
        if (hooks.improved) hooks.improved(best);
    }
    bool stopAsked() const { return hooks.stop && hooks.stop(); }
    Solution finish() {
        best.keysTried = keys;
        if (hooks.tick) hooks.tick(keys);
        return best;
    }

private:
    std::chrono::steady_clock::time_point start_;
    long long polls_ = 0;
    bool stopped_ = false;
};
// The searches kept in files of their own.
Solution solvePlayfair(Search& s);
// s.cipher holds the symbol codes of t.
Solution solveSimpleHomophonic(Search& s, const SymbolText& t);
Solution solveHomophonic(Search& s, const SymbolText& t);

}  // namespace qor::search
