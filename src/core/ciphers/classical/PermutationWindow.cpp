#include "ciphers/classical/PermutationWindow.h"

#include "ciphers/classical/Permutation.h"
#include "workbench/Errors.h"
#include "workbench/Registry.h"
#include "workbench/Workbench.h"

namespace qor {

std::string permutationRuleField(int j) {
    return "Edit" + std::to_string(j);
}

std::vector<Layout> addPermutationFields(Tool& t, const std::string& labelName,
                                         const std::function<std::string(int)>& hint) {
    auto& size = t.add(Kind::Spin, "PCBlockSize", "Enter Block Size:", "6");
    size.minimum = 1;
    size.maximum = kMaxPermutationBlock;
    size.width = 3;
    t.add(Kind::Label, labelName, {}, "Enter the permutation rule:");
    std::vector<Layout> fields;
    for (int j = 1; j <= kMaxPermutationBlock; ++j) {
        auto& f = t.add(Kind::Edit, permutationRuleField(j), {}, std::to_string(j));
        f.width = 2;
        f.hint = hint(j);
        fields.push_back(item(permutationRuleField(j)));
    }
    fields.push_back(stretch());
    return fields;
}

int permutationBlockSize(const Tool& t) {
    return t.intInRange("PCBlockSize", 1, kMaxPermutationBlock, "The block size");
}

void showPermutationFields(Tool& t, int n) {
    for (int j = 1; j <= kMaxPermutationBlock; ++j) t.setVisible(permutationRuleField(j), j <= n);
}

std::optional<std::vector<int>> permutationRuleFromFields(const Tool& t, int n) {
    std::vector<long long> numbers;
    for (int j = 1; j <= n; ++j) numbers.push_back(t.intValue(permutationRuleField(j)));
    return permutationRule(numbers);
}

TPermutationCipher::TPermutationCipher(Workbench& w)
    : Tool(w, "TPermutationCipher", "Permutation Cipher") {
    std::vector<Layout> fields = addPermutationFields(*this, "lblRule", [](int j) {
        return "Position " + std::to_string(j) +
               " of each output block takes the letter at this position of the input block.";
    });
    auto& noText = add(Kind::Label, "err_notext", {}, "Error:  No text available");
    noText.color = "red";
    noText.visible = false;
    auto& keyErr = add(Kind::Label, "keyerror", {}, "Error:  key missing one or more numbers");
    keyErr.color = "red";
    keyErr.visible = false;
    layout = column({row({item("PCBlockSize"), stretch()}), item("lblRule"), row(std::move(fields)),
                     item("keyerror"), item("err_notext"), stretch()});
    menu = {{"Set Key", "SetKey1Click", [this] { SetKey1Click(); }},
            {"Encipher", "Encipher1Click", [this] { Encipher1Click(); }},
            {"Decipher", "Decipher1Click", [this] { Decipher1Click(); }},
            {"Help"},  // no action
            {"Quit", "Quit1Click", close()}};
    whenChanged("PCBlockSize", "PCBlockSizeChange", [this] { PCBlockSizeChange(); });
    setRule(std::nullopt);
    PCBlockSizeChange();
}

void TPermutationCipher::setRule(std::optional<std::vector<int>> rule) {
    rule_ = std::move(rule);
    enableCommand("Encipher1Click", rule_.has_value());
    enableCommand("Decipher1Click", rule_.has_value());
}

void TPermutationCipher::PCBlockSizeChange() {
    int n = 0;
    try {
        n = permutationBlockSize(*this);
    } catch (const UserError&) {
        return;  // a half-typed size: the next command reports it
    }
    showPermutationFields(*this, n);
    if (rule_ && static_cast<int>(rule_->size()) != n) setRule(std::nullopt);
}

void TPermutationCipher::SetKey1Click() {
    auto rule = permutationRuleFromFields(*this, permutationBlockSize(*this));
    setVisible("keyerror", !rule);
    setRule(std::move(rule));
}

// Both directions ask before replacing an edited pane and keep its name.
void TPermutationCipher::Encipher1Click() {
    if (!rule_) throw UserError("Choose Set Key first.");
    const auto& lines = wb.plain.lines();
    bool empty = lines.empty() || (lines.size() == 1 && lines[0].empty());
    setVisible("err_notext", empty);
    if (empty) return;
    std::string result = permutationEncipher(wb.plain.letterStream(), *rule_);
    wb.putOutput(PaneId::Cipher, {}, permutationLines(result, rule_->size(), false));
}

void TPermutationCipher::Decipher1Click() {
    if (!rule_) throw UserError("Choose Set Key first.");
    const auto& lines = wb.cipher.lines();
    bool empty = lines.empty() || (lines.size() == 1 && lines[0].empty());
    setVisible("err_notext", empty);
    if (empty) return;
    std::string result = permutationDecipher(wb.cipher.letterStream(), *rule_);
    wb.putOutput(PaneId::Plain, {}, permutationLines(result, rule_->size(), true));
}

QOR_REGISTER_TOOL(TPermutationCipher, "Permutation Cipher");

}  // namespace qor
