#pragma once
// Monoalphabetic substitution by a 26-letter table (entry x is the cipher letter of plain
// letter x), one output line per input line, lower case, letters only.
#include <array>
#include <string>
#include <vector>

namespace qor {

using SubstitutionTable = std::array<char, 26>;

std::vector<std::string> substitute(const std::vector<std::string>& lines,
                                    const SubstitutionTable& table);
// For cipher letter y, the first plain letter x whose entry is y.
std::vector<std::string> unsubstitute(const std::vector<std::string>& lines,
                                      const SubstitutionTable& table);
// The table as "a b c ... " (each letter followed by one blank).
std::string spacedAlphabet(const SubstitutionTable& table);

// The keyword alphabet: the keyword's distinct letters from the start letter's cell on,
// wrapping from z to a, then the rest of the alphabet in order. kw holds only a..z.
SubstitutionTable keywordTable(const std::string& kw, char start);

}  // namespace qor
