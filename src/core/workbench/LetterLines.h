#pragma once
// Cipher output in the panes: lines of 60 letters, the rest on a last line that is always
// written (so an empty text, or one filling its lines exactly, ends with an empty line).
#include <string>
#include <vector>

namespace qor {

inline std::vector<std::string> letterLines(const std::string& letters, size_t width = 60) {
    std::vector<std::string> out;
    size_t p = 0;
    for (; p + width <= letters.size(); p += width) out.push_back(letters.substr(p, width));
    out.push_back(letters.substr(p));
    return out;
}

}  // namespace qor
