#include "ciphers/stream/StreamCipherWindow.h"

#include <string_view>

#include "ciphers/block/OutputFeedback.h"
#include "ciphers/stream/CellularAutomata.h"
#include "ciphers/stream/CipherDigits.h"
#include "mainwindow/TextForms.h"
#include "workbench/Errors.h"
#include "workbench/HelpWindow.h"
#include "workbench/Registry.h"
#include "workbench/Workbench.h"

namespace qor {

TStreamForm::TStreamForm(Workbench& w) : Tool(w, "TStreamForm", "Stream Cipher") {
    Component& size = add(Kind::Edit, "Size", "LFSR Size (multiples of 4):", "4");
    size.width = 4;
    size.hint = "The number of cells, 1 to 48";
    for (const char* name : {"StreamInit", "StreamFeedback"}) {
        Component& key =
            add(Kind::Edit, name,
                name == std::string_view("StreamInit") ? "Initial Key: " : "Feedback Key:");
        key.width = 14;
        key.monospace = true;
    }
    c("StreamInit").hint = "The starting cells, cell 0 first: 4 cells to a hex digit";
    c("StreamFeedback").hint = "The tapped cells, cell 0 first: 4 cells to a hex digit";
    add(Kind::Label, "Label4", {}, "Enter the keys in Hex").color = "blue";
    add(Kind::Label, "Label5", {}, "using the digits 0..9").color = "blue";
    add(Kind::Label, "Label6", {}, "and the letters A..F").color = "blue";
    add(Kind::Label, "Explain", {},
        "Encipher XORs the bits of the plaintext pane with the register's output and writes "
        "binary digits, 40 to a line. Decipher turns such digits back into text. Show LFSR "
        "draws the register and tests its output.")
        .width = 40;
    layout = column(
        {row({column({item("Size"), item("StreamInit"), item("StreamFeedback")}),
              column({item("Label4"), item("Label5"), item("Label6"), stretch()}), stretch()}),
         item("Explain")});
    menu = {{"Show LFSR", "ShowLFSR1Click", [this] { ShowLFSR1Click(); }},
            {"Encipher", "Encipher1Click", [this] { Encipher1Click(); }},
            {"Decipher", "Decipher1Click", [this] { Decipher1Click(); }},
            {"Help", "Help1Click", help()},
            {"Quit", "Quit1Click", close()}};
    helpClass = "TStreamHelpForm";
}

Lfsr TStreamForm::registerFromFields() const {
    const long long n = intValue("Size");
    // The register has 48 cells; a larger size would shift bits out of it.
    if (n < 1 || n > kMaxLfsrCells)
        throw UserError(
            format("The LFSR size must lie between 1 and %d, but is %lld.", kMaxLfsrCells, n));
    const auto cells = static_cast<std::size_t>(n);
    return lfsrFromDigits(static_cast<int>(n),
                          hexKeyBits(text("StreamInit"), cells, "The initial key"),
                          hexKeyBits(text("StreamFeedback"), cells, "The feedback key"));
}

void TStreamForm::ShowLFSR1Click() {
    registerFromFields();  // a bad field is said here, not in the drawing
    Tool& structure = wb.tool("TLFSRForm");
    wb.show(structure);
    structure.FormActivate();
}

void TStreamForm::Encipher1Click() {
    Lfsr r = registerFromFields();
    const std::string plain = paneBits(wb.plain.lines());
    const std::string cipher = xorDigits(plain, lfsrKeyStream(r, plain.size()));
    wb.putEnciphered(digitLines(cipher, 40), ".cip");
    wb.cipher.setSizeText(std::to_string(plain.size()));
}

void TStreamForm::Decipher1Click() {
    Lfsr r = registerFromFields();
    const std::string digits = streamCipherDigits(wb.cipher.lines());
    const std::string text = bitsToText(xorDigits(digits, lfsrKeyStream(r, digits.size())));
    wb.putDeciphered(textLines(text, 64), ".txt");
    wb.plain.setSizeText(std::to_string(text.size()));
}

class TStreamHelpForm : public HelpWindow {
public:
    explicit TStreamHelpForm(Workbench& w)
        : HelpWindow(w, "TStreamHelpForm", "Stream Cipher Help",
                     {"A linear feedback shift register (LFSR) is a row of one-bit cells. At "
                      "every step the rightmost cell's bit goes out as key stream, every bit "
                      "moves one cell to the right, and the leftmost cell takes the XOR of the "
                      "tapped cells.",
                      "",
                      "Size is the number of cells, up to 48. The Initial Key gives the starting "
                      "cells and the Feedback Key the taps, both in hex, up to 12 digits: each "
                      "digit sets four cells from the left, most significant bit first, and "
                      "cells the key does not reach are 0. With size 8 and feedback key 8E, "
                      "cells 0, 4, 5 and 6 are tapped.",
                      "",
                      "Encipher XORs every bit of the plaintext (eight to a character) with the "
                      "key stream; Decipher does the same with the ciphertext's digits and "
                      "turns each eight bits back into a character. Both start from the keys.",
                      "",
                      "A register of n cells repeats after at most 2^n - 1 bits, and 2n bits of "
                      "known key stream give its taps away: try the LFSR Known Plaintext "
                      "Attack."},
                     {}, "Quit") {}
};

QOR_REGISTER_TOOL(TStreamForm, "Stream Cipher");
QOR_REGISTER_TOOL(TStreamHelpForm, "Stream Cipher Help");

}  // namespace qor
