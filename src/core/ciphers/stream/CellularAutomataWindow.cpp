#include "ciphers/stream/CellularAutomataWindow.h"

#include "ciphers/block/OutputFeedback.h"
#include "ciphers/stream/CellularAutomata.h"
#include "ciphers/stream/CipherDigits.h"
#include "mainwindow/TextForms.h"
#include "workbench/Errors.h"
#include "workbench/Workbench.h"

namespace qor {

CellularAutomatonTool::CellularAutomatonTool(Workbench& w, std::string className, std::string title)
    : Tool(w, std::move(className), std::move(title)) {
    add(Kind::Edit, "Nc", "Cycles:", "10").width = 8;
    Component& report = add(Kind::Report, "CAReport", "Generated bits");
    report.monospace = true;
    report.width = 14;
    report.height = 12;
}

Layout CellularAutomatonTool::randomGroup() const {
    return group("  Random Bit Generation", {row({item("Nc"), stretch()}), item("CAReport")});
}

void CellularAutomatonTool::addMenu() {
    menu = {{"Random",
             {},
             {{"Run", "Run2Click", [this] { Run2Click(); }},
              {"Save", "Save1Click", [this] { Save1Click(); }},
              {"Clear", "Clear1Click", [this] { Clear1Click(); }}}},
            {"Encipher", "Encipher1Click", [this] { Encipher1Click(); }},
            {"Decipher", "Decipher1Click", [this] { Decipher1Click(); }},
            {"Help"},  // no action
            {"Quit", "Quit1Click", close()}};
}

long long CellularAutomatonTool::number(const std::string& field, const std::string& what) const {
    try {
        return toInteger(text(field));
    } catch (const NotInteger& e) {
        throw NotInteger(e.text(), what);
    }
}

const char* CellularAutomatonTool::pictureColour(const std::string& value, bool tapped) {
    const bool one = trim(value) == "1";
    if (tapped) return one ? "#b08800" : "#fff08a";
    return one ? "#202020" : "white";
}

void CellularAutomatonTool::appendReport(const std::string& bits) {
    c("CAReport").appendLines(digitLines(bits, 10));
}

void CellularAutomatonTool::Run2Click() {
    const long long m = intValue("Nc");
    if (m < 0 || m > kMaxCycles)
        throw UserError(format("Cycles must lie between 0 and %lld, but is %lld.", kMaxCycles, m));
    appendReport(generate(static_cast<std::size_t>(m), true));
}

void CellularAutomatonTool::Save1Click() {
    saveReport("CAReport", "txt");
}

void CellularAutomatonTool::Clear1Click() {
    c("CAReport").setLines({});
}

void CellularAutomatonTool::Encipher1Click() {
    const std::string plain = paneBits(wb.plain.lines());
    const std::string key = generate(plain.size(), false);
    // The pane is asked for last: a refused or cancelled command leaves the report as it was.
    wb.putEnciphered(digitLines(xorDigits(plain, key), 40), ".cip");
    wb.cipher.setSizeText(std::to_string(plain.size()));
    appendReport(key);
}

void CellularAutomatonTool::Decipher1Click() {
    const std::string digits = streamCipherDigits(wb.cipher.lines());
    const std::string key = generate(digits.size(), false);
    const std::string text = bitsToText(xorDigits(digits, key));
    wb.putDeciphered(textLines(text, 64), ".txt");
    wb.plain.setSizeText(std::to_string(text.size()));
    appendReport(key);
}

}  // namespace qor
