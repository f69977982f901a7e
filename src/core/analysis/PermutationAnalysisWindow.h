#pragma once
// The permutation analysis window: places in the ciphertext that are anagrams of pieces of
// a known plaintext word, each with the rule that would encipher the piece into it.
#include "workbench/Tool.h"

namespace qor {

class TPermutationAForm : public Tool {
public:
    explicit TPermutationAForm(Workbench& wb);
    void Run1Click();
};

}  // namespace qor
