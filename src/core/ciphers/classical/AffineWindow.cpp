#include "ciphers/classical/AffineWindow.h"

#include "ciphers/classical/Affine.h"
#include "workbench/HelpWindow.h"
#include "workbench/Registry.h"
#include "workbench/Workbench.h"

namespace qor {

TAffineForm::TAffineForm(Workbench& w) : Tool(w, "TAffineForm", "Affine Cipher") {
    add(Kind::Edit, "a", "a =", "5").width = 5;
    add(Kind::Edit, "b", "b =", "8").width = 5;
    // 1 is valid and 13 is not: the hint lists exactly the residues that decipher.
    add(Kind::Label, "lblA", {}, "a must be:  1, 3, 5, 7, 9, 11, 15, 17, 19, 21, 23, 25");
    add(Kind::Label, "lblB", {}, "b must be between 0 and 25");
    add(Kind::Label, "AffineKeyError", {}, "Either a or b are incorrect").color = "red";
    add(Kind::Label, "lblPlain", {}, "a b c d e f g h i j k l m n o p q r s t u v w x y z ")
        .monospace = true;
    auto& kw = add(Kind::Label, "lblAFKeyWord");
    kw.monospace = true;
    kw.color = "blue";
    layout = column({row({item("a"), item("lblA"), stretch()}),
                     row({item("b"), item("lblB"), stretch()}), item("AffineKeyError"),
                     group("Affine Key", {item("lblPlain"), item("lblAFKeyWord")})});
    menu = {{"Create Key", "AFKeyCreateClick", [this] { AFKeyCreateClick(); }},
            {"Encipher", "Encipher1Click", [this] { Encipher1Click(); }},
            {"Decipher", "Decipher1Click", [this] { Decipher1Click(); }},
            {"Help", "Help1Click", help()},
            {"Quit", "Quit1Click", close()}};
    helpClass = "TAffineHelpForm";
    FormShow();
}

void TAffineForm::FormShow() {
    enableCommand("Encipher1Click", false);
    enableCommand("Decipher1Click", false);
    // Shown until a key is made, but as a hint: nothing is wrong before Create Key.
    setVisible("AffineKeyError", true);
    c("AffineKeyError").color = "gray";
}

void TAffineForm::AFKeyCreateClick() {
    setVisible("AffineKeyError", false);
    long long a = intValue("a");
    long long b = intValue("b");
    if (!validAffineKey(a, b)) {
        setVisible("AffineKeyError", true);
        c("AffineKeyError").color = "red";
        return;
    }
    enableCommand("Encipher1Click", true);
    enableCommand("Decipher1Click", true);
    table_ = affineTable(a, b);
    setText("lblAFKeyWord", spacedAlphabet(table_));
}

void TAffineForm::Encipher1Click() {
    std::vector<std::string> source = wb.plain.lines();
    wb.putEnciphered(substitute(source, table_), ".cip");
}

void TAffineForm::Decipher1Click() {
    std::vector<std::string> source = wb.cipher.lines();
    wb.putDeciphered(unsubstitute(source, table_), ".txt");
}

class TAffineHelpForm : public HelpWindow {
public:
    explicit TAffineHelpForm(Workbench& w)
        : HelpWindow(w, "TAffineHelpForm", "Affine Cipher Help",
                     {"The affine cipher numbers the letters a = 0 to z = 25 and replaces "
                      "letter x by (a*x + b) mod 26.",
                      "",
                      "The multiplier a must share no factor with 26, so it is one of 1, 3, 5, "
                      "7, 9, 11, 15, 17, 19, 21, 23 or 25; otherwise two plain letters would "
                      "get the same cipher letter and the text could not be deciphered. The "
                      "shift b is a number from 0 to 25.",
                      "",
                      "Type a and b and choose Create Key: the cipher alphabet appears under "
                      "the plain alphabet. Encipher and Decipher work line by line and keep "
                      "only the letters.",
                      "", "Presentation opens the slide show about this cipher."},
                     "HelpFiles\\AffineHelp.md") {}
};

QOR_REGISTER_TOOL(TAffineForm, "Affine Cipher");
QOR_REGISTER_TOOL(TAffineHelpForm, "Affine Cipher Help");

}  // namespace qor
