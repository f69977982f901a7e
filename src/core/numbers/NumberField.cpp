#include "numbers/NumberField.h"

#include "numbers/RSA.h"

namespace qor {

std::string NumberTool::number(const std::string& field) const {
    return parseField(field, [&] { return rsaNumber(text(field)); });
}

bool NumberTool::inputsPresent(const std::string& status, std::initializer_list<Check> checks) {
    bool all = true;
    for (const Check& ch : checks) {
        if (!ch.missing) continue;
        setText(status, ch.message);
        all = false;
    }
    return all;
}

}  // namespace qor
