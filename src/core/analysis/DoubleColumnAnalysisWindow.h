#pragma once
// The double column analysis window: several ciphertexts of one length enciphered with the
// same transposition key, letter positions scored in pairs with the digram table over all
// of them, and chosen positions laid side by side in a worksheet.
#include <string>
#include <vector>

#include "analysis/TranspositionAnalysis.h"
#include "workbench/Tool.h"

namespace qor {

class TDCAnalysisForm : public Tool {
public:
    explicit TDCAnalysisForm(Workbench& wb);
    void FormShow() override;
    void FormActivate() override;
    void LoadNextSample1Click();
    void Clear1Click();
    void Save1Click();
    void Load1Click();
    void Run1Click();
    void Clear2Click();
    void Clear3Click();
    void Button1Click();
    void Button2Click();
    const std::vector<std::string>& samples() const { return samples_; }
    const std::vector<int>& positions() const { return positions_; }

private:
    int position(const std::string& field) const;
    void showSamples();
    void drawWorksheet();
    DigramTable table_;
    std::vector<std::string> samples_;
    std::vector<int> positions_;
};

}  // namespace qor
