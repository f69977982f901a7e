#include "ciphers/block/SimpleSPWindow.h"

#include "mainwindow/TextForms.h"
#include "workbench/Errors.h"
#include "workbench/Registry.h"
#include "workbench/Workbench.h"

namespace qor {

TSimpleSPForm::TSimpleSPForm(Workbench& w) : Tool(w, "TSimpleSPForm", "Simple SP Network") {
    Component& key = add(Kind::Edit, "SPKey", "KEY:  ", "3A94D63F1B");
    key.width = 14;
    key.monospace = true;
    key.hint = "The key is a 10 character Hex number";
    add(Kind::Label, "keyhint", {},
        "Ten hex digits 0-9, A-F: each pair is an 8-bit round key, mixed into both bytes of "
        "the 16-bit block (rounds 1 to 4, then a last mixing).")
        .color = "gray";
    Component& err = add(Kind::Label, "err", {}, "You did not enter 10 HEX characters");
    err.color = "red";
    err.visible = false;
    add(Kind::Label, "binlabel", {},
        "The decipher operation assumes that the ciphertext is in binary form.");
    Component& pad = add(Kind::Check, "DropPad", "Decipher removes a final d");
    // Unchecked until an Encipher pads: a text of even length that really ends in d must
    // come back whole, and a ciphertext from elsewhere cannot say whether it was padded.
    pad.checked = false;
    pad.hint =
        "Encipher completes a text of odd length with the letter d and checks this box, "
        "and clears it when it added nothing";
    add(Kind::Label, "Explain", {},
        "Each round XORs the block with its round key, replaces each 4-bit nibble through "
        "the S-box, and moves bit j of nibble i to bit i of nibble j. Decipher runs the "
        "rounds backwards with the inverse S-box into the plaintext pane.")
        .width = 56;
    layout =
        column({row({item("SPKey"), stretch()}), item("keyhint"), row({item("err"), stretch()}),
                item("binlabel"), item("DropPad"), item("Explain")});
    menu = {{"Encipher", "Encipher1Click", [this] { Encipher1Click(); }},
            {"Decipher", "Decipher1Click", [this] { Decipher1Click(); }},
            {"Help"},  // no action
            {"Quit", "Quit1Click", close()}};
}

std::optional<SpRoundKeys> TSimpleSPForm::roundKeys() {
    std::optional<SpRoundKeys> k = spRoundKeys(text("SPKey"));
    setVisible("err", !k);
    return k;
}

void TSimpleSPForm::Encipher1Click() {
    const std::optional<SpRoundKeys> k = roundKeys();
    if (!k) return;
    std::string text;
    for (const auto& l : wb.plain.lines()) text += l;
    const std::string digits = spEncipher(text, *k);
    const bool padded = text.size() % 2 != 0;
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < digits.size(); i += 40) lines.push_back(digits.substr(i, 40));
    wb.putEnciphered(std::move(lines), ".cip");
    wb.cipher.setSizeText(std::to_string(digits.size()));
    c("DropPad").checked = padded;
}

void TSimpleSPForm::Decipher1Click() {
    const std::optional<SpRoundKeys> k = roundKeys();
    if (!k) return;
    std::string digits;
    std::size_t lineNo = 0;
    for (const auto& l : wb.cipher.lines()) {
        ++lineNo;
        std::size_t col = 0;
        for (char ch : l) {
            ++col;
            if (ch == ' ' || ch == '\t') continue;
            if (ch != '0' && ch != '1')
                throw UserError(
                    format("Line %zu, column %zu of the ciphertext holds %s: the SP "
                           "network deciphers only the binary digits 0 and 1.",
                           lineNo, col, shownCharacter(ch).c_str()));
            digits.push_back(ch);
        }
    }
    if (digits.size() % 16 != 0)
        throw UserError(
            format("The ciphertext has %zu binary digits, which is not whole blocks "
                   "of 16: the last block is incomplete.",
                   digits.size()));
    std::string text = spDecipher(digits, *k);
    if (c("DropPad").checked && !text.empty() && text.back() == 'd') text.pop_back();
    wb.putDeciphered({std::move(text)}, ".txt");
}

QOR_REGISTER_TOOL(TSimpleSPForm, "Simple SP Network");

}  // namespace qor
