#include "solving/WordModel.h"

#include <bit>
#include <cmath>
#include <limits>

#include "solving/TableLines.h"

namespace qor {

namespace {
[[noreturn]] void refuse(const std::string& file, size_t line, const std::string& why) {
    refuseTableLine("word table", file, line, why);
}
}  // namespace

WordModel WordModel::fromLines(const std::vector<std::string>& lines, const std::string& file) {
    if (lines.empty()) refuse(file, 0, "is missing: the file is empty");
    if (lines.size() > kMaxLines)
        refuse(file, kMaxLines, "is one too many: a table holds at most a million words");
    const long long total = parseTableCount(lines[0], 0);
    if (total <= 0) refuse(file, 0, "should hold the sum of the counts");
    struct Entry {
        std::string word;
        long long count;
    };
    std::vector<Entry> entries;
    entries.reserve(lines.size() - 1);
    long long sum = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        std::string s = lines[i];
        if (!s.empty() && s.back() == '\r') s.pop_back();
        const size_t blank = s.find(' ');
        if (blank == std::string::npos || blank == 0)
            refuse(file, i, "should be a word, a blank and a count");
        if (blank > kMaxWordLength)
            refuse(file, i,
                   "holds a word longer than " + std::to_string(kMaxWordLength) + " letters");
        std::string w = s.substr(0, blank);
        for (char c : w)
            if (c < 'a' || c > 'z') refuse(file, i, "should begin with a word of letters a to z");
        if (!entries.empty() && w <= entries.back().word)
            refuse(file, i, "is out of alphabetical order or repeated");
        const long long n = parseTableCount(s, blank + 1);
        if (n <= 0) refuse(file, i, "should end in a count of at least 1");
        sum += n;
        if (sum > total) refuse(file, i, "brings the counts above the total of line 1");
        entries.push_back({std::move(w), n});
    }
    if (sum != total)
        refuse(
            file, 0,
            "says " + std::to_string(total) + " but the counts add up to " + std::to_string(sum));

    // Level by level: the children of every node of one depth are laid out together, in
    // the order of their parents, so each node's children are contiguous and in letter order.
    // The entries are sorted, so the words under a node form one run of them.
    WordModel m;
    m.words_ = entries.size();
    struct Run {
        size_t node, lo, hi;  // node and its words [lo, hi), all longer than the depth
    };
    m.nodes_.push_back({});
    std::vector<Run> level{{0, 0, entries.size()}};
    const double lt = std::log10(static_cast<double>(total));
    for (size_t depth = 0; !level.empty(); ++depth) {
        std::vector<Run> next;
        for (const Run& r : level) {
            long long under = 0;
            for (size_t k = r.lo; k < r.hi; ++k) under += entries[k].count;
            m.nodes_[r.node].prefix =
                static_cast<float>(std::log10(static_cast<double>(under)) - lt);
            size_t i = r.lo;
            // A word that ends at this node sorts first among those that share its prefix.
            if (i < r.hi && entries[i].word.size() == depth) {
                m.nodes_[r.node].logp =
                    static_cast<float>(std::log10(static_cast<double>(entries[i].count)) - lt);
                ++i;
            }
            m.nodes_[r.node].first = static_cast<std::uint32_t>(m.nodes_.size());
            while (i < r.hi) {
                const char c = entries[i].word[depth];
                size_t j = i;
                while (j < r.hi && entries[j].word[depth] == c) ++j;
                m.nodes_[r.node].mask |= 1u << (c - 'a');
                next.push_back({m.nodes_.size(), i, j});
                m.nodes_.push_back({});
                i = j;
            }
        }
        level = std::move(next);
    }
    return m;
}

double WordModel::score(const std::uint8_t* text, size_t n) const {
    constexpr double kNone = -std::numeric_limits<double>::infinity();
    thread_local std::vector<double> best;
    best.assign(n + 1, kNone);
    best[0] = 0;
    for (size_t i = 0; i < n; ++i) {
        const double here = best[i];
        if (here + kUnknownLetter > best[i + 1]) best[i + 1] = here + kUnknownLetter;
        const Node* node = &nodes_[0];
        for (size_t j = i; j < n; ++j) {
            const std::uint32_t bit = 1u << text[j];
            if (!(node->mask & bit)) break;
            node = &nodes_[node->first +
                           static_cast<std::uint32_t>(std::popcount(node->mask & (bit - 1)))];
            if (node->logp <= 0 && here + node->logp > best[j + 1]) best[j + 1] = here + node->logp;
            // A text cut inside a word: the letters so far score as the start of one.
            if (j + 1 == n && here + node->prefix > best[n]) best[n] = here + node->prefix;
        }
    }
    return best[n];
}

}  // namespace qor
