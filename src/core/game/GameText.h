#pragma once
// The built-in material that games are made from.
#include <string>
#include <vector>

namespace qor {

// 72 lines of English prose; a game enciphers a run of consecutive lines.
const std::vector<std::string>& gamePlainText();
// 180 lower-case keywords of 3 to 11 letters for the keyword and Vigenere games.
const std::vector<std::string>& gameKeywords();
// 50 words of five distinct letters, the keys of multiliteral games.
const std::vector<std::string>& gameMultiliteralKeys();

}  // namespace qor
