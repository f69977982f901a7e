#pragma once
// A tool's small help window: a few sentences, "Close" (or another label), and for some
// tools "Presentation", which opens a slide show from HelpFiles under StartDir.
#include <string>
#include <vector>

#include "workbench/Tool.h"

namespace qor {

class HelpWindow : public Tool {
public:
    HelpWindow(Workbench& wb, std::string className, std::string title,
               std::vector<std::string> text, std::string presentation = {},
               std::string closeLabel = "Close");
};

}  // namespace qor
