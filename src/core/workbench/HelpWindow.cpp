#include "workbench/HelpWindow.h"

#include "workbench/Presentation.h"
#include "workbench/Workbench.h"

namespace qor {

HelpWindow::HelpWindow(Workbench& w, std::string className, std::string title,
                       std::vector<std::string> text, std::string presentation,
                       std::string closeLabel)
    : Tool(w, std::move(className), std::move(title)) {
    auto& t = add(Kind::Report, "HelpText");
    t.lines = std::move(text);
    t.monospace = false;
    t.width = 60;
    t.height = 12;
    layout = column({item("HelpText")});
    if (!presentation.empty()) {
        menu.push_back({"Presentation", "Presentation1Click",
                        [this, presentation] { openPresentation(wb, presentation); }});
    }
    menu.push_back({closeLabel, "Close1Click", close()});
}

}  // namespace qor
