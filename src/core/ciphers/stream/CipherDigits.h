#pragma once
// The ciphertext pane of the bit-stream windows read as binary digits, with the message they
// all give for anything else.
#include <string>
#include <vector>

#include "mainwindow/TextForms.h"
#include "workbench/Strings.h"

namespace qor {

inline std::string streamCipherDigits(const std::vector<std::string>& lines) {
    return binaryCipherDigits(
        lines,
        [](std::size_t line, std::size_t column, const std::string& what) {
            return format(
                "The ciphertext may hold only the binary digits 0 and 1, "
                "but line %zu has %s at position %zu.",
                line, what.c_str(), column);
        },
        "character");
}

}  // namespace qor
