#pragma once
// What the solver's count tables (quadgrams, words) share in reading their lines.
#include <string>

#include "workbench/Errors.h"

namespace qor {

// A count of 1 to 12 digits from position from to the end, nothing else; -1 otherwise.
inline long long parseTableCount(const std::string& s, size_t from) {
    if (from >= s.size() || s.size() - from > 12) return -1;
    long long v = 0;
    for (size_t i = from; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return -1;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

// "The quadgram table "FILE" is not valid: line N WHY." (line counted from 0 here).
[[noreturn]] inline void refuseTableLine(const std::string& table, const std::string& file,
                                         size_t line, const std::string& why) {
    throw UserError("The " + table + " \"" + file + "\" is not valid: line " +
                    std::to_string(line + 1) + " " + why + ".");
}

}  // namespace qor
