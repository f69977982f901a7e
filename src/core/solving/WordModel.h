#pragma once
// English words and how often they occur (data/QORdata/wordcounts.txt), for telling apart
// decipherments that letter statistics rank alike: of "yourcecode" and "sourcecode" the
// quadgrams may prefer the first, the words plainly prefer the second.
#include <cstdint>
#include <string>
#include <vector>

namespace qor {

class WordModel {
public:
    static constexpr size_t kMaxWordLength = 24;
    static constexpr size_t kMaxLines = 1000001;
    // Log10 cost of a letter that no word takes.
    static constexpr float kUnknownLetter = -3.5f;

    // From the lines of the file: line 0 the sum of the counts, then "word count" lines in
    // strictly alphabetical order, the word of letters a to z. Anything else is refused with
    // UserError naming file and line.
    static WordModel fromLines(const std::vector<std::string>& lines, const std::string& file);

    // log10 likelihood of a letter stream (values 0..25) split into words the best way, each
    // word scoring log10 of its share of the corpus, letters outside words kUnknownLetter.
    double score(const std::uint8_t* text, size_t n) const;
    double score(const std::vector<std::uint8_t>& text) const {
        return score(text.data(), text.size());
    }
    size_t words() const { return words_; }

private:
    // A trie in one array: a node's children are stored together in letter order, found by
    // the node's mask of child letters.
    struct Node {
        std::uint32_t mask = 0;
        std::uint32_t first = 0;
        float logp = 1.0f;  // positive: no word ends here
        float prefix = 0;   // log10 share of the words that begin here
    };
    std::vector<Node> nodes_;
    size_t words_ = 0;
};

}  // namespace qor
