#pragma once
// What the two genetic key-search windows share: their parameter fields, the digram table
// they read at each run, and the pacing of their population list.
#include <chrono>
#include <string>

#include "analysis/KeyGA.h"
#include "workbench/Tool.h"

namespace qor {

class RunContext;
class Workbench;

// PopSize, MutRate, MaxGen and CrossRate with the defaults of GAParameters.
void addGAParameters(Tool& tool);
// A status panel standing under a caption of a monospaced heading that is `columns` wide.
void statusPanel(Component& panel, int columns);
// The four fields, checked against the windows' ranges.
GAParameters readGAParameters(const Tool& tool);
// "Centiban.txt" in StartDir (whatever folder a file dialog last chose), read afresh.
DigramScores readCentiban(Workbench& wb);

// Publishes a population list at most every 100 ms while someone watches the run, so a
// fast search does not queue thousands of lists; the last one always goes out.
class GAListPacer {
public:
    bool due(const RunContext& ctx, bool last);

private:
    std::chrono::steady_clock::time_point next_{};
};

}  // namespace qor
