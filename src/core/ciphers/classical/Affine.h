#pragma once
#include "ciphers/classical/Substitution.h"
#include "workbench/Tool.h"

namespace qor {

// Accepted keys: a prime to 26 (any representative), b from 0 to 25.
bool validAffineKey(long long a, long long b);
SubstitutionTable affineTable(long long a, long long b);

class TAffineForm : public Tool {
public:
    explicit TAffineForm(Workbench& wb);
    void AFKeyCreateClick();
    void Encipher1Click();
    void Decipher1Click();
    void FormShow() override;

private:
    SubstitutionTable table_{};
};

}  // namespace qor
