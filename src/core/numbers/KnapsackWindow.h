#pragma once
// "Knapsack Public Key Cipher": enciphers the plaintext pane with a public knapsack and
// deciphers the ciphertext pane with the secret knapsack, u and winv, all opened from the
// files that the key window saves.
#include <string>
#include <vector>

#include "numbers/NumberField.h"

namespace qor {

class TKnapForm : public NumberTool {
public:
    explicit TKnapForm(Workbench& wb);

    void Create1Click();  // shows the key window
    void OpenPublicKey1Click();
    void OpenSecretKey1Click();
    void OpenKeyNumbers1Click();
    void Encipher1Click();
    void Decipher1Click();

private:
    // The lines of a file the user picks; nothing when the dialog is cancelled.
    std::vector<std::string> openFile(const char* title);
};

}  // namespace qor
