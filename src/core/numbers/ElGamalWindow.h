#pragma once
// "ElGamal Public Key System": enciphers the plaintext pane with a public key (p, g, b) into
// pairs of numbers in the ciphertext pane, and deciphers them with the private key x.
#include <functional>
#include <string>
#include <vector>

#include "numbers/NumberField.h"

namespace qor {

class TEGForm : public NumberTool {
public:
    explicit TEGForm(Workbench& wb);

    void Create1Click();  // shows the key window
    void Open1Click();    // "Open Public Key"
    void Save1Click();    // "Open Private Key"
    Work Encipher1Click();
    Work Decipher1Click();

    // The ephemeral exponent of each block, in 1 .. p - 2; tests put their own in.
    std::function<std::string(const std::string& p)> ephemeral;

    // The block tables of the last run.
    std::vector<std::string> M, Y1, Y2;

private:
    // The lines of a key file the user picks, at least `needed` of them; nothing when the
    // dialog is cancelled.
    std::vector<std::string> openKey(const char* title, size_t needed, const char* what);
};

}  // namespace qor
