#include "ciphers/block/AvalancheWindow.h"

#include "ciphers/block/Avalanche.h"
#include "ciphers/block/DES.h"
#include "ciphers/block/SDES.h"
#include "workbench/Errors.h"
#include "workbench/Registry.h"

namespace qor {

namespace {

// Both windows draw their counts the same way.
void addChart(Tool& t) {
    Component& chart = t.add(Kind::Chart, "DiffChart", "Bits changed");
    chart.width = 60;
    chart.height = 12;
}

void showChart(Tool& t, const std::string& title, const std::vector<int>& d, int blockBits) {
    ChartState& chart = t.c("DiffChart").chart;
    chart.title = title;
    chart.xTitle = "Bit flipped";
    chart.yTitle = "Ciphertext bits changed (of " + std::to_string(blockBits) + ")";
    chart.labels.clear();
    chart.values.clear();
    for (size_t i = 0; i < d.size(); ++i) {
        chart.labels.push_back(std::to_string(i + 1));
        chart.values.push_back(d[i]);
    }
}

std::string average(const std::vector<int>& d) {
    return " Ave difference = " + shortestDecimal(averageDifference(d));
}

Component& addReport(Tool& t, const char* caption) {
    Component& r = t.add(Kind::Report, "resultRPT", caption);
    r.rich = true;
    r.monospace = true;
    r.width = 30;
    r.height = 16;
    return r;
}

}  // namespace

Tsdesevalform::Tsdesevalform(Workbench& w) : Tool(w, "Tsdesevalform", "S-DES Evaluation") {
    add(Kind::Edit, "Keytext", "Key:").width = 6;
    add(Kind::Label, "keyhint", {}, "Enter a number between 0 and 1023").color = "gray";
    Component& err = add(Kind::Label, "keyerror", {}, "Error:  Invalid Key");
    err.color = "red";
    err.visible = false;
    add(Kind::Edit, "plain", "Plaintext character:").width = 4;
    addReport(*this, "Results");
    addChart(*this);
    add(Kind::Label, "Explain", {},
        "Key Test flips each of the ten key bits in turn, Plaintext Test each of the eight "
        "bits of the character, and counts how many of the eight ciphertext bits change.")
        .width = 60;
    layout = column({row({item("Keytext"), item("keyhint"), stretch()}),
                     row({item("keyerror"), stretch()}), row({item("plain"), stretch()}),
                     row({item("resultRPT"), item("DiffChart")}), item("Explain")});
    menu = {{"Run",
             {},
             {{"Key Test", "KeyTest1Click", [this] { KeyTest1Click(); }},
              {"Plaintext Test", "PlaintextTest1Click", [this] { PlaintextTest1Click(); }}}},
            {"Save", "Save1Click", [this] { saveReport("resultRPT"); }},
            {"Help"},  // no action
            {"Quit", "Quit1Click", close()}};
}

bool Tsdesevalform::readInputs(int& key, unsigned char& block) {
    setVisible("keyerror", false);
    const long long k = intValue("Keytext");
    if (!validSdesKey(k)) {
        setVisible("keyerror", true);
        return false;
    }
    const std::string& p = text("plain");
    if (p.empty()) throw UserError("Enter a plaintext character to encipher.");
    key = static_cast<int>(k);
    block = static_cast<unsigned char>(p[0]);
    return true;
}

void Tsdesevalform::KeyTest1Click() {
    int key = 0;
    unsigned char block = 0;
    if (!readInputs(key, block)) return;
    const std::vector<int> d = sdesKeyAvalanche(key, block);
    std::vector<std::string> lines{"     Key Avalanche Test", average(d), " ",
                                   " Run     Difference"};
    for (size_t i = 0; i < d.size(); ++i)
        lines.push_back(format("  %2zu           %d", i + 1, d[i]));
    c("resultRPT").setLines(std::move(lines));
    showChart(*this, "Key avalanche", d, 8);
}

void Tsdesevalform::PlaintextTest1Click() {
    int key = 0;
    unsigned char block = 0;
    if (!readInputs(key, block)) return;
    const std::vector<int> d = sdesPlaintextAvalanche(key, block);
    std::vector<std::string> lines{"     Plaintext Avalanche Test", average(d), " ",
                                   " Run     Difference"};
    for (size_t i = 0; i < d.size(); ++i)
        lines.push_back(format("  %2zu          %d", i + 1, d[i]));
    c("resultRPT").setLines(std::move(lines));
    showChart(*this, "Plaintext avalanche", d, 8);
}

TdesAvalform::TdesAvalform(Workbench& w) : Tool(w, "TdesAvalform", "DES Avalanche Tests") {
    add(Kind::Edit, "ptext", "Plaintext Block:").width = 14;
    add(Kind::Edit, "ktext", "Key:").width = 14;
    add(Kind::Label, "khint", {}, "Enter 8 characters").color = "gray";
    Component& err = add(Kind::Label, "keyerror", {}, "Error:  Key is the wrong size");
    err.color = "red";
    err.visible = false;
    addReport(*this, "RESULTS");
    addChart(*this);
    add(Kind::Label, "Explain", {},
        "The plaintext is padded with blanks to a whole block of 8 characters; only its first "
        "block is compared. Plaintext Test flips each of its 64 bits in turn, Key Test each "
        "of the 56 key bits after PC-1 (1 to 28 the half C, 29 to 56 the half D). Each test "
        "is added below the earlier ones.")
        .width = 60;
    layout =
        column({row({item("ptext"), stretch()}), row({item("ktext"), item("khint"), stretch()}),
                row({item("keyerror"), stretch()}), row({item("resultRPT"), item("DiffChart")}),
                item("Explain")});
    menu = {{"Run",
             {},
             {{"Key Test", "KeyTest1Click", [this] { KeyTest1Click(); }},
              {"Plaintext Test", "PlaintextTest1Click", [this] { PlaintextTest1Click(); }}}},
            {"Save", "Save1Click", [this] { saveReport("resultRPT"); }},
            {"Help"},  // no action
            {"Quit", "Quit1Click", close()}};
}

bool TdesAvalform::readInputs(std::uint64_t& block, std::uint64_t& key) {
    setVisible("keyerror", false);
    const std::string& k = text("ktext");
    if (k.size() != 8) {
        setVisible("keyerror", true);
        return false;
    }
    const std::string& p = text("ptext");
    if (p.empty()) throw UserError("Enter a plaintext block of up to 8 characters.");
    key = desKeyBits(k);
    block = desFirstBlock(p);
    return true;
}

namespace {

void appendDesReport(Tool& t, const char* heading, const std::vector<int>& d) {
    std::vector<std::string> lines{heading, " ", " Run     Difference", average(d)};
    for (size_t j = 0; j < d.size(); ++j) lines.push_back(format("  %zu   %d", j + 1, d[j]));
    t.c("resultRPT").appendLines(std::move(lines));
}

}  // namespace

void TdesAvalform::KeyTest1Click() {
    std::uint64_t block = 0, key = 0;
    if (!readInputs(block, key)) return;
    const std::vector<int> d = desKeyAvalanche(block, key);
    appendDesReport(*this, "     Key Avalanche Test", d);
    showChart(*this, "Key avalanche", d, 64);
}

void TdesAvalform::PlaintextTest1Click() {
    std::uint64_t block = 0, key = 0;
    if (!readInputs(block, key)) return;
    const std::vector<int> d = desPlaintextAvalanche(block, key);
    appendDesReport(*this, "     Plaintext Avalanche Test", d);
    showChart(*this, "Plaintext avalanche", d, 64);
}

QOR_REGISTER_TOOL(Tsdesevalform, "S-DES Evaluation");
QOR_REGISTER_TOOL(TdesAvalform, "DES Avalanche Tests");

}  // namespace qor
