#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "workbench/Tool.h"

namespace qor {

// The block size field "PCBlockSize" and the rule fields "Edit1".."Edit10" that the cipher
// window and the worksheet share. Adds them with the label above the rule fields; returns the
// row of rule fields for the layout.
std::vector<Layout> addPermutationFields(Tool& t, const std::string& labelName,
                                         const std::function<std::string(int)>& hint);
// The name of rule field j, from 1.
std::string permutationRuleField(int j);
// The block size, 1 to kMaxPermutationBlock, or UserError.
int permutationBlockSize(const Tool& t);
// Only the first n rule fields show.
void showPermutationFields(Tool& t, int n);
// The rule in the first n fields; nullopt unless it uses every number from 1 to n once.
std::optional<std::vector<int>> permutationRuleFromFields(const Tool& t, int n);

class TPermutationCipher : public Tool {
public:
    explicit TPermutationCipher(Workbench& wb);
    void PCBlockSizeChange();
    void SetKey1Click();
    void Encipher1Click();
    void Decipher1Click();

private:
    void setRule(std::optional<std::vector<int>> rule);
    // The rule of the last good "Set Key", kept while the window is hidden; dropped when the
    // block size changes, since it no longer fits the blocks.
    std::optional<std::vector<int>> rule_;
};

}  // namespace qor
