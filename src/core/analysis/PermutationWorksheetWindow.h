#pragma once
// The permutation worksheet: a block permutation's ciphertext cut into blocks, deciphered
// with a rule the student types.
#include <optional>
#include <vector>

#include "workbench/Tool.h"

namespace qor {

class Tpermwork : public Tool {
public:
    explicit Tpermwork(Workbench& wb);
    void FormShow() override;
    void PCBlockSizeChange();
    void SetNewKey1Click();
    void LoadCiphertext1Click();
    void Decipher1Click();

private:
    void setKey(std::optional<std::vector<int>> key);
    // The key of the last good "Set New Key"; none after a key error, so Decipher is blocked
    // until a whole key is set.
    std::optional<std::vector<int>> key_;
};

}  // namespace qor
