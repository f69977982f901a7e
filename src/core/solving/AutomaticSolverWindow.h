#pragma once
// "Automatic Solver": identifies the cipher family of the ciphertext pane (or takes the one
// chosen), searches the key with the quadgram model, shows the best key, its plaintext and
// the score over time as it improves, and puts a trusted solution in the plaintext pane.
// "Use Key" hands the key to the cipher's own window, so it can be checked there.
#include <chrono>
#include <string>
#include <vector>

#include "solving/Solver.h"
#include "workbench/Tool.h"

namespace qor {

class AutomaticSolverWindow : public Tool {
public:
    explicit AutomaticSolverWindow(Workbench& wb);

    Work SolveClick();
    void IdentifyClick();
    void UseKeyClick();

private:
    // The family chosen by identification, and the text it was chosen for: a new text is
    // identified again unless the user picked a family by hand since.
    int identifiedIndex_ = -1;
    std::string identifiedText_;
    KeyCarry carry_;  // of the last trusted solution; written on the user-interface thread only
};

}  // namespace qor
