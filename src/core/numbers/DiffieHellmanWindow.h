#pragma once
// "Diffie-Hellman Key Exchange": one user plays both Alice and Bob. Each side finds the
// value to send from the public P and g and its secret; the user copies each sent value
// into the other side's "Received" field, and each side then finds the shared key.
#include <string>

#include "numbers/NumberField.h"

namespace qor {

class TDHkeyform : public NumberTool {
public:
    explicit TDHkeyform(Workbench& wb);

    void FindSendValue1Click();  // Alice: g^X mod P
    void FindKeyValue1Click();   // Alice: received^X mod P
    void FindSendValue2Click();  // Bob: g^Y mod P
    void FindKeyValue2Click();   // Bob: received^Y mod P
    void ConvertKeytoHex1Click();

private:
    // target = base^secret mod P, the target keeping its text when an input is refused.
    void power(const std::string& target, const std::string& base, const std::string& secret);
    // The hexadecimal text last written into Alice's key field: converting it again would
    // read its digits as a decimal number.
    std::string hexShown_;
};

}  // namespace qor
