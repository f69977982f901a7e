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
// The population list "ListPop" and the best keyword "BestWord".
void addPopulationAndBest(Tool& tool);
// The heading "Label4" over the status panels "Generation" and "Fitness", each panel as
// many columns wide as its caption in the heading, so that it stands under it.
void addGenerationStatus(Tool& tool, const std::string& heading);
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
