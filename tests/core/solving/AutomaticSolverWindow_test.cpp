#include "solving/AutomaticSolverWindow.h"

#include <gtest/gtest.h>

#include "SolvingTexts.h"
#include "TestWorkbench.h"
#include "ciphers/classical/Homophonic.h"
#include "ciphers/classical/Substitution.h"
#include "ciphers/classical/Vigenere.h"
#include "solving/NgramModel.h"
#include "workbench/Random.h"

namespace qor {
namespace {

class AutomaticSolverWindowTest : public ::testing::Test {
protected:
    ScriptedInteraction ui;
    Workbench wb{ui, QOR_DATA_DIR};
    AutomaticSolverWindow& form = static_cast<AutomaticSolverWindow&>(wb.tool("Automatic Solver"));
    std::string p = letterText(letterCodes(test::kSolverProse));
    AutomaticSolverWindowTest() {
        wb.clock = [] { return std::string("2026-12-12  10:00:00"); };
        wb.loadReferenceData();
    }
};

// Identified, solved, left in the plaintext pane, and the key carried to the keyword window.
TEST_F(AutomaticSolverWindowTest, IdentifiesSolvesAndCarriesTheKey) {
    wb.cipher.setText(substitute({p}, keywordTable("lighthouse", 'f'))[0]);
    wb.cipher.setFileName("island.cip");
    form.invoke("SolveClick");
    EXPECT_EQ(form.c("family").show(), std::vector<std::string>{"Simple substitution"});
    EXPECT_EQ(wb.plain.letterStream(), p);
    EXPECT_EQ(wb.plain.fileName(), "island.txt");
    EXPECT_NE(form.text("KeyDetail").find("keyword \"lightouse\" from \"f\""), std::string::npos);
    EXPECT_FALSE(form.c("ScoreChart").chart.values.empty());
    EXPECT_FALSE(form.c("Statistics").lines.empty());
    ASSERT_TRUE(form.commandEnabled("UseKeyClick"));
    form.invoke("UseKeyClick");
    Tool& kw = wb.tool("Keyword Cipher");
    EXPECT_TRUE(kw.shown);
    EXPECT_EQ(kw.text("EdKeyWord"), "lightouse");
    EXPECT_EQ(kw.text("lblKW"), spacedAlphabet(keywordTable("lighthouse", 'f')));
}

// Numbers with no letters among them: identified as homophonic, solved as the program's own
// cipher, and the keyword carried to its window.
TEST_F(AutomaticSolverWindowTest, HomophonicNumbersAreSolvedAndTheKeywordCarried) {
    Random rng([] { return std::uint64_t{3}; });
    wb.cipher.setLines(homophonicEncipher(p, homophonicKey("mist"), rng));
    form.invoke("SolveClick");
    EXPECT_EQ(form.c("family").show(), std::vector<std::string>{"Simple homophonic"});
    EXPECT_EQ(form.text("key"), "mist");
    std::string want = p;
    for (char& ch : want)
        if (ch == 'j') ch = 'i';
    EXPECT_EQ(wb.plain.letterStream(), want);
    ASSERT_TRUE(form.commandEnabled("UseKeyClick"));
    form.invoke("UseKeyClick");
    Tool& h = wb.tool("Simple Homophonic");
    EXPECT_TRUE(h.shown);
    EXPECT_EQ(h.text("kw"), "mist");
}

// A family chosen by hand is used as chosen; a new text is identified afresh after an
// identified one.
TEST_F(AutomaticSolverWindowTest, AFamilyChosenByHandIsKept) {
    wb.cipher.setText(vigenereEncipher(p, "storm"));
    form.c("family").set("Beaufort");
    form.invoke("SolveClick");
    EXPECT_EQ(form.c("family").show(), std::vector<std::string>{"Beaufort"});
    EXPECT_NE(form.text("Message").find("No key made the text read as English: tried Beaufort ("),
              std::string::npos)
        << form.text("Message");
    EXPECT_EQ(
        form.c("family").hint.rfind("Last run: the text did not read as English as Beaufort.", 0),
        0u)
        << form.c("family").hint;
    EXPECT_TRUE(form.c("Solution").lines.empty());
    form.c("family").set("Identify");
    form.invoke("SolveClick");
    EXPECT_EQ(form.text("key"), "storm");
    EXPECT_EQ(form.c("family").show(), std::vector<std::string>{"Vigenere"});
}

// Below the unicity distance the window says so and writes no plaintext.
TEST_F(AutomaticSolverWindowTest, BelowTheUnicityDistanceNoSolutionIsGiven) {
    wb.cipher.setText(substitute({p.substr(0, 20)}, keywordTable("lighthouse", 'f'))[0]);
    wb.plain.setText("my notes");
    form.c("family").set("Simple substitution");
    ui.answers = {Answer::No};
    form.invoke("SolveClick");
    EXPECT_NE(form.text("Message").find("below the unicity distance"), std::string::npos)
        << form.text("Message");
    EXPECT_EQ(wb.plain.lines(), std::vector<std::string>{"my notes"});
    EXPECT_FALSE(form.commandEnabled("UseKeyClick"));
}

// Stop during a solve ends the run at once with the best so far.
TEST_F(AutomaticSolverWindowTest, StopEndsARunningSolve) {
    std::string noise;
    for (int i = 0; i < 40; ++i) noise += "qzxjkvbwpmfy"[static_cast<size_t>(i * 7 % 12)];
    wb.cipher.setText(vigenereEncipher(p, "qzjxkvbwpmqrtzs") + noise);
    form.c("family").set("Column transposition");
    form.setText("Seconds", "600");
    const auto t0 = std::chrono::steady_clock::now();
    form.invoke("SolveClick", 0.3);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), 10.0);
    EXPECT_FALSE(form.running());
    EXPECT_FALSE(form.text("Message").empty());
    EXPECT_NE(form.text("Message"), "Solving ...");
}

}  // namespace
}  // namespace qor
