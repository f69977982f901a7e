#include "analysis/ColumnSizeWindow.h"

#include "analysis/TranspositionAnalysis.h"
#include "workbench/Registry.h"
#include "workbench/Workbench.h"

namespace qor {

TCSizeForm::TCSizeForm(Workbench& w) : Tool(w, "TCSizeForm", " Column Size Analysis") {
    add(Kind::Label, "rpt_CipherSize", "CipherText Size:", "0");
    auto& sizes = add(Kind::Report, "rptColumnSizes", "Possible Rectangle Sizes");
    sizes.monospace = true;
    sizes.width = 18;
    sizes.height = 10;
    auto& likely = add(Kind::Label, "rptLikely", "Likely column count:", "-");
    likely.hint =
        "The width whose rows spread the vowels most evenly compared with letters at random; "
        "a width that divides or is a multiple of it scores well too";
    auto& size = add(Kind::Edit, "ent_ColSize", "Enter a column size:", "0");
    size.width = 4;
    auto& err = add(Kind::Label, "err_InvalidCS", {}, "Error - not a valid column size");
    err.color = "red";
    err.visible = false;
    auto& results = add(Kind::Report, "rptVAResults");
    results.monospace = true;
    results.width = 40;
    results.height = 16;
    add(Kind::Label, "rptTotalDiff", "Total Difference:", "");
    add(Kind::Label, "rptAveDiff", "Average Difference:", "");
    auto& heading = add(Kind::Label, "lblSummary", {}, "Columns   Ave    Total   vs chance");
    heading.monospace = true;
    auto& summary = add(Kind::Report, "rptVASummary");
    summary.monospace = true;
    summary.width = 36;
    summary.height = 10;
    layout = row(
        {column({item("rpt_CipherSize"), item("rptColumnSizes"), item("rptLikely")}),
         column({row({item("ent_ColSize"), item("err_InvalidCS"), stretch()}), item("rptVAResults"),
                 row({item("rptTotalDiff"), item("rptAveDiff"), stretch()})}),
         group("Vowel Results Summary", {item("lblSummary"), item("rptVASummary")})});
    auto print = [this](const char* title, const char* report) {
        printTitle = title;
        printReport(report);
    };
    menu = {{"Run", "Run1Click", [this] { Run1Click(); }},
            {"Print",
             {},
             {{"Vowel Summary", "VowelSummary1Click",
               [print] { print(" Vowel Summary ", "rptVASummary"); }},
              {"Vowel Analysis", "VowelAnalysis1Click",
               [print] { print(" Vowel Analysis ", "rptVAResults"); }}}},
            {"Save",
             {},
             {{"Vowel Summary", "VowelSummary2Click", [this] { saveReport("rptVASummary"); }},
              {"Vowel Analysis", "VowelAnalysis2Click", [this] { saveReport("rptVAResults"); }}}},
            {"Quit", "Quit1Click", close()}};
    on("FormActivate", [this] { FormActivate(); });
}

// Showing the window activates it; the driver and the tests see no separate activation.
void TCSizeForm::FormShow() {
    FormActivate();
}

void TCSizeForm::FormActivate() {
    const std::string letters = wb.cipher.letterStream();
    setText("rpt_CipherSize", std::to_string(letters.size()));
    c("rptColumnSizes").setLines(rectangleSizeLines(letters.size()));
    std::size_t likely = likelyColumnCount(letters);
    setText("rptLikely", likely ? std::to_string(likely) : "-");
}

void TCSizeForm::Run1Click() {
    monitorEntry("Ran Column Size Analysis - ");
    const std::string letters = wb.cipher.letterStream();
    if (text("rpt_CipherSize") != std::to_string(letters.size())) FormActivate();
    long long n = intValue("ent_ColSize");
    // 0 or a negative width has no rows; neither does a width that leaves letters over.
    bool valid = n >= 1 && !letters.empty() &&
                 static_cast<unsigned long long>(n) <= letters.size() &&
                 letters.size() % static_cast<std::size_t>(n) == 0;
    setVisible("err_InvalidCS", !valid);
    if (!valid) return;
    VowelSpread spread = vowelSpread(letters, static_cast<std::size_t>(n));
    c("rptVAResults").setLines(std::move(spread.lines));
    std::string total = format("%6.3f", spread.total);
    std::string average = format("%5.3f", spread.average);
    setText("rptTotalDiff", total);
    setText("rptAveDiff", average);
    c("rptVASummary")
        .appendLines({format("%3lld  %s   %s   %5.2f", n, average.c_str(), total.c_str(),
                             spread.chanceRatio)});
}

QOR_REGISTER_TOOL(TCSizeForm, " Column Size Analysis");

}  // namespace qor
