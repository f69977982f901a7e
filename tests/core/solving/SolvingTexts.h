#pragma once
// What the solver tests share: the quadgram model, and English prose written for them (not
// from the corpus the model was counted from).
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ScriptedInteraction.h"
#include "solving/NgramModel.h"
#include "solving/WordModel.h"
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

// The data folder's word table, likewise.
inline const WordModel& wordModel() {
    static const std::shared_ptr<const WordModel> m = [] {
        ScriptedInteraction ui;
        Workbench wb(ui, QOR_DATA_DIR);
        wb.loadReferenceData();
        return wb.words();
    }();
    return *m;
}

// A corpus of 500 small samples in the Brown corpus's own token form (word/tag), for the
// data build scripts.
inline void writeTinyCorpus(const std::filesystem::path& dir) {
    for (int i = 0; i < 500; ++i) {
        const std::string name = std::string("c") + static_cast<char>('a' + i / 100) +
                                 static_cast<char>('0' + i / 10 % 10) +
                                 static_cast<char>('0' + i % 10);
        std::ofstream(dir / name) << "The/at island/nn kept/vbd to/in itself/ppl ./. "
                                  << (i % 3 ? "Sailors/nns mapped/vbd coasts/nns"
                                            : "Quiet/jj Ike/np");
    }
}

inline constexpr const char* kSolverProse =
    "Every autumn the ferry stopped running before the first storms, and the island kept to "
    "itself until spring. The teacher used those months to read aloud to the children in the "
    "evenings, long stories about sailors who mapped coasts nobody had seen, and about clever "
    "people who broke secret letters by counting how often each sign appeared in them.";
}  // namespace qor::test
