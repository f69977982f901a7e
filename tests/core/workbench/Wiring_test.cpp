#include "workbench/Wiring.h"

#include <gtest/gtest.h>

#include <set>

#include "TestWorkbench.h"
#include "mainwindow/MainWindow.h"
#include "workbench/Registry.h"
#include "workbench/Tool.h"

namespace qor {
namespace {

TEST(WiringTest, EveryRegisteredToolIsWiredUp) {
    ScriptedInteraction ui;
    Workbench wb(ui);
    for (const ToolInfo* info : Registry::all()) {
        SCOPED_TRACE(info->className);
        Tool& t = wb.tool(info->className);
        // The main window draws its panes and status panes itself.
        if (info->className == "TForm1") continue;
        EXPECT_EQ(wiringProblems(t), std::vector<std::string>{});
    }
}

TEST(WiringTest, EveryMainMenuAndBarTargetIsRegistered) {
    ScriptedInteraction ui;
    Workbench wb(ui);
    auto& form = static_cast<TForm1&>(wb.tool("TForm1"));
    ASSERT_FALSE(form.windowTargets().empty());
    std::set<std::string> missing;
    for (const auto& [handler, target] : form.windowTargets()) {
        bool registered = Registry::find(target) != nullptr;
        if (!registered) missing.insert(target);
        // A greyed item whose window exists, or a live one without it, is a wiring fault.
        const MenuItem* item = nullptr;
        for (const auto& top : form.menu) {
            if (top.handler == handler) item = &top;
            for (const auto& sub : top.items) {
                if (sub.handler == handler) item = &sub;
            }
        }
        if (item) {
            EXPECT_EQ(item->enabled, registered) << handler;
        }
    }
    EXPECT_EQ(missing, std::set<std::string>{});
}

// A tool with one of each fault the check must find.
class Miswired : public Tool {
public:
    explicit Miswired(Workbench& w) : Tool(w, "TMiswired", "Miswired") {
        add(Kind::Edit, "key");
        add(Kind::Edit, "unplaced");
        add(Kind::Status, "status");
        button("go", "Go", "GoClick", [] {});
        button("dead", "Dead", "DeadClick");
        add(Kind::Edit, "size").onChange = "SizeChange";
        addPages("book", {"one", "two"});
        menu = {{"Run", "Runn1Click"}, {"Go", "GoClick"}, {"Help", "Help1Click", help()}};
        layout = column({item("key"), item("key"), item("missing"), item("go"), item("dead"),
                         item("size"), item("status"), pages("book", {column({})})});
        helpClass = "TNoSuchHelp";
    }
};

TEST(WiringTest, FindsEachKindOfFault) {
    ScriptedInteraction ui;
    Workbench wb(ui);
    Miswired t(wb);
    EXPECT_EQ(wiringProblems(t),
              (std::vector<std::string>{
                  "TMiswired: menu item \"Run\" names Runn1Click, which no action declares",
                  "TMiswired: button dead runs \"DeadClick\", which no action declares",
                  "TMiswired: size runs SizeChange on change, which no action declares",
                  "TMiswired: the layout names missing, which is not a component",
                  "TMiswired: book names 2 pages but lays out 1",
                  "TMiswired: key is placed 2 times",
                  "TMiswired: unplaced is not in the layout",
                  "TMiswired: status panel status is in the layout",
                  "TMiswired: help window TNoSuchHelp is not registered",
              }));
}

}  // namespace
}  // namespace qor
