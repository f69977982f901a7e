#include "ciphers/classical/Substitution.h"

namespace qor {

namespace {
template <class Map>
std::vector<std::string> perLine(const std::vector<std::string>& lines, Map map) {
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (const auto& line : lines) {
        std::string o;
        for (unsigned char c : line) {
            if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + 32);
            if (c >= 'a' && c <= 'z') o.push_back(map(c - 'a'));
        }
        out.push_back(std::move(o));
    }
    return out;
}
}  // namespace

std::vector<std::string> substitute(const std::vector<std::string>& lines,
                                    const SubstitutionTable& table) {
    return perLine(lines, [&](int x) { return table[x]; });
}

std::vector<std::string> unsubstitute(const std::vector<std::string>& lines,
                                      const SubstitutionTable& table) {
    std::array<char, 26> inverse{};
    inverse.fill('?');  // a letter no plain letter maps to
    for (int x = 25; x >= 0; --x) inverse[table[x] - 'a'] = static_cast<char>('a' + x);
    return perLine(lines, [&](int y) { return inverse[y]; });
}

std::string spacedAlphabet(const SubstitutionTable& table) {
    std::string s;
    for (char c : table) {
        s.push_back(c);
        s.push_back(' ');
    }
    return s;
}

SubstitutionTable keywordTable(const std::string& kw, char start) {
    SubstitutionTable cells{};
    bool taken[26] = {};
    int p = start - 'a';
    int filled = 0;
    auto put = [&](int letter) {
        taken[letter] = true;
        cells[p] = static_cast<char>('a' + letter);
        p = (p + 1) % 26;
        ++filled;
    };
    for (char ch : kw) {
        int l = ch - 'a';
        if (l >= 0 && l < 26 && !taken[l]) put(l);
    }
    for (int l = 0; l < 26 && filled < 26; ++l)
        if (!taken[l]) put(l);
    return cells;
}

}  // namespace qor
