#pragma once
// The whole job of the automatic solver window: identify the family (unless one is given),
// solve, and judge whether the answer can be trusted.
#include <optional>
#include <string>
#include <vector>

#include "solving/Identify.h"
#include "solving/Solver.h"

namespace qor {

struct SolveOutcome {
    CipherStats stats;
    std::vector<FamilyRank> ranking;
    Solution solution;          // the best found; check trusted before using it
    bool trusted = false;       // reads as English, above the unicity distance
    std::string message;        // what to tell the user
    std::vector<Family> tried;  // the families searched, in order
};

// "Shift, Affine and Simple substitution".
std::string triedText(const std::vector<Family>& tried);

// family: nothing to identify first. The time limit is shared by the families tried.
SolveOutcome solveCiphertext(const std::vector<std::string>& lines, std::optional<Family> family,
                             const QuadgramModel& model, const SolveOptions& options,
                             const SolveHooks& hooks = {});

}  // namespace qor
