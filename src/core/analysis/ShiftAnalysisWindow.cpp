#include "analysis/ShiftAnalysisWindow.h"

#include "analysis/ShiftAnalysis.h"
#include "workbench/HelpWindow.h"
#include "workbench/Registry.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {
constexpr size_t kRankedKeys = 5;
}

Tshift2form::Tshift2form(Workbench& w) : Tool(w, "Tshift2form", "Shift Cipher Analysis") {
    add(Kind::Label, "lblHeading", {}, "Key           Sample Text").monospace = true;
    auto& report = add(Kind::Report, "SAReport");
    report.rich = true;
    report.monospace = true;
    report.width = 46;
    report.height = 24;
    auto& ranked = add(Kind::Label, "rptBestKeys", "Likely keys, best first:", "-");
    ranked.monospace = true;
    ranked.hint =
        "The shifts under which the whole ciphertext has letter frequencies most "
        "like English";
    layout = column({item("lblHeading"), item("SAReport"), row({item("rptBestKeys"), stretch()})});
    menu = {{"Run", "Run1Click", [this] { Run1Click(); }},
            {"Print", "Print1Click", [this] { Print1Click(); }},
            {"Help", "Help1Click", help()},
            {"Quit", "Quit1Click", close()}};
    printTitle = "Shift Analysis";
    helpClass = "TShiftAnalysisHelpForm";
}

// Each run adds its block under the earlier ones.
void Tshift2form::Run1Click() {
    monitorEntry("Ran Shift Analysis - ");
    const auto& lines = wb.cipher.lines();
    c("SAReport").appendLines(shiftSampleLines(lines.empty() ? std::string() : lines.front()));
    std::string letters = wb.cipher.letterStream();
    if (letters.empty()) {
        setText("rptBestKeys", "-");
        return;
    }
    std::vector<int> keys = rankShiftKeys(letters);
    std::string listed;
    for (size_t i = 0; i < kRankedKeys; ++i) listed += (i ? "  " : "") + std::to_string(keys[i]);
    setText("rptBestKeys", listed);
}

void Tshift2form::Print1Click() {
    printReport("SAReport");
}

class TShiftAnalysisHelpForm : public HelpWindow {
public:
    explicit TShiftAnalysisHelpForm(Workbench& w)
        : HelpWindow(w, "TShiftAnalysisHelpForm", "Shift Analysis Help",
                     {"A shift cipher has only 25 keys, so the surest attack is to try them "
                      "all. Run takes the first 30 characters of the first line of the "
                      "ciphertext pane and shows them moved back by every shift from 1 to 25. "
                      "The line that reads as English gives the key.",
                      "",
                      "Below the list, the likely keys are the shifts under which the letters "
                      "of the whole ciphertext come closest to the letter frequencies of "
                      "English, best first. Check the first of them against its sample line.",
                      "", "Each run adds its list under the earlier ones; Print prints them all."},
                     "HelpFiles\\ShiftAnalysisHelp.md") {}
};

QOR_REGISTER_TOOL(Tshift2form, "Shift Cipher Analysis");
QOR_REGISTER_TOOL(TShiftAnalysisHelpForm, "Shift Analysis Help");

}  // namespace qor
