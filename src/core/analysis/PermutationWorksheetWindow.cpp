#include "analysis/PermutationWorksheetWindow.h"

#include <numeric>

#include "ciphers/classical/Permutation.h"
#include "ciphers/classical/PermutationWindow.h"
#include "workbench/Registry.h"
#include "workbench/Workbench.h"

namespace qor {

Tpermwork::Tpermwork(Workbench& w) : Tool(w, "Tpermwork", "Permuation Worksheet") {
    std::vector<Layout> fields = addPermutationFields(*this, "lblKey", [](int j) {
        return "The block position whose letter the cipher put in position " + std::to_string(j);
    });
    auto& noText = add(Kind::Label, "err_notext", {}, "Error:  No text available");
    noText.color = "red";
    noText.visible = false;
    auto& keyErr = add(Kind::Label, "keyerror", {}, "Error:  key missing one or more numbers");
    keyErr.color = "red";
    keyErr.visible = false;
    auto& work = add(Kind::Report, "work");
    work.monospace = true;
    work.width = 30;
    work.height = 20;
    layout = column({row({item("PCBlockSize"), stretch()}), item("lblKey"), row(std::move(fields)),
                     item("keyerror"), item("err_notext"), item("work")});
    menu = {{"Set New Key", "SetNewKey1Click", [this] { SetNewKey1Click(); }},
            {"Run",
             {},
             {{"Load Ciphertext", "LoadCiphertext1Click", [this] { LoadCiphertext1Click(); }},
              {"Decipher", "Decipher1Click", [this] { Decipher1Click(); }}}},
            {"Help"},  // no action
            {"Quit", "Quit1Click", close()}};
    whenChanged("PCBlockSize", "PCBlockSizeChange", [this] { PCBlockSizeChange(); });
    FormShow();
    PCBlockSizeChange();
}

void Tpermwork::setKey(std::optional<std::vector<int>> key) {
    key_ = std::move(key);
    enableCommand("Decipher1Click", key_.has_value());
}

// Showing the window starts again from the identity of the block size.
void Tpermwork::FormShow() {
    setVisible("keyerror", false);
    int n = 0;
    try {
        n = permutationBlockSize(*this);
    } catch (const UserError&) {
        setKey(std::nullopt);
        return;
    }
    std::vector<int> identity(static_cast<size_t>(n));
    std::iota(identity.begin(), identity.end(), 1);
    setKey(std::move(identity));
}

void Tpermwork::PCBlockSizeChange() {
    int n = 0;
    try {
        n = permutationBlockSize(*this);
    } catch (const UserError&) {
        return;  // a half-typed size: the next command reports it
    }
    showPermutationFields(*this, n);
    // A key of another size no longer fits the blocks.
    if (key_ && static_cast<int>(key_->size()) != n) setKey(std::nullopt);
}

void Tpermwork::SetNewKey1Click() {
    setVisible("keyerror", false);
    auto key = permutationRuleFromFields(*this, permutationBlockSize(*this));
    setVisible("keyerror", !key);
    setKey(std::move(key));
}

void Tpermwork::LoadCiphertext1Click() {
    const size_t n = static_cast<size_t>(permutationBlockSize(*this));
    const std::string letters = wb.cipher.letterStream();
    std::vector<std::string> lines;
    size_t at = 0;
    for (; at + n <= letters.size(); at += n) lines.push_back(letters.substr(at, n));
    lines.push_back(letters.substr(at));  // the rest, empty when the blocks come out even
    c("work").setLines(std::move(lines));
}

void Tpermwork::Decipher1Click() {
    if (!key_) throw UserError("Set a key that uses every number from 1 to the block size first.");
    if (static_cast<int>(key_->size()) != permutationBlockSize(*this))
        throw UserError("The block size changed: choose Set New Key.");
    std::string permutation;
    for (int j = 1; j <= static_cast<int>(key_->size()); ++j)
        permutation += text(permutationRuleField(j)) + "  ";
    monitorEntry("Ran Permutation Worksheet - ");
    wb.monitorDetail("Permutation: " + permutation);
    const auto& lines = wb.cipher.lines();
    bool empty = lines.empty() || (lines.size() == 1 && lines[0].empty());
    setVisible("err_notext", empty);
    if (empty) return;
    const size_t n = key_->size();
    std::string letters = wb.cipher.letterStream();
    // A last block cut short is shown as it stands: the worksheet does not invent letters.
    const size_t whole = letters.size() / n * n;
    std::string plain = permutationDecipher(letters.substr(0, whole), *key_);
    std::vector<std::string> out;
    for (size_t at = 0; at < plain.size(); at += n) out.push_back(plain.substr(at, n));
    if (whole < letters.size()) out.push_back(letters.substr(whole));
    c("work").setLines(std::move(out));
}

QOR_REGISTER_TOOL(Tpermwork, "Permuation Worksheet");

}  // namespace qor
