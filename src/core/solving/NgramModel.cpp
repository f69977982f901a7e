/*
 * Builds a smoothed quadgram model from a counted table and scores texts of letter codes with it.
 * fromLines checks every line and then turns the raw counts into interpolated log10 tables: one
 * for a letter given the three before it, one for a text's first three letters, one for bigrams,
 * and the letter shares. score sums table lookups over a text. letterCodes and letterText convert
 * between strings and the 0..25 codes.
 */
#include "solving/NgramModel.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "solving/TableLines.h"

namespace qor {

namespace {
[[noreturn]] void refuse(const std::string& file, size_t line, const std::string& why) {
    refuseTableLine("quadgram table", file, line, why);
}
}  // namespace

QuadgramModel QuadgramModel::fromLines(const std::vector<std::string>& lines,
                                       const std::string& file) {
    if (lines.empty()) refuse(file, 0, "is missing: the file is empty");
    if (lines.size() > kMaxLines)
        refuse(file, kMaxLines, "is one too many: a table holds at most one line per quadgram");
    QuadgramModel m;
    m.total_ = parseTableCount(lines[0], 0);
    if (m.total_ <= 0) refuse(file, 0, "should hold the number of quadgrams counted");
    std::vector<long long> counts(kCells, 0);
    long long sum = 0;
    int previous = -1;
    for (size_t i = 1; i < lines.size(); ++i) {
        std::string s = lines[i];
        if (!s.empty() && s.back() == '\r') s.pop_back();
        if (s.size() < 6 || s[4] != ' ')
            refuse(file, i, "should be four letters, a blank and a count");
        int cell = 0;
        for (int k = 0; k < 4; ++k) {
            if (s[k] < 'a' || s[k] > 'z') refuse(file, i, "should begin with four letters a to z");
            // The four letters are read as a base-26 number: "abcd" is ((0*26+1)*26+2)*26+3 = 731,
            // so cells rise in alphabetical order.
            cell = cell * 26 + (s[k] - 'a');
        }
        if (cell <= previous) refuse(file, i, "is out of alphabetical order or repeated");
        const long long n = parseTableCount(s, 5);
        if (n <= 0) refuse(file, i, "should end in a count of at least 1");
        sum += n;
        if (sum > m.total_) refuse(file, i, "brings the counts above the total of line 1");
        counts[static_cast<size_t>(cell)] = n;
        previous = cell;
    }
    if (sum != m.total_)
        refuse(file, 0,
               "says " + std::to_string(m.total_) + " quadgrams but the lines add up to " +
                   std::to_string(sum));
    // Each cell scores the last letter given the three before it, log10 P(d | abc), so a
    // text scores its likelihood letter by letter. Every order is interpolated with the one
    // below it (absolute discounting, the lower orders counting distinct left contexts, as
    // Kneser and Ney do): a context seen only a few times no longer claims near-certainty
    // for what followed it, which short texts would otherwise exploit.
    constexpr int k3 = 26 * 26 * 26, k2 = 26 * 26;
    constexpr double D = 0.75;
    // Continuation counts: in how many contexts bcd, cd and d follow a letter.
    std::vector<double> n3(k3, 0), n2(k2, 0), n1(26, 0);
    std::vector<long long> uni(26, 0);
    for (size_t cell = 0; cell < counts.size(); ++cell) {
        const long long n = counts[cell];
        if (n == 0) continue;
        ++m.distinct_;
        uni[cell % 26] += n;
        // n3[bcd] counts the distinct letters seen before bcd. The next two loops count, in the
        // same way, the distinct letters seen before each cd and before each d.
        n3[cell % k3] += 1;
    }
    for (size_t t = 0; t < static_cast<size_t>(k3); ++t)
        if (n3[t] > 0) n2[t % k2] += 1;
    for (size_t t = 0; t < static_cast<size_t>(k2); ++t)
        if (n2[t] > 0) n1[t % 26] += 1;
    // p1(d): continuation unigram, never zero.
    double n1sum = 0;
    for (double v : n1) n1sum += v;
    std::array<double, 26> p1{};
    // Half a count per letter adds 26 halves, 13, to the denominator, so p1 sums to 1 and never
    // reaches 0.
    for (size_t d = 0; d < 26; ++d) p1[d] = (n1[d] + 0.5) / (n1sum + 13.0);
    // One interpolated order: counts c[ctx * 26 + d], the order below lower[...].
    auto interpolate = [D](const std::vector<double>& c, size_t contexts,
                           const std::function<double(size_t ctx, size_t d)>& lower) {
        std::vector<double> p(contexts * 26);
        for (size_t ctx = 0; ctx < contexts; ++ctx) {
            double seen = 0, kinds = 0;
            for (size_t d = 0; d < 26; ++d) {
                seen += c[ctx * 26 + d];
                kinds += c[ctx * 26 + d] > 0;
            }
            for (size_t d = 0; d < 26; ++d) {
                const double low = lower(ctx, d);
                // For example, 4 counts split 3 and 1 with low = 0.1 give the letter seen 3 times
                // (2.25 + 2*0.75*0.1) / 4 = 0.6, and an unseen letter 0.15 / 4 = 0.0375. A context
                // never seen takes low entirely.
                p[ctx * 26 + d] =
                    seen > 0 ? (std::max(c[ctx * 26 + d] - D, 0.0) + D * kinds * low) / seen : low;
            }
        }
        return p;
    };
    // Each order backs off by dropping its oldest letter: p4 on abc uses p3 on bc, and p3 on bc
    // uses p2 on c.
    const std::vector<double> p2 = interpolate(n2, 26, [&](size_t, size_t d) { return p1[d]; });
    const std::vector<double> p3 =
        interpolate(n3, k2, [&](size_t ctx, size_t d) { return p2[(ctx % 26) * 26 + d]; });
    std::vector<double> c4(counts.begin(), counts.end());
    const std::vector<double> p4 =
        interpolate(c4, k3, [&](size_t ctx, size_t d) { return p3[(ctx % k2) * 26 + d]; });
    const double total = static_cast<double>(m.total_);
    m.table_.assign(kCells, 0.0f);
    for (size_t cell = 0; cell < counts.size(); ++cell)
        m.table_[cell] = static_cast<float>(std::log10(p4[cell]));
    // The bigram P(b | a) and the opening letters P(a) P(b | a) P(c | ab) from the true
    // letter counts and the counts of the quadgrams that begin with them.
    std::vector<double> b2(k2, 0), b3(k3, 0);
    for (size_t cell = 0; cell < counts.size(); ++cell) {
        b2[cell / k3 * 26 + cell / k2 % 26] += static_cast<double>(counts[cell]);
        b3[cell / 26] += static_cast<double>(counts[cell]);
    }
    std::array<double, 26> u{};
    for (size_t t = 0; t < static_cast<size_t>(k2); ++t) u[t / 26] += b2[t];
    std::array<double, 26> pu{};
    for (size_t a = 0; a < 26; ++a) pu[a] = (u[a] + 0.5) / (total + 13.0);
    const std::vector<double> q2 = interpolate(b2, 26, [&](size_t, size_t d) { return pu[d]; });
    const std::vector<double> q3 =
        interpolate(b3, k2, [&](size_t ctx, size_t d) { return q2[(ctx % 26) * 26 + d]; });
    for (size_t t = 0; t < static_cast<size_t>(k2); ++t)
        m.bigram_[t] = static_cast<float>(std::log10(q2[t]));
    m.start_.assign(k3, 0.0f);
    // start_[abc] holds log10 P(a) P(b | a) P(c | ab), so score charges a text's first three
    // letters before the rolling table takes over.
    for (size_t t = 0; t < static_cast<size_t>(k3); ++t)
        m.start_[t] = static_cast<float>(std::log10(pu[t / k2] * q2[t / 26] * q3[t]));
    std::array<long long, 26> first{};
    for (size_t cell = 0; cell < counts.size(); ++cell)
        first[cell / (26 * 26 * 26)] += counts[cell];
    // These shares are unsmoothed, so a letter that begins no quadgram gets 0.
    for (size_t i = 0; i < 26; ++i) m.letters_[i] = static_cast<double>(first[i]) / total;
    return m;
}

// Texts under four letters score 0. Otherwise the first three letters cost start_, and each later
// letter one lookup: six letters take start_ plus three lookups. Codes must be 0..25.
double QuadgramModel::score(const std::uint8_t* t, size_t n) const {
    if (n < 4) return 0;
    int cell = (t[0] * 26 + t[1]) * 26 + t[2];
    double s = start_[static_cast<size_t>(cell)];
    for (size_t i = 3; i < n; ++i) {
        // % 26^3 drops the oldest letter and * 26 appends the new one, so cell always indexes the
        // last four letters.
        cell = (cell % (26 * 26 * 26)) * 26 + t[i];
        s += table_[static_cast<size_t>(cell)];
    }
    return s;
}

double QuadgramModel::score(const std::vector<std::uint8_t>& text) const {
    return score(text.data(), text.size());
}

// This divides by the letter count, not the quadgram count, giving a mean score per letter.
double QuadgramModel::perQuadgram(const std::vector<std::uint8_t>& text) const {
    if (text.size() < 4) return 0;
    return score(text) / static_cast<double>(text.size());
}

// Only ASCII letters of either case become codes 0..25; everything else is dropped.
std::vector<std::uint8_t> letterCodes(const std::string& text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size());
    for (char ch : text) {
        if (ch >= 'a' && ch <= 'z')
            out.push_back(static_cast<std::uint8_t>(ch - 'a'));
        else if (ch >= 'A' && ch <= 'Z')
            out.push_back(static_cast<std::uint8_t>(ch - 'A'));
    }
    return out;
}

// This reverses letterCodes, always in lower case.
std::string letterText(const std::vector<std::uint8_t>& codes) {
    std::string s(codes.size(), 'a');
    for (size_t i = 0; i < codes.size(); ++i) s[i] = static_cast<char>('a' + codes[i]);
    return s;
}

}  // namespace qor
