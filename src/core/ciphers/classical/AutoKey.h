#pragma once
// The autokey cipher: a key word starts the key, and the text itself (the plaintext or the
// ciphertext) continues it, each text letter serving as key one key-word length later.
#include <string>

#include "workbench/Tool.h"

namespace qor {

enum class AutoKeySource { Plaintext, Ciphertext };

// letters and keyWord hold only "a" to "z"; keyWord is not empty.
std::string autoKeyEncipher(const std::string& letters, const std::string& keyWord,
                            AutoKeySource source);
std::string autoKeyDecipher(const std::string& letters, const std::string& keyWord,
                            AutoKeySource source);

class TAutoKeyForm : public Tool {
public:
    explicit TAutoKeyForm(Workbench& wb);
    void AutoEncipherClick();
    void AutoDecipherClick();
    void plainClick();
    void cipherClick();
    void FormCreate();

private:
    AutoKeySource source() const;
};

}  // namespace qor
