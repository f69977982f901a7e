// The worked examples of the help presentations are what the tools produce: each one is
// run again through qor-cli's own driver and its output compared to the letter.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli.h"
#include "workbench/Presentation.h"
#include "workbench/TextFile.h"

namespace qor {
namespace {

namespace fs = std::filesystem;

std::string joinLines(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

TEST(HelpDecksTest, WorkedExamplesMatchTheToolsAndTheSlides) {
    fs::path tmp = fs::temp_directory_path() / ("qor-decks-" + std::to_string(::getpid()));
    fs::create_directories(tmp);
    size_t decks = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(QOR_DATA_DIR) / "HelpFiles")) {
        if (entry.path().extension() != ".md") continue;
        ++decks;
        Deck deck = parseDeck(readFileBytes(entry.path().string()));
        for (const Slide& slide : deck.slides)
            for (const SlideExample& ex : slide.examples) {
                SCOPED_TRACE(entry.path().filename().string() + " line " + std::to_string(ex.line));
                std::vector<std::string> args = {"run", ex.tool, "--data", QOR_DATA_DIR};
                for (auto [pane, lines] :
                     {std::pair{"--plain", &ex.plain}, {"--cipher", &ex.cipher}})
                    if (!lines->empty()) {
                        fs::path file = tmp / (std::string(pane + 2) + ".txt");
                        std::ofstream(file, std::ios::binary) << joinLines(*lines);
                        args.insert(args.end(), {pane, file.string()});
                    }
                for (const auto& step : ex.steps)
                    args.insert(
                        args.end(),
                        {step.kind == SlideExample::Step::Set ? "--set" : "--do", step.value});
                std::string expected;
                for (const auto& check : ex.checks) {
                    args.insert(args.end(), {"--show", check.show});
                    expected += joinLines(check.expect);
                    for (const auto& line : check.expect)
                        EXPECT_NE(slide.markdown.find(line), std::string::npos)
                            << "the slide does not show \"" << line << "\"";
                }
                std::ostringstream out, err;
                EXPECT_EQ(runCli(args, out, err), 0) << err.str();
                EXPECT_EQ(out.str(), expected);
            }
    }
    EXPECT_GT(decks, 0u);
    fs::remove_all(tmp);
}

// On the command line a presentation is printed, slide by slide; a missing one is named.
TEST(HelpDecksTest, TheCommandLinePrintsADeckAndNamesAMissingOne) {
    std::ostringstream out, err;
    ASSERT_EQ(runCli({"run", "QOR HELP", "--data", QOR_DATA_DIR, "--do", "Ciphers > Simple Shift"},
                     out, err),
              0)
        << err.str();
    EXPECT_NE(out.str().find("--- Slide 1 of "), std::string::npos);
    EXPECT_NE(out.str().find("simpleshifthelp.md"), std::string::npos);

    fs::path empty = fs::temp_directory_path() / ("qor-decks-empty-" + std::to_string(::getpid()));
    fs::create_directories(empty);
    std::ostringstream out2, err2;
    EXPECT_EQ(runCli({"run", "QOR HELP", "--data", empty.string(), "--do", "Getting Started"}, out2,
                     err2),
              1);
    EXPECT_NE(err2.str().find("Cannot find the presentation"), std::string::npos);
    EXPECT_NE(err2.str().find("General Help.md"), std::string::npos);
    fs::remove_all(empty);
}

}  // namespace
}  // namespace qor
