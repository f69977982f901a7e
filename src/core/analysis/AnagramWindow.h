#pragma once
// The anagram window: a column transposition's ciphertext cut into n columns, put side by
// side in a trial order, with pairs of columns scored by the digram table.
#include <string>
#include <vector>

#include "analysis/TranspositionAnalysis.h"
#include "workbench/Tool.h"

namespace qor {

class TAnagramForm : public Tool {
public:
    explicit TAnagramForm(Workbench& wb);
    void FormShow() override;
    void FormActivate() override;
    void ent_CSChange();
    void LoadCiphertext1Click();
    void Decipher1Click();
    void RunTest1Click();
    void TestAllPairs1Click();
    void ClearScores1Click();
    void headingChanged(int k);
    void headingDoubleClicked(int k);
    void AnagramAid();
    void UpdateCS(int k);
    int firstSelection() const { return sel1_; }
    int secondSelection() const { return sel2_; }

private:
    // The column count as typed; UserError unless 1..20 and dividing the ciphertext.
    std::size_t columns();
    std::vector<int> order(std::size_t n) const;
    int heading(int k) const;
    void colourHeadings();
    DigramTable table_;
    int sel1_ = 0, sel2_ = 0;  // heading numbers 1..9, 0 for none
};

}  // namespace qor
