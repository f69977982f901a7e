#include "numbers/KeyFile.h"

#include "workbench/TextFile.h"
#include "workbench/Workbench.h"

namespace qor {

std::optional<std::string> saveKeyFile(Workbench& wb, const std::string& title,
                                       const std::vector<std::string>& lines, bool secret) {
    auto path = wb.ui().saveFileName({title, "", "txt"});
    if (!path) return std::nullopt;
    if (pathExists(*path) && wb.ui().confirm("OK to overwrite " + *path) != Answer::Yes)
        return std::nullopt;
    writePlainFile(*path, lines, secret ? FileAccess::OwnerOnly : FileAccess::Usual);
    return path;
}

}  // namespace qor
