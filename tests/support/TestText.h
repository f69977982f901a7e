#pragma once
// Texts the tests build again and again.
#include <string>
#include <vector>

namespace qor::test {

// The lines one after another, nothing between them.
inline std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l;
    return s;
}

// Every byte value once, 0 to 255 in order.
inline std::string allBytes() {
    std::string s;
    for (int c = 0; c < 256; ++c) s.push_back(static_cast<char>(c));
    return s;
}

}  // namespace qor::test
