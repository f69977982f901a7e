#pragma once
// "DSS Key Generation": finds the global numbers of the signature standard one by one, q,
// then p for that q, then g for both, each search showing its elapsed time and stopping
// on "STOP"; saves them as a key file of three lines q, p, g.
#include <string>

#include "numbers/NumberField.h"

namespace qor {

class Tdsskeyform : public NumberTool {
public:
    explicit Tdsskeyform(Workbench& wb);

    Work Findq1Click();
    Work Findp1Click();
    Work Findg1Click();
    void Save1Click();

private:
    // Empties "sts" and writes the message of each empty field into it; true when none is.
    bool inputsPresent(std::initializer_list<Check> checks);
    // The size of q, checked.
    long long qBits() const;
    void startClock();
};

}  // namespace qor
