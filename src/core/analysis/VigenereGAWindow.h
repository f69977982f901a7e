#pragma once
// "Genetic Algorithm for the Vigenere Cipher": searches the keyword of a Vigenere or block
// autokey ciphertext in the ciphertext pane by the genetic algorithm, with or without the
// local search, or by the local search alone, keeping a history of the best keywords.
#include "workbench/Tool.h"

namespace qor {

class TGA_Vform : public Tool {
public:
    explicit TGA_Vform(Workbench& wb);

    Work Run1Click();
    void Clear1Click();

private:
    void setMode(int mode);
    void setCipher(int cipher);
};

}  // namespace qor
