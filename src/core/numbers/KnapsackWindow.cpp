#include "numbers/KnapsackWindow.h"

#include "mainwindow/TextForms.h"
#include "numbers/Knapsack.h"
#include "numbers/LongInt.h"
#include "numbers/NumberField.h"
#include "numbers/RSA.h"
#include "workbench/Errors.h"
#include "workbench/Registry.h"
#include "workbench/TextFile.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {
constexpr int kNumberWidth = 40;  // the key numbers grow with the knapsack; the field scrolls
constexpr const char* kPublic = "The public knapsack";
constexpr const char* kSecret = "The secret knapsack";
}  // namespace

TKnapForm::TKnapForm(Workbench& w) : NumberTool(w, "TKnapForm", "Knapsack Public Key Cipher") {
    numberField(*this, "uvalue", "u", kNumberWidth);
    numberField(*this, "wvalue", "w", kNumberWidth);
    numberField(*this, "winvalue", "winv", kNumberWidth);
    for (const char* area : {"secknap", "publicknap"}) {
        Component& a = add(Kind::Report, area,
                           area == std::string("secknap") ? "Secret Knapsack" : "Public Knapsack");
        a.width = 34;
        a.height = 14;
        a.monospace = true;
    }
    add(Kind::Memo, "LKey").visible = false;
    Component& hint = add(Kind::Label, "hint", {},
                          "Enciphering needs the public knapsack; deciphering the secret "
                          "knapsack, u and winv. Open them from the Key menu.");
    hint.color = "gray";
    hint.width = 60;

    layout = column({group("  Key Numbers  ", {item("uvalue"), item("wvalue"), item("winvalue")}),
                     item("hint"), row({item("secknap"), item("publicknap")}), item("LKey")});

    menu = {{"Key",
             {},
             {{"Create", "Create1Click", [this] { Create1Click(); }},
              {"Open Public Key", "OpenPublicKey1Click", [this] { OpenPublicKey1Click(); }},
              {"Open Secret Key", "OpenSecretKey1Click", [this] { OpenSecretKey1Click(); }},
              {"Open Key Numbers", "OpenKeyNumbers1Click", [this] { OpenKeyNumbers1Click(); }}}},
            {"Encipher", "Encipher1Click", [this] { Encipher1Click(); }},
            {"Decipher", "Decipher1Click", [this] { Decipher1Click(); }},
            {"Help"},  // no action
            {"Quit", "Quit1Click", close()}};
}

void TKnapForm::Create1Click() {
    wb.show("Create A Knapsack Key");
}

std::vector<std::string> TKnapForm::openFile(const char* title) {
    auto path = wb.ui().openFileName({title, "", "txt"});
    if (!path) return {};
    return readTextFile(*path);
}

void TKnapForm::OpenPublicKey1Click() {
    std::vector<std::string> lines = openFile("Open public knapsack");
    if (lines.empty()) return;
    knapsackLines(lines, kPublic);  // refused files leave the area as it was
    c("publicknap").setLines(std::move(lines));
}

void TKnapForm::OpenSecretKey1Click() {
    std::vector<std::string> lines = openFile("Open secret knapsack");
    if (lines.empty()) return;
    knapsackLines(lines, kSecret);
    c("secknap").setLines(std::move(lines));
}

void TKnapForm::OpenKeyNumbers1Click() {
    std::vector<std::string> lines = openFile("Open key numbers");
    if (lines.empty()) return;
    if (lines.size() < 3)
        throw UserError(
            format("The key numbers file holds %zu line(s); it needs three: u, w "
                   "and winv",
                   lines.size()));
    for (size_t i = 0; i < 3; ++i) rsaNumber(lines[i]);
    c("LKey").setLines(lines);
    setText("uvalue", lines[0]);
    setText("wvalue", lines[1]);
    setText("winvalue", lines[2]);
}

void TKnapForm::Encipher1Click() {
    const std::vector<std::string> pub = knapsackLines(c("publicknap").lines, kPublic);
    wb.putEnciphered(knapsackEncipher(paneBits(wb.plain.lines()), pub), {});
}

void TKnapForm::Decipher1Click() {
    const std::vector<std::string> secret = knapsackLines(c("secknap").lines, kSecret);
    const std::string u = number("uvalue");
    const std::string winv = number("winvalue");
    if (u == "0") throw UserError("u must not be 0");
    std::vector<std::string> sums;
    sums.reserve(wb.cipher.lines().size());
    for (const std::string& line : wb.cipher.lines())
        sums.push_back(line.empty() ? line : rsaNumber(line));  // an empty line is the sum 0
    const std::string bits = knapsackDecipherBits(sums, secret, u, winv);
    wb.putDeciphered(textLines(knapsackBitsToText(bits, sums.size(), secret.size())), {});
}

QOR_REGISTER_TOOL(TKnapForm, "Knapsack Public Key Cipher");

}  // namespace qor
