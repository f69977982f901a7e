#include "solving/NgramModel.h"

#include <cmath>

#include "workbench/Errors.h"

namespace qor {

namespace {
[[noreturn]] void refuse(const std::string& file, size_t line, const std::string& why) {
    throw UserError("The quadgram table \"" + file + "\" is not valid: line " +
                    std::to_string(line + 1) + " " + why + ".");
}

// A count of 1 to 12 digits, nothing else; -1 otherwise.
long long parseCount(const std::string& s, size_t from) {
    if (from >= s.size() || s.size() - from > 12) return -1;
    long long v = 0;
    for (size_t i = from; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return -1;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}
}  // namespace

QuadgramModel QuadgramModel::fromLines(const std::vector<std::string>& lines,
                                       const std::string& file) {
    if (lines.empty()) refuse(file, 0, "is missing: the file is empty");
    if (lines.size() > kMaxLines)
        refuse(file, kMaxLines, "is one too many: a table holds at most one line per quadgram");
    QuadgramModel m;
    m.total_ = parseCount(lines[0], 0);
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
            cell = cell * 26 + (s[k] - 'a');
        }
        if (cell <= previous) refuse(file, i, "is out of alphabetical order or repeated");
        const long long n = parseCount(s, 5);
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
    // text scores its likelihood letter by letter. The lower orders come from the same
    // counts; a context never seen backs off to a shorter one, each step at 0.4 times
    // (a fixed back-off weight, as in "stupid back-off"), so a rare but sound spelling is
    // not sunk by one unseen quadgram.
    constexpr int k3 = 26 * 26 * 26, k2 = 26 * 26;
    std::vector<long long> tri(k3, 0), triSuffix(k3, 0), biSuffix(k2, 0), uni(26, 0);
    for (size_t cell = 0; cell < counts.size(); ++cell) {
        const long long n = counts[cell];
        if (n == 0) continue;
        ++m.distinct_;
        tri[cell / 26] += n;        // abc as the context of d
        triSuffix[cell % k3] += n;  // bcd
    }
    for (size_t t = 0; t < static_cast<size_t>(k3); ++t) {
        biSuffix[t % k2] += triSuffix[t];  // cd
    }
    for (size_t t = 0; t < static_cast<size_t>(k2); ++t) uni[t % 26] += biSuffix[t];
    std::vector<long long> ctx2(k2, 0), ctx1(26, 0);  // bc as context of d; c as context
    for (size_t t = 0; t < static_cast<size_t>(k3); ++t) ctx2[t / 26] += triSuffix[t];
    for (size_t t = 0; t < static_cast<size_t>(k2); ++t) ctx1[t / 26] += biSuffix[t];
    const double total = static_cast<double>(m.total_);
    m.table_.assign(kCells, 0.0f);
    for (size_t cell = 0; cell < counts.size(); ++cell) {
        double p;
        const size_t abc = cell / 26, bcd = cell % k3, bc = bcd / 26, cd = cell % k2, c = cd / 26,
                     d = cell % 26;
        if (counts[cell] > 0)
            p = static_cast<double>(counts[cell]) / static_cast<double>(tri[abc]);
        else if (triSuffix[bcd] > 0)
            p = 0.4 * static_cast<double>(triSuffix[bcd]) / static_cast<double>(ctx2[bc]);
        else if (biSuffix[cd] > 0)
            p = 0.16 * static_cast<double>(biSuffix[cd]) / static_cast<double>(ctx1[c]);
        else
            p = 0.064 * (static_cast<double>(uni[d]) + 0.5) / (total + 13.0);
        m.table_[cell] = static_cast<float>(std::log10(p));
    }
    for (size_t t = 0; t < static_cast<size_t>(k2); ++t) {
        const double p = biSuffix[t] > 0
                             ? static_cast<double>(biSuffix[t]) / static_cast<double>(ctx1[t / 26])
                             : 0.4 * (static_cast<double>(uni[t % 26]) + 0.5) / (total + 13.0);
        m.bigram_[t] = static_cast<float>(std::log10(p));
    }
    // The opening letters: P(a) P(b | a) P(c | ab), with the same back-off.
    m.start_.assign(k3, 0.0f);
    for (size_t t = 0; t < static_cast<size_t>(k3); ++t) {
        const size_t a = t / k2, ab = t / 26, bc = t % k2, b = ab % 26, c = t % 26;
        const double pa = (static_cast<double>(uni[a]) + 0.5) / (total + 13.0);
        const double pb = biSuffix[ab] > 0
                              ? static_cast<double>(biSuffix[ab]) / static_cast<double>(ctx1[a])
                              : 0.4 * (static_cast<double>(uni[b]) + 0.5) / (total + 13.0);
        double pc;
        if (triSuffix[t] > 0)
            pc = static_cast<double>(triSuffix[t]) / static_cast<double>(ctx2[ab]);
        else if (biSuffix[bc] > 0)
            pc = 0.4 * static_cast<double>(biSuffix[bc]) / static_cast<double>(ctx1[b]);
        else
            pc = 0.16 * (static_cast<double>(uni[c]) + 0.5) / (total + 13.0);
        m.start_[t] = static_cast<float>(std::log10(pa * pb * pc));
    }
    std::array<long long, 26> first{};
    for (size_t cell = 0; cell < counts.size(); ++cell)
        first[cell / (26 * 26 * 26)] += counts[cell];
    for (size_t i = 0; i < 26; ++i) m.letters_[i] = static_cast<double>(first[i]) / total;
    return m;
}

double QuadgramModel::score(const std::uint8_t* t, size_t n) const {
    if (n < 4) return 0;
    int cell = (t[0] * 26 + t[1]) * 26 + t[2];
    double s = start_[static_cast<size_t>(cell)];
    for (size_t i = 3; i < n; ++i) {
        cell = (cell % (26 * 26 * 26)) * 26 + t[i];
        s += table_[static_cast<size_t>(cell)];
    }
    return s;
}

double QuadgramModel::score(const std::vector<std::uint8_t>& text) const {
    return score(text.data(), text.size());
}

double QuadgramModel::perQuadgram(const std::vector<std::uint8_t>& text) const {
    if (text.size() < 4) return 0;
    return score(text) / static_cast<double>(text.size());
}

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

std::string letterText(const std::vector<std::uint8_t>& codes) {
    std::string s(codes.size(), 'a');
    for (size_t i = 0; i < codes.size(); ++i) s[i] = static_cast<char>('a' + codes[i]);
    return s;
}

}  // namespace qor
