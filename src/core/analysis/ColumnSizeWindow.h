#pragma once
// The column size window: the rectangles a column transposition's ciphertext fits, and for
// a chosen width how evenly the vowels spread over the rows.
#include "workbench/Tool.h"

namespace qor {

class TCSizeForm : public Tool {
public:
    explicit TCSizeForm(Workbench& wb);
    void FormShow() override;
    void FormActivate() override;
    void Run1Click();
};

}  // namespace qor
