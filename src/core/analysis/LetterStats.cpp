#include "analysis/LetterStats.h"

namespace qor {

std::string segment(const std::string& letters, long long k, long long n) {
    std::string out;
    if (n < 1 || k < 1 || k > n) return out;
    for (size_t i = static_cast<size_t>(k - 1); i < letters.size(); i += static_cast<size_t>(n))
        out.push_back(letters[i]);
    return out;
}

LetterCounts letterCounts(const std::string& letters) {
    LetterCounts f{};
    for (unsigned char c : letters)
        if (c >= 'a' && c <= 'z') ++f[c - 'a'];
    return f;
}

double indexOfCoincidence(const LetterCounts& counts) {
    // 64-bit products: N(N - 1) leaves the 32-bit range from 46,341 letters on.
    std::int64_t total = 0, pairs = 0;
    for (std::int64_t f : counts) {
        total += f;
        if (f > 1) pairs += f * (f - 1);
    }
    if (total < 2) return 0.0;
    return static_cast<double>(pairs) /
           (static_cast<double>(total) * static_cast<double>(total - 1));
}

double indexOfCoincidence(const std::string& letters) {
    return indexOfCoincidence(letterCounts(letters));
}

double averageIndexOfCoincidence(const std::string& letters, long long n) {
    if (n < 1) return 0.0;
    double sum = 0;
    for (long long k = 1; k <= n; ++k) sum += indexOfCoincidence(segment(letters, k, n));
    return sum / static_cast<double>(n);
}

}  // namespace qor
