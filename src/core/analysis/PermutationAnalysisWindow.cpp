#include "analysis/PermutationAnalysisWindow.h"

#include "analysis/TranspositionAnalysis.h"
#include "workbench/Pane.h"
#include "workbench/Registry.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {
// Every piece of every length is compared, so the work grows with the cube of the word.
constexpr std::size_t kMaxWord = 40;
}  // namespace

TPermutationAForm::TPermutationAForm(Workbench& w)
    : Tool(w, "TPermutationAForm", "Permutation Cipher Analysis") {
    auto& word = add(Kind::Edit, "KWord", "Enter Known Word:");
    word.width = 24;
    word.hint =
        "A word you expect in the plaintext; pieces of 3 or more of its letters are "
        "looked for";
    auto& err = add(Kind::Label, "shorterr", {}, "Error:  Keyword to short");
    err.color = "red";
    err.visible = false;
    auto& keys = add(Kind::Report, "PermKeys", "Possible Key Permutations");
    keys.monospace = true;
    keys.width = 78;
    keys.height = 20;
    keys.hint =
        "The rule is the one that enciphers the piece into the window when the piece "
        "fills a whole block; try it in the Permuation Worksheet";
    layout = column({row({item("KWord"), item("shorterr"), stretch()}), item("PermKeys")});
    menu = {{"Run", "Run1Click", [this] { Run1Click(); }},
            {"Print", "Print1Click", [this] { printReport("PermKeys"); }},
            {"Quit", "Quit1Click", close()}};
}

void TPermutationAForm::Run1Click() {
    monitorEntry("Ran Permutation  Analysis - ");
    c("PermKeys").setLines({});
    setVisible("shorterr", false);
    const std::string word = letterStream({text("KWord")});
    if (word.size() <= 2) {
        setVisible("shorterr", true);
        return;
    }
    if (word.size() > kMaxWord)
        throw UserError(format("The known word may have at most %zu letters.", kMaxWord));
    std::vector<std::string> lines;
    for (const PermutationMatch& m : permutationMatches(wb.cipher.letterStream(), word)) {
        std::string rule;
        for (int r : m.rule) rule += " " + std::to_string(r);
        lines.push_back(format(" Found possible match at character %zu  %s  %s   rule%s",
                               m.position, m.piece.c_str(), m.window.c_str(), rule.c_str()));
    }
    if (lines.empty()) lines.push_back(" No piece of the word was found.");
    c("PermKeys").setLines(std::move(lines));
}

QOR_REGISTER_TOOL(TPermutationAForm, "Permutation Cipher Analysis");

}  // namespace qor
