#pragma once
// The English quadgram model of the automatic solver: the log10 probability of every
// four-letter sequence, counted from a corpus (data/QORdata/quadgrams.txt). A plaintext
// scores the sum over its quadgrams, so English scores highest and a candidate key is
// judged by the text it gives.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qor {

class QuadgramModel {
public:
    static constexpr int kCells = 26 * 26 * 26 * 26;
    // The most lines a table can hold: its total and one line per quadgram.
    static constexpr size_t kMaxLines = kCells + 1;

    // From the lines of the file: line 0 the number of quadgrams counted, then
    // "abcd count" lines in strictly alphabetical order whose counts add up to it.
    // Anything else is refused with UserError naming file and line.
    static QuadgramModel fromLines(const std::vector<std::string>& lines, const std::string& file);

    // Letters numbered a = 0 ... z = 25.
    static int index(int a, int b, int c, int d) { return ((a * 26 + b) * 26 + c) * 26 + d; }
    float logp(int cell) const { return table_[static_cast<size_t>(cell)]; }
    // log10 P(b | a), from the same counts.
    float bigram(int a, int b) const { return bigram_[static_cast<size_t>(a * 26 + b)]; }
    // log10 P(abc) for the first three letters of a text, which have no context of their own.
    float startLogp(int a, int b, int c) const {
        return start_[static_cast<size_t>((a * 26 + b) * 26 + c)];
    }
    const float* table() const { return table_.data(); }
    // Score of a letter stream (values 0..25): log10 of its likelihood, the opening three
    // letters and then each letter given the three before it.
    double score(const std::vector<std::uint8_t>& text) const;
    double score(const std::uint8_t* text, size_t n) const;
    // The same per letter (0 for fewer than four letters): about -0.85 for English prose,
    // about -2 for random letters.
    double perQuadgram(const std::vector<std::uint8_t>& text) const;
    // Letter frequencies (fractions) implied by the counts.
    const std::array<double, 26>& letterFrequencies() const { return letters_; }
    long long total() const { return total_; }
    size_t distinct() const { return distinct_; }

private:
    std::vector<float> table_;
    std::vector<float> start_;
    std::array<float, 26 * 26> bigram_{};
    std::array<double, 26> letters_{};
    long long total_ = 0;
    size_t distinct_ = 0;
};

// Letters a..z of a text as 0..25 (others dropped; upper case folded).
std::vector<std::uint8_t> letterCodes(const std::string& text);
std::string letterText(const std::vector<std::uint8_t>& codes);

}  // namespace qor
