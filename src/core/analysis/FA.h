#pragma once
// The frequency analysis window: single letters over interleaved segments, digrams,
// trigrams, the letters next to a target letter, and a bar chart of one segment. The
// counting itself is free functions, so that other analysis tools can reuse it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/LetterStats.h"
#include "workbench/Tool.h"

namespace qor {

class Pane;

// Counts of the n-letter groups of each lower-cased line, cell by cell in alphabetical
// order (26^n cells, first letter slowest). Only adjacent letters of one line form a
// group: a blank, a punctuation mark or a line end breaks it.
std::vector<std::int64_t> ngramCounts(const std::vector<std::string>& lines, int n);
inline std::vector<std::int64_t> digramCounts(const std::vector<std::string>& lines) {
    return ngramCounts(lines, 2);
}
inline std::vector<std::int64_t> trigramCounts(const std::vector<std::string>& lines) {
    return ngramCounts(lines, 3);
}

// Which neighbours of the target the special search counts.
enum class Neighbours { Preceding = 0, Both = 1, Following = 2 };

struct NeighbourCounts {
    LetterCounts counts{};   // neighbours that are letters a to z
    std::int64_t total = 0;  // every neighbour, blanks and punctuation included
};

// The characters standing next to the target in each lower-cased line, within the line.
NeighbourCounts neighbourCounts(const std::vector<std::string>& lines, char target,
                                Neighbours mode);

// Cell numbers in descending order of count; on equal counts the earlier cell comes first.
std::vector<std::size_t> frequencyOrder(const std::int64_t* counts, std::size_t n);
inline std::vector<std::size_t> frequencyOrder(const std::vector<std::int64_t>& counts) {
    return frequencyOrder(counts.data(), counts.size());
}
inline std::vector<std::size_t> frequencyOrder(const LetterCounts& counts) {
    return frequencyOrder(counts.data(), counts.size());
}

// count / total as "0.000", rounded half up; "0.000" when total is 0.
std::string relativeFrequency(std::int64_t count, std::int64_t total);

// Report lines: "  e   41  0.127", " th    12  0.043", " the    7  0.031".
std::string singleLine(std::size_t letter, std::int64_t count, std::int64_t total);
std::string digramLine(std::size_t cell, std::int64_t count, std::int64_t total);
std::string trigramLine(std::size_t cell, std::int64_t count, std::int64_t total);

class TFAForm : public Tool {
public:
    explicit TFAForm(Workbench& wb);

    void SelectPlainClick();
    void SelectCipherClick();
    void btnPreClick();
    void btnbothClick();
    void btnPostClick();

    // Counts segment `start` of `step` segments of the letter stream into the letter
    // table; writes the monitor entry.
    void FindSFreq(const std::string& letters, long long step, long long start);

    void Single1Click();
    void Sort1Click();
    void Double1Click();
    void Triple1Click();
    void btnRunSpecFreqClick();

    void Show1Click();
    void ShowGraph(long long segment);
    void bntNextGraphClick();
    void Hide1Click();
    void Print2Click();

    const LetterCounts& letterTable() const { return counts_; }
    std::int64_t letterTotal() const { return total_; }
    long long graphSegment() const { return graphSeg_; }

private:
    const Pane& chosenPane() const;
    Neighbours neighbourMode() const;
    long long segmentCount() const;  // entSegs, refused below 1
    void reportSegments(bool sorted);
    void reportGroups(int n, const std::string& entryText);

    LetterCounts counts_{};
    std::int64_t total_ = 0;
    long long graphSeg_ = 0;
};

}  // namespace qor
