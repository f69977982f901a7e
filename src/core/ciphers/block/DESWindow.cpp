#include "ciphers/block/DESWindow.h"

#include "workbench/Errors.h"
#include "workbench/HelpWindow.h"
#include "workbench/Registry.h"
#include "workbench/Workbench.h"

namespace qor {

TDESForm::TDESForm(Workbench& w) : Tool(w, "TDESForm", "Data Encryption Standard  DES") {
    auto& key = add(Kind::Edit, "Keytext", "Key:");
    key.width = 14;
    key.monospace = true;
    auto& hint = add(Kind::Label, "KeyHint", {}, "Enter 8 Alphanumeric characters");
    hint.color = "gray";
    auto& err = add(Kind::Label, "keyerror", {}, "Error:  Key is the wrong size");
    err.color = "red";
    err.visible = false;
    add(Kind::Label, "Explain", {},
        "Encipher reads the plaintext pane eight characters to a block (the last block "
        "padded with blanks) and writes each enciphered block as 64 binary digits, all on "
        "one line of the ciphertext pane. Decipher turns those digits back into text.")
        .width = 52;
    layout = column({row({item("Keytext"), item("KeyHint"), stretch()}),
                     row({item("keyerror"), stretch()}),
                     group("Electronic codebook, 64-bit blocks", {item("Explain")})});
    menu = {{"Encipher", "Encipher1Click", [this] { Encipher1Click(); }},
            {"Decipher", "Decipher1Click", [this] { Decipher1Click(); }},
            {"Evaluate", "Evaluate1Click", [this] { Evaluate1Click(); }},
            {"Help", "Help1Click", help()},
            {"Quit", "Quit1Click", close()}};
    helpClass = "TDESHelpForm";
    // The avalanche window is a separate tool; without it the item would only fail.
    enableCommand("Evaluate1Click", Registry::find("TdesAvalform") != nullptr);
}

bool TDESForm::CreateKey() {
    setVisible("keyerror", false);
    const std::string& key = text("Keytext");
    if (key.size() != 8) {
        setVisible("keyerror", true);
        return false;
    }
    subkeys_ = desKeySchedule(desKeyBits(key));
    return true;
}

namespace {

std::string joinedLines(const std::vector<std::string>& lines) {
    size_t size = 0;
    for (const auto& l : lines) size += l.size();
    std::string out;
    out.reserve(size);
    for (const auto& l : lines) out += l;
    return out;
}

// A braced list would copy the string out of it: the result is moved in instead.
std::vector<std::string> oneLine(std::string line) {
    std::vector<std::string> lines;
    lines.push_back(std::move(line));
    return lines;
}

}  // namespace

// Both directions keep the pane names: the binary digits are no file of their own. They
// still ask before replacing an edited pane, which would otherwise be lost unsaved.
void TDESForm::Encipher1Click() {
    if (!CreateKey()) return;
    std::string result = desEncipherText(joinedLines(wb.plain.lines()), subkeys_);
    wb.putOutput(PaneId::Cipher, {}, oneLine(std::move(result)));
}

void TDESForm::Decipher1Click() {
    if (!CreateKey()) return;
    std::string result = desDecipherBits(joinedLines(wb.cipher.lines()), subkeys_);
    wb.putOutput(PaneId::Plain, {}, oneLine(std::move(result)));
}

void TDESForm::Evaluate1Click() {
    if (!Registry::find("TdesAvalform"))
        throw UserError("The DES avalanche tests are not available in this program.");
    wb.show("TdesAvalform");
}

class TDESHelpForm : public HelpWindow {
public:
    explicit TDESHelpForm(Workbench& w)
        : HelpWindow(w, "TDESHelpForm", "DES Help",
                     {"The Data Encryption Standard enciphers blocks of 64 bits under a key of "
                      "64 bits, of which 56 count: every eighth bit is a parity bit that the "
                      "key schedule drops. Sixteen rounds each mix one half of the block, "
                      "through the expansion, a round key, the eight S-boxes and the "
                      "permutation P, into the other half.",
                      "",
                      "Type a key of exactly eight characters. Encipher takes the plaintext "
                      "pane eight characters at a time, padding the last block with blanks, "
                      "and writes the ciphertext as binary digits on one line. Decipher reads "
                      "those digits in blocks of 64 and gives back the text, padding "
                      "included. Line breaks of the plaintext are not enciphered.",
                      "",
                      "Evaluate opens the avalanche tests, which count how many ciphertext "
                      "bits change when one key or plaintext bit is flipped."}) {}
};

QOR_REGISTER_TOOL(TDESForm, "Data Encryption Standard  DES");
QOR_REGISTER_TOOL(TDESHelpForm, "DES Help");

}  // namespace qor
