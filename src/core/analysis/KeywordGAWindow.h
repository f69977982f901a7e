#pragma once
// "Genetic Algorithm for Keyword Systems": searches the keyword and starting cell of a
// keyword substitution in the ciphertext pane, showing each generation's population, its
// best keyword and that keyword's cipher alphabet as the search goes.
#include "workbench/Tool.h"

namespace qor {

class TGA_KWform : public Tool {
public:
    explicit TGA_KWform(Workbench& wb);

    Work Run1Click();
};

}  // namespace qor
