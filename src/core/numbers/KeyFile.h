#pragma once
// Saving numbers the key windows write: keys, parameters and results, one per line.
#include <optional>
#include <string>
#include <vector>

namespace qor {

class Workbench;

// Asks for a file name with the dialog titled title; an existing file is replaced only after
// "OK to overwrite <path>". A secret file (a private key) is readable by its owner only from the
// moment it exists, where the file system knows owners. Returns the path written, or nothing when
// cancelled.
std::optional<std::string> saveKeyFile(Workbench& wb, const std::string& title,
                                       const std::vector<std::string>& lines, bool secret = false);

}  // namespace qor
