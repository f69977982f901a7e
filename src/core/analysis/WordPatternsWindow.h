#pragma once
// The word-pattern window: slides windows of 3 to 10 letters over the ciphertext, fits
// every dictionary word of the same letter pattern, scores the fits against the known
// substitutions and sums them into a table of likely substitutions. It also keeps the
// dictionary.
#include <functional>
#include <vector>

#include "analysis/WordPatterns.h"
#include "workbench/Tool.h"

namespace qor {

class TPatternForm : public Tool {
public:
    explicit TPatternForm(Workbench& wb);

    void FormShow() override;
    void FormActivate() override;
    void btnClearKnownClick();  // every known letter back to "-"
    void btn_alltextClick();
    void btn_SelectedClick();
    Work Button1Click();  // long: a long ciphertext has millions of windows
    void btnAddDWClick();
    void btnDeleteDWClick();

    const std::vector<DictEntry>& dictionary() const { return dict_; }
    const PatternResult& result() const { return result_; }

private:
    KnownSubs knownSubs() const;
    // Applies edit to the word list as the file holds it now and writes it back; false (and
    // nothing written) when edit says there was nothing to change.
    bool changeDictionary(const std::function<bool(std::vector<DictEntry>&)>& edit);
    void showDictionary();

    std::vector<DictEntry> dict_;
    PatternResult result_;
    std::string toldProblem_;  // said once, not at every activation
};

}  // namespace qor
