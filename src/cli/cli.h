#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace qor {

// The command-line driver: list, describe, run. Returns the exit status (0 done, 1 a user
// error, 2 a bad command line).
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace qor
