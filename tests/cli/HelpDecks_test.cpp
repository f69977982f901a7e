// The worked examples of the help presentations are what the tools produce: each one is
// run again through qor-cli's own driver and its output compared to the letter.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli.h"
#include "workbench/Presentation.h"
#include "workbench/TextFile.h"

namespace qor {
namespace {

namespace fs = std::filesystem;

// Each line gets a trailing newline, the last one included, so the text matches output printed
// line by line; an empty vector gives an empty string.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

// Keeps only letters, lowercased, so counting and matching by position ignore spaces, punctuation
// and case: "Ab c!" gives "abc".
std::string lettersOf(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines)
        for (char ch : l)
            if (std::isalpha(static_cast<unsigned char>(ch)))
                s.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
    return s;
}

// What the slide's prose says of its example, computed afresh: an empty string when true.
std::string checkFact(const SlideExample& ex, const std::string& slide, const std::string& fact) {
    // A fact is a kind word followed by its arguments, such as "commonest e t" or "became a x z".
    std::istringstream in(fact);
    std::string kind;
    std::vector<std::string> words;
    in >> kind;
    for (std::string w; in >> w;) words.push_back(w);
    // The cipher pane is the input when it holds any lines; otherwise the plain pane is.
    const std::string input = lettersOf(ex.cipher.empty() ? ex.plain : ex.cipher);
    auto onSlide = [&](const std::string& w, bool emphasised) {
        return slide.find(emphasised ? "*" + w + "*" : w) != std::string::npos;
    };
    // Every argument must appear in the slide's text; for any kind but "letters" it must appear
    // between asterisks, as "*e*".
    for (const auto& w : words)
        if (!onSlide(w, kind != "letters")) return "the slide does not say " + w;
    std::array<int, 26> count{};
    for (char ch : input) ++count[ch - 'a'];
    if (kind == "letters" && words.size() == 1) {
        // The single argument is compared as text with the letter count: for the input "Hello,
        // world" it must be "10".
        if (std::to_string(input.size()) != words[0])
            return "the input holds " + std::to_string(input.size()) + " letters";
        return {};
    }
    if (kind == "commonest" && !words.empty()) {
        // least becomes the lowest count among the stated letters and most the highest among all
        // other letters, each word naming a letter by its first character. With counts e=5 and
        // t=4, and another letter also at 4, least 4 <= most 4 and the fact fails.
        int least = 1 << 30, most = 0;
        for (int i = 0; i < 26; ++i) {
            const bool stated = std::any_of(words.begin(), words.end(),
                                            [&](const std::string& w) { return w[0] == 'a' + i; });
            if (stated)
                least = std::min(least, count[i]);
            else
                most = std::max(most, count[i]);
        }
        if (least <= most) return "other letters are as common as those stated";
        return {};
    }
    // Each position where the input holds the first word's letter adds the output letter at that
    // position, up to one fewer letters than there are words; these must spell the remaining words
    // joined. With input "aba", output "xyz" and the fact "became a x z", was is "xz" and matches.
    if (kind == "became" && words.size() >= 2 && !ex.checks.empty()) {
        const std::string output = lettersOf(ex.checks[0].expect);
        std::string was;
        for (size_t i = 0; i < input.size() && i < output.size(); ++i)
            if (input[i] == words[0][0] && was.size() + 1 < words.size()) was.push_back(output[i]);
        std::string stated;
        for (size_t i = 1; i < words.size(); ++i) stated += words[i];
        if (was != stated) return words[0] + " became " + was;
        return {};
    }
    // Unknown kinds and kinds with the wrong number of arguments both end here, and the test
    // fails.
    return "not a fact this check knows";
}

TEST(HelpDecksTest, WorkedExamplesMatchTheToolsAndTheSlides) {
    // The process id keeps test runs that happen at the same time from sharing files.
    fs::path tmp = fs::temp_directory_path() / ("qor-decks-" + std::to_string(::getpid()));
    fs::create_directories(tmp);
    size_t decks = 0;
    // Every .md file in the HelpFiles folder is one deck; all other files are skipped.
    for (const auto& entry : fs::directory_iterator(fs::path(QOR_DATA_DIR) / "HelpFiles")) {
        if (entry.path().extension() != ".md") continue;
        ++decks;
        Deck deck = parseDeck(readFileBytes(entry.path().string()));
        for (const Slide& slide : deck.slides)
            for (const SlideExample& ex : slide.examples) {
                SCOPED_TRACE(entry.path().filename().string() + " line " + std::to_string(ex.line));
                // Each example becomes one command line: run the tool, load the panes from files,
                // replay its steps in order, then show each checked item.
                std::vector<std::string> args = {"run", ex.tool, "--data", QOR_DATA_DIR};
                for (auto [pane, lines] :
                     {std::pair{"--plain", &ex.plain}, {"--cipher", &ex.cipher}})
                    if (!lines->empty()) {
                        // pane + 2 drops the leading "--", so the files are plain.txt and
                        // cipher.txt, rewritten for each example.
                        fs::path file = tmp / (std::string(pane + 2) + ".txt");
                        std::ofstream(file, std::ios::binary) << joinLines(*lines);
                        args.insert(args.end(), {pane, file.string()});
                    }
                for (const auto& step : ex.steps)
                    args.insert(
                        args.end(),
                        {step.kind == SlideExample::Step::Set ? "--set" : "--do", step.value});
                std::string expected;
                // The expected output is every check's lines joined in the same order as the
                // --show options, and each of those lines must also be written on the slide.
                for (const auto& check : ex.checks) {
                    args.insert(args.end(), {"--show", check.show});
                    expected += joinLines(check.expect);
                    for (const auto& line : check.expect)
                        EXPECT_NE(slide.markdown.find(line), std::string::npos)
                            << "the slide does not show \"" << line << "\"";
                }
                for (const auto& fact : ex.facts)
                    EXPECT_EQ(checkFact(ex, slide.markdown, fact), "") << "fact: " << fact;
                std::ostringstream out, err;
                EXPECT_EQ(runCli(args, out, err), 0) << err.str();
                EXPECT_EQ(out.str(), expected);
            }
    }
    // Fails when the data folder holds no decks, so a wrong path cannot pass with nothing checked.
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
    // The deck must be printed with slide headers, and the deck's file name must appear in the
    // output.
    EXPECT_NE(out.str().find("--- Slide 1 of "), std::string::npos);
    EXPECT_NE(out.str().find("simpleshifthelp.md"), std::string::npos);

    // In an empty data folder the presentation cannot be found, so the command must exit with 1
    // and name the file it looked for.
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
