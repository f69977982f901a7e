#include "analysis/DoubleColumnAnalysisWindow.h"

#include <algorithm>

#include "workbench/Pane.h"
#include "workbench/Registry.h"
#include "workbench/TextFile.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {
constexpr std::size_t kMaxSamples = 20;
constexpr std::size_t kMaxPositions = 200;
// Each letter stands under its number, written in four places.
constexpr std::size_t kMaxSampleLetters = 9999;

void checkSamples(const std::vector<std::string>& samples) {
    if (samples.size() > kMaxSamples)
        throw UserError(format("At most %zu ciphertext samples can be compared.", kMaxSamples));
    for (const std::string& s : samples) {
        if (s.empty()) throw UserError("A ciphertext sample needs letters.");
        if (s.size() > kMaxSampleLetters)
            throw UserError(
                format("A ciphertext sample may have at most %zu letters.", kMaxSampleLetters));
        if (s.size() != samples.front().size())
            throw UserError(
                format("Every sample must have as many letters as the first (%zu); "
                       "this one has %zu.",
                       samples.front().size(), s.size()));
    }
}
}  // namespace

TDCAnalysisForm::TDCAnalysisForm(Workbench& w)
    : Tool(w, "TDCAnalysisForm", "Double Column Analysis") {
    auto& sample = add(Kind::Report, "Sample", "Ciphertext Samples");
    sample.rich = true;
    sample.monospace = true;
    sample.width = 80;
    sample.height = 10;
    sample.hint =
        "Load Next Sample adds the ciphertext pane; every sample must have the same "
        "length and the same key";
    add(Kind::Edit, "Col1", "Column:", "1").width = 5;
    add(Kind::Edit, "Col2", "followed by:", "2").width = 5;
    auto& scores = add(Kind::Report, "Scores");
    scores.monospace = true;
    scores.width = 24;
    scores.height = 12;
    auto& working = add(Kind::Edit, "WorkingColumn", "Column:");
    working.width = 5;
    button("Button1", "Add", "Button1Click", [this] { Button1Click(); });
    button("Button2", "Delete", "Button2Click", [this] { Button2Click(); });
    auto& sheet = add(Kind::Report, "Worksheet", "Worksheet (add or delete columns)");
    sheet.rich = true;
    sheet.monospace = true;
    sheet.width = 56;
    sheet.height = 12;
    layout = column(
        {item("Sample"),
         row({group("  Centiban Tests  ", {row({item("Col1"), item("Col2")}), item("Scores")}),
              column({row({item("WorkingColumn"), item("Button1"), item("Button2"), stretch()}),
                      item("Worksheet")})})});
    MenuItem worksheetLoad{"Load"};  // no action
    worksheetLoad.enabled = false;
    menu = {{"Ciphertext",
             {},
             {{"Clear", "Clear1Click", [this] { Clear1Click(); }},
              {"Save", "Save1Click", [this] { Save1Click(); }},
              {"Load", "Load1Click", [this] { Load1Click(); }},
              {"Load Next Sample", "LoadNextSample1Click", [this] { LoadNextSample1Click(); }}}},
            {"Centiban Scores",
             {},
             {{"Clear", "Clear2Click", [this] { Clear2Click(); }},
              {"Run", "Run1Click", [this] { Run1Click(); }},
              {"Save", "Save2Click", [this] { saveReport("Scores"); }}}},
            {"Worksheet",
             {},
             {{"Clear", "Clear3Click", [this] { Clear3Click(); }},
              {"Save", "Save3Click", [this] { saveReport("Worksheet"); }},
              worksheetLoad}},
            {"Help"},  // no action
            {"Quit", "Quit1Click", close()}};
    on("FormActivate", [this] { FormActivate(); });
}

// Showing the window activates it; the driver and the tests see no separate activation.
void TDCAnalysisForm::FormShow() {
    FormActivate();
}

// The samples and the worksheet stay: they go only with "Clear", so what the window shows
// is always what it scores.
void TDCAnalysisForm::FormActivate() {
    table_ = wb.digramTable();
}

void TDCAnalysisForm::showSamples() {
    std::vector<std::string> lines;
    if (!samples_.empty()) {
        std::string numbers;
        for (std::size_t i = 1; i <= samples_.front().size(); ++i) numbers += format("%4zu", i);
        lines.push_back(std::move(numbers));
    }
    for (const std::string& s : samples_) {
        std::string line;
        for (char ch : s) line += std::string("   ") + ch;
        lines.push_back(std::move(line));
    }
    c("Sample").setLines(std::move(lines));
}

void TDCAnalysisForm::LoadNextSample1Click() {
    std::vector<std::string> next = samples_;
    next.push_back(wb.cipher.letterStream());
    checkSamples(next);
    samples_ = std::move(next);
    showSamples();
    drawWorksheet();
}

void TDCAnalysisForm::Clear1Click() {
    samples_.clear();
    c("Sample").setLines({});
}

void TDCAnalysisForm::Save1Click() {
    saveReport("Sample");
}

// A saved sample area comes back as samples: the numbering line, then one line per sample.
void TDCAnalysisForm::Load1Click() {
    auto path = wb.ui().openFileName({"Open ciphertext samples", "", "rtf"});
    if (!path) return;
    std::vector<std::string> lines = readTextFile(*path);
    auto first = std::find_if(lines.begin(), lines.end(),
                              [](const std::string& l) { return !trim(l).empty(); });
    if (first == lines.end()) throw UserError("The file holds no ciphertext samples.");
    if (first->find_first_not_of(" 0123456789") != std::string::npos)
        throw UserError("The file does not start with the numbering line of saved samples.");
    std::vector<std::string> loaded;
    for (auto it = first + 1; it != lines.end(); ++it) {
        std::string letters = letterStream({*it});
        if (!letters.empty()) loaded.push_back(std::move(letters));
    }
    if (loaded.empty()) throw UserError("The file holds no ciphertext samples.");
    checkSamples(loaded);
    samples_ = std::move(loaded);
    showSamples();
    drawWorksheet();
}

int TDCAnalysisForm::position(const std::string& field) const {
    long long p = intValue(field);
    if (samples_.empty()) throw UserError("Load a ciphertext sample first.");
    const std::size_t m = samples_.front().size();
    if (p < 1 || static_cast<unsigned long long>(p) > m)
        throw UserError(
            format("%s: the samples have positions 1 to %zu.", fieldLabel(field).c_str(), m));
    return static_cast<int>(p);
}

void TDCAnalysisForm::Run1Click() {
    int c1 = position("Col1"), c2 = position("Col2");
    monitorEntry("Ran Double Column Centiban test - ");
    wb.monitorDetail(format("Ran test on columns %d  %d", c1, c2));
    long long score = 0;
    for (const std::string& s : samples_) {
        std::string pair{s[static_cast<std::size_t>(c1 - 1)], s[static_cast<std::size_t>(c2 - 1)]};
        // One row of two columns: the digram score of the pair.
        score += columnPairRowScores(pair, 2, 1, 2, table_).front();
    }
    c("Scores").appendLines({format("%d  %d  %lld", c1, c2, score)});
}

void TDCAnalysisForm::Clear2Click() {
    c("Scores").setLines({});
}

// The list goes with the area, or the next Add would bring the cleared columns back.
void TDCAnalysisForm::Clear3Click() {
    positions_.clear();
    c("Worksheet").setLines({});
}

void TDCAnalysisForm::Button1Click() {
    int p = position("WorkingColumn");
    if (positions_.size() >= kMaxPositions)
        throw UserError(format("The worksheet holds at most %zu columns.", kMaxPositions));
    positions_.push_back(p);
    drawWorksheet();
}

void TDCAnalysisForm::Button2Click() {
    long long p = intValue("WorkingColumn");
    auto it = std::find(positions_.rbegin(), positions_.rend(), p);
    if (it != positions_.rend()) positions_.erase(std::next(it).base());
    drawWorksheet();
}

void TDCAnalysisForm::drawWorksheet() {
    std::string header;
    for (int p : positions_) header += " " + format("%4d", p);
    std::vector<std::string> lines{header};
    for (const std::string& s : samples_) {
        std::string line;
        for (int p : positions_)
            line += std::string("    ") + (static_cast<std::size_t>(p) <= s.size()
                                               ? s[static_cast<std::size_t>(p - 1)]
                                               : '-');
        lines.push_back(std::move(line));
    }
    c("Worksheet").setLines(std::move(lines));
}

QOR_REGISTER_TOOL(TDCAnalysisForm, "Double Column Analysis");

}  // namespace qor
