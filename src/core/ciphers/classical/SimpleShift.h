#pragma once
#include <string>
#include <vector>

#include "workbench/Tool.h"

namespace qor {

// Letters of the lines shifted by k places (k taken modulo 26), in lines of 60 lower-case
// letters; the last line is always written, so an empty input gives one empty line.
std::vector<std::string> shiftLetters(const std::vector<std::string>& lines, long long k);

class TShiftCipher : public Tool {
public:
    explicit TShiftCipher(Workbench& wb);
    void Encipher1Click();
    void Decipher1Click();

private:
    long long key() const;
};

}  // namespace qor
