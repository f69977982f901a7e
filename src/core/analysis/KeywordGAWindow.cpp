#include "analysis/KeywordGAWindow.h"

#include <memory>

#include "analysis/GAWindow.h"
#include "analysis/KeyGA.h"
#include "ciphers/classical/Substitution.h"
#include "workbench/Registry.h"
#include "workbench/RunContext.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {
constexpr const char* kAlphabet = "a b c d e f g h i j k l m n o p q r s t u v w x y z ";
}  // namespace

TGA_KWform::TGA_KWform(Workbench& w)
    : Tool(w, "TGA_KWform", "Genetic Algorithm for Keyword Systems") {
    addGAParameters(*this);
    addPopulationAndBest(*this);
    add(Kind::Label, "Label5", {}, kAlphabet).monospace = true;
    Component& key = add(Kind::Label, "BestKey", {}, kAlphabet);
    key.monospace = true;
    key.hint = "The cipher alphabet of the best keyword: the cipher letter under each plain letter";
    addGenerationStatus(*this, "Generation            Best Fitness  ");

    layout = column({row({column({group(" Set Parameters  ", {item("PopSize"), item("MutRate"),
                                                              item("MaxGen"), item("CrossRate")}),
                                  item("BestWord"), stretch()}),
                          item("ListPop")}),
                     group("  Best Key", {item("Label5"), item("BestKey")}), item("Label4")});
    menu = {{"Run", "Run1Click", [this] { return Run1Click(); }},
            {"Stop", "Stop1Click", Action::stopRun()},
            {"Quit", "Quit1Click", close()}};
    defaultCommand = "Run1Click";
}

Work TGA_KWform::Run1Click() {
    const GAParameters p = readGAParameters(*this);
    const DigramScores scores = readCentiban(wb);
    std::string letters = wb.cipher.letterStream();
    requireTwoLetters(letters);
    monitorEntry("Ran Genetic Algorithm (Keyword) - ");
    c("ListPop").setLines({});
    setText("BestWord", "");
    setText("BestKey", kAlphabet);
    setText("Generation", "");
    setText("Fitness", "");
    // Counting a long ciphertext's digrams is part of the long run.
    return [this, p, scores, letters = std::move(letters)](RunContext& ctx) {
        const KeywordScorer scorer(scores, letters);
        GAListPacer pacer;
        runKeywordGA(scorer, p, wb.random, [&](int t, const GAGeneration& g) {
            const GAMember& top = g.front();
            ctx.set("BestWord", top.keyword());
            ctx.set("BestKey", spacedAlphabet(keywordTable(
                                   top.keyword(), static_cast<char>('a' + (top.start + 25) % 26))));
            ctx.set("Generation", std::to_string(t));
            ctx.set("Fitness", format("%7.3f", top.fitness));
            if (pacer.due(ctx, t == p.generations)) ctx.setLines("ListPop", gaPopList(g));
            ctx.setProgress(static_cast<double>(t) / p.generations,
                            format("generation %d of %d", t, p.generations));
            if (ctx.stopRequested()) {
                ctx.setLines("ListPop", gaPopList(g));
                return false;
            }
            return true;
        });
    };
}

QOR_REGISTER_TOOL(TGA_KWform, "Genetic Algorithm for Keyword Systems");

}  // namespace qor
