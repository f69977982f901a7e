#include <gtest/gtest.h>

#include "TestWorkbench.h"
#include "workbench/TextFile.h"
#include "workbench/Tool.h"

namespace qor {
namespace {

class MainHelpWindowTest : public test::WorkbenchTest {};

TEST_F(MainHelpWindowTest, HelpMenusOpenTheirPresentationsUnderStartDir) {
    for (const char* name : {"VigenereHelp.md", "BreakingVHelp.md", "General Help.md"})
        replacePlainFile(wb.resolve("HelpFiles/") + name, {"# Deck"});
    Tool& help = wb.tool("QOR HELP");
    help.invoke(help.resolveCommand("Ciphers > Vigenere Cipher"));
    help.invoke(help.resolveCommand("Analysis > Vigenere Cipher"));
    help.invoke(help.resolveCommand("Getting Started"));
    EXPECT_EQ(ui.opened, (std::vector<std::string>{wb.resolve("HelpFiles/VigenereHelp.md"),
                                                   wb.resolve("HelpFiles/BreakingVHelp.md"),
                                                   wb.resolve("HelpFiles/General Help.md")}));
    // The items under "Procedures" have no action.
    EXPECT_EQ(help.resolveCommand("Procedures > References"), "");
    ASSERT_NE(help.menuItem("Procedures > References"), nullptr);
}

}  // namespace
}  // namespace qor
