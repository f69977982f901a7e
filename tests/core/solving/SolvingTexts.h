#pragma once
// What the solver tests share: the quadgram model, and English prose written for them (not
// from the corpus the model was counted from).
#include <memory>

#include "ScriptedInteraction.h"
#include "solving/NgramModel.h"
#include "workbench/Workbench.h"

namespace qor::test {

// The data folder's quadgram model, loaded once for the whole test binary.
inline const QuadgramModel& quadgramModel() {
    static const std::shared_ptr<const QuadgramModel> m = [] {
        ScriptedInteraction ui;
        Workbench wb(ui, QOR_DATA_DIR);
        wb.loadReferenceData();
        return wb.quadgrams();
    }();
    return *m;
}

inline constexpr const char* kSolverProse =
    "Every autumn the ferry stopped running before the first storms, and the island kept to "
    "itself until spring. The teacher used those months to read aloud to the children in the "
    "evenings, long stories about sailors who mapped coasts nobody had seen, and about clever "
    "people who broke secret letters by counting how often each sign appeared in them.";
}  // namespace qor::test
