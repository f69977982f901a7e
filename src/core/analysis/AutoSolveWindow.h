#pragma once
// The "AutoSolve" window: the autosolve guide drawn as a flow chart. Each step is a panel;
// clicking an answer box reveals the next step with the line drawn to it.
#include "analysis/AutoSolve.h"
#include "workbench/Tool.h"

namespace qor {

class Tautosolveform : public Tool {
public:
    explicit Tautosolveform(Workbench& wb);
    void New1Click();
    void FormShow() override;
    void refresh() override;

    const AutosolveChart& chart() const { return chart_; }

private:
    AutosolveChart chart_;
};

}  // namespace qor
