#include "analysis/VigenereGAWindow.h"

#include <memory>

#include "analysis/GAWindow.h"
#include "analysis/KeyGA.h"
#include "workbench/Registry.h"
#include "workbench/RunContext.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {
constexpr const char* kInfo = "#ffffe1";
}  // namespace

TGA_Vform::TGA_Vform(Workbench& w)
    : Tool(w, "TGA_Vform", "Genetic Algorithm for the Vigenere Cipher") {
    addGAParameters(*this);
    Component& mode = add(Kind::Radio, "Options", "  Options  ");
    mode.items = {"GA + Local Search", "GA Only", "Local Search Only"};
    mode.index = static_cast<int>(GAMode::GAWithLocalSearch);
    Component& type = add(Kind::Radio, "CipherType", "Cipher Type");
    type.items = {"Vigenere", "AutoKey - Cipher", "AutoKey - Plain"};
    type.index = static_cast<int>(GACipher::Vigenere);
    addPopulationAndBest(*this);
    Component& fit = add(Kind::Edit, "BestFit", "Best Fitness:");
    fit.width = 9;
    fit.monospace = true;
    fit.background = kInfo;
    Component& history = add(Kind::Report, "BestGen", "Best of Generation");
    history.width = 34;
    history.height = 8;
    history.monospace = true;
    history.rich = true;
    addGenerationStatus(*this, "Generation                 Best Fitness  ");
    printTitle = "Best Keyword History";

    layout = column({row({column({group(" Set Parameters  ", {item("PopSize"), item("MutRate"),
                                                              item("MaxGen"), item("CrossRate")}),
                                  item("Options"), item("CipherType"), stretch()}),
                          column({item("ListPop")}),
                          column({item("BestWord"), item("BestFit"), item("BestGen")})}),
                     item("Label4")});

    on("RadioButton1Click", [this] { setMode(0); });
    on("RadioButton2Click", [this] { setMode(1); });
    on("RadioButton3Click", [this] { setMode(2); });
    menu = {{"Run", "Run1Click", [this] { return Run1Click(); }},
            {"Stop", "Stop1Click", Action::stopRun()},
            {"Cipher Type",
             {},
             {{"Vigenere", "Vigenere1Click", [this] { setCipher(0); }},
              {"AutoKey - Cipher", "AutoKeyCipher1Click", [this] { setCipher(1); }},
              {"AutoKey - Plain", "AutoKeyPlain1Click", [this] { setCipher(2); }}}},
            {"Print", "Print1Click", [this] { printReport("BestGen"); }},
            {"Clear", "Clear1Click", [this] { Clear1Click(); }},
            {"Quit", "Quit1Click", close()}};
    defaultCommand = "Run1Click";
}

void TGA_Vform::setMode(int mode) {
    c("Options").index = mode;
}

void TGA_Vform::setCipher(int cipher) {
    c("CipherType").index = cipher;
}

void TGA_Vform::Clear1Click() {
    c("ListPop").setLines({});
    c("BestGen").setLines({});
    setText("BestWord", "");
    setText("BestFit", "");
}

Work TGA_Vform::Run1Click() {
    const GAParameters p = readGAParameters(*this);
    const int modeIndex = c("Options").index;
    const int cipherIndex = c("CipherType").index;
    if (modeIndex < 0 || modeIndex > 2) throw UserError("Choose a search mode under Options");
    if (cipherIndex < 0 || cipherIndex > 2) throw UserError("Choose a cipher type");
    const auto mode = static_cast<GAMode>(modeIndex);
    const DigramScores scores = readCentiban(wb);
    std::string letters = wb.cipher.letterStream();
    requireTwoLetters(letters);
    monitorEntry("Ran Genetic Algorithm for Possible Vigenere - ");
    c("ListPop").setLines({});
    setText("BestWord", "");
    setText("BestFit", "");
    setText("Generation", "");
    setText("Fitness", "");
    const auto cipher = static_cast<GACipher>(cipherIndex);
    // Counting a long ciphertext's digrams is part of the long run.
    return [this, p, mode, cipher, scores, letters = std::move(letters)](RunContext& ctx) {
        const VigenereScorer scorer(scores, letters, cipher);
        GAListPacer pacer;
        double best = 0;
        std::string bestWord;
        runVigenereGA(scorer, p, mode, wb.random, [&](int t, const GAGeneration& g) {
            const GAMember& top = g.front();
            if (t == 0) {
                best = top.fitness;
                bestWord = top.keyword();
                ctx.set("BestWord", bestWord);
            } else if (top.fitness > best) {
                best = top.fitness;
                bestWord = top.keyword();
                ctx.set("BestWord", bestWord);
                ctx.set("BestFit", format("%7.2f", best));
                std::string padded = bestWord;
                if (padded.size() < 15) padded.resize(15, ' ');
                ctx.appendLines("BestGen", {format("%4d", t) + "  " + padded + "  " +
                                            format("%7.3f", top.fitness)});
            }
            ctx.set("Generation", std::to_string(t));
            ctx.set("Fitness", format("%7.3f", top.fitness));
            const bool stop = ctx.stopRequested();
            if (pacer.due(ctx, stop || t == p.generations)) ctx.setLines("ListPop", gaPopList(g));
            ctx.setProgress(static_cast<double>(t) / p.generations,
                            format("generation %d of %d", t, p.generations));
            return !stop;
        });
        ctx.post([this, bestWord] { wb.monitorDetail("Best Guess for GA - " + bestWord); });
    };
}

QOR_REGISTER_TOOL(TGA_Vform, "Genetic Algorithm for the Vigenere Cipher");

}  // namespace qor
