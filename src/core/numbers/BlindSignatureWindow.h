#pragma once
// "Blind Signature Form": the requester turns the plaintext pane into RSA blocks and blinds
// them with a random b; the signer signs the blinded blocks with d; the requester removes
// the blinds with b^-1 mod n and recovers the text by raising the signatures to e. The long
// steps show their elapsed time and stop on "Stop".
#include <optional>
#include <string>
#include <vector>

#include "numbers/NumberField.h"

namespace qor {

class Tbsform : public NumberTool {
public:
    explicit Tbsform(Workbench& wb);

    void FindInverse1Click();
    void Save1Click();  // the parameters n, e, d, b
    void Load1Click();
    Work Create1Click();
    void Save2Click();  // the blind message
    Work Sign2Click();
    void Load2Click();  // a file into the signed message
    void Save3Click();  // the signed message
    Work RemoveBlinds1Click();
    Work RecoverPlaintext1Click();

private:
    std::string modulus() const;
    // The numbers of a text area, one a line; blank lines hold none.
    std::vector<std::string> areaNumbers(const std::string& area) const;
    // Before a run: the elapsed time starts again.
    void startClock(const char* errText);
};

}  // namespace qor
