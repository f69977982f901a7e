#include "analysis/GAWindow.h"

#include <cerrno>
#include <cstdlib>

#include "workbench/Errors.h"
#include "workbench/RunContext.h"
#include "workbench/TextFile.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {

double rate(const Tool& tool, const std::string& name) {
    const std::string& text = tool.text(name);
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(begin, &end);
    if (text.empty() || end != begin + text.size() || errno == ERANGE)
        throw UserError(format("%s: '%s' is not a valid floating point value",
                               tool.fieldLabel(name).c_str(), visibleText(text).c_str()));
    if (!(v >= 0 && v <= 1)) throw UserError(tool.fieldLabel(name) + " must be from 0 to 1");
    return v;
}

int whole(const Tool& tool, const std::string& name, int lo, int hi) {
    const long long v = tool.intValue(name);
    if (v < lo || v > hi)
        throw UserError(
            format("%s must be from %d to %d, not %lld", tool.fieldLabel(name).c_str(), lo, hi, v));
    return static_cast<int>(v);
}

}  // namespace

void addPopulationAndBest(Tool& tool) {
    Component& pop = tool.add(Kind::Report, "ListPop", "POPULATION");
    pop.width = 28;
    pop.height = 14;
    pop.monospace = true;
    Component& best = tool.add(Kind::Edit, "BestWord", "Best Keyword:");
    best.width = 18;
    best.monospace = true;
    best.background = "#ffffe1";
}

void addGenerationStatus(Tool& tool, const std::string& heading) {
    tool.add(Kind::Label, "Label4", {}, heading).monospace = true;
    const int split = static_cast<int>(heading.find("Best"));
    for (const auto& [name, columns] :
         {std::pair{"Generation", split},
          std::pair{"Fitness", static_cast<int>(heading.size()) - split}}) {
        Component& panel = tool.add(Kind::Status, name);
        panel.monospace = true;
        panel.width = columns;
    }
}

void addGAParameters(Tool& tool) {
    const GAParameters d;
    Component& pop =
        tool.add(Kind::Spin, "PopSize", "Population Size:", std::to_string(d.population));
    pop.minimum = kGAMinPopulation;
    pop.maximum = kGAMaxPopulation;
    tool.add(Kind::Edit, "MutRate", "Mutation Rate:", format("%.2f", d.mutation)).width = 8;
    Component& gen =
        tool.add(Kind::Spin, "MaxGen", "Maximum Generations:", std::to_string(d.generations));
    gen.minimum = kGAMinGenerations;
    gen.maximum = kGAMaxGenerations;
    tool.add(Kind::Edit, "CrossRate", "Crossover Rate:", format("%.2f", d.crossover)).width = 8;
}

GAParameters readGAParameters(const Tool& tool) {
    GAParameters p;
    p.population = whole(tool, "PopSize", kGAMinPopulation, kGAMaxPopulation);
    p.mutation = rate(tool, "MutRate");
    p.generations = whole(tool, "MaxGen", kGAMinGenerations, kGAMaxGenerations);
    p.crossover = rate(tool, "CrossRate");
    return p;
}

DigramScores readCentiban(Workbench& wb) {
    return digramScores(
        readTextFile(wb.resolve("Centiban.txt"), nullptr, {}, kMaxReferenceFileBytes));
}

bool GAListPacer::due(const RunContext& ctx, bool last) {
    if (last || !ctx.watched()) return true;
    const auto now = std::chrono::steady_clock::now();
    if (now < next_) return false;
    next_ = now + std::chrono::milliseconds(100);
    return true;
}

}  // namespace qor
