#include "analysis/Pattern.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../workbench/TestWorkbench.h"
#include "workbench/Errors.h"
#include "workbench/Monitor.h"
#include "workbench/TextFile.h"

namespace qor {
namespace {

KnownSubs subs(std::initializer_list<std::pair<char, char>> pairs) {
    KnownSubs k{};
    for (auto [plain, cipher] : pairs) k[static_cast<std::size_t>(plain - 'a')] = cipher;
    return k;
}

TEST(PatternWords, LetterPatternNumbersLettersByFirstAppearance) {
    struct Case {
        const char* word;
        const char* pattern;
    };
    for (const Case& t : std::vector<Case>{{"that", "1231"},
                                           {"letter", "123324"},
                                           {"LeTTer", "123324"},
                                           {"according", "122345678"},
                                           {"abcdefghij", "12345678910"},
                                           {"", ""}})
        EXPECT_EQ(letterPattern(t.word), t.pattern) << t.word;
}

TEST(PatternWords, PatternKeyTellsApartWordsWhoseDecimalPatternsCollide) {
    // 1..10, 11, 1 and 1..10, 1, 11 both read "12345678910111" in decimal.
    EXPECT_EQ(letterPattern("abcdefghijka"), letterPattern("abcdefghijak"));
    EXPECT_NE(patternKey("abcdefghijka"), patternKey("abcdefghijak"));
    EXPECT_EQ(patternKey("Here"), patternKey("abcb"));
}

TEST(PatternWords, DictionaryFromLinesCutsFieldsAndToleratesShortOrEmptyLists) {
    auto d = dictionaryFromLines({"3", "ant", "123", "bee", "122", "interchangeable", "x"});
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[2].word, "interchang");
    EXPECT_EQ(d[1].pattern, "122");

    EXPECT_TRUE(dictionaryFromLines({}).empty());
    // A count larger than the pairs present takes what is there, the last pattern missing.
    auto shortList = dictionaryFromLines({"9", "ant", "123", "bee"});
    ASSERT_EQ(shortList.size(), 2u);
    EXPECT_EQ(shortList[1].pattern, "");
    EXPECT_TRUE(dictionaryFromLines({"-4", "ant", "123"}).empty());
    try {
        dictionaryFromLines({"many", "ant", "123"});
        FAIL() << "a count that is no number must be refused";
    } catch (const UserError& e) {
        EXPECT_STREQ(e.what(), "'many' is not a valid integer value");
    }
}

TEST(PatternWords, ShippedWordListLoadsWithConsistentPatterns) {
    auto d = dictionaryFromLines(readTextFile(std::string(QOR_DATA_DIR) + "/QORdata/Words.txt"));
    ASSERT_EQ(d.size(), 500u);
    EXPECT_EQ(d.front().word, "about");
    for (std::size_t i = 0; i < d.size(); ++i) {
        EXPECT_EQ(d[i].pattern, letterPattern(d[i].word).substr(0, 10)) << d[i].word;
        if (i > 0) {
            EXPECT_LT(d[i - 1].word, d[i].word);
        }
    }
}

TEST(PatternWords, InsertKeepsOrdinalOrderAndDeleteTakesTheLastEqualWord) {
    std::vector<DictEntry> d{{"ant", "123"}, {"bee", "122"}};
    EXPECT_EQ(insertWord(d, "apple"), 1u);
    EXPECT_EQ(insertWord(d, "zebra"), 3u);
    EXPECT_EQ(insertWord(d, "aardvark"), 0u);
    EXPECT_EQ(insertWord(d, "characteristic"), 4u);
    EXPECT_EQ(d[4].word, "characteri");
    EXPECT_EQ(d[4].pattern, "1234315647");  // the pattern of what is kept

    std::vector<DictEntry> dup{{"ant", "123"}, {"ant", "999"}, {"bee", "122"}};
    EXPECT_TRUE(deleteWord(dup, "ANT"));
    ASSERT_EQ(dup.size(), 2u);
    EXPECT_EQ(dup[0].pattern, "123");
    EXPECT_FALSE(deleteWord(dup, "cat"));
    EXPECT_EQ(dup.size(), 2u);
}

TEST(PatternScoring, FitScoresFollowKnownLettersAndRepeats) {
    struct Case {
        const char* window;
        const char* word;
        KnownSubs known;
        int score;
    };
    for (const Case& t :
         std::vector<Case>{{"abcb", "here", {}, 3},          // 1 + one repeated pair
                           {"abc", "the", {}, 1},            // too weak to accept
                           {"abcdefgh", "absolute", {}, 2},  // long windows start at 2
                           {"xyz", "the", subs({{'t', 'x'}}), 4},
                           {"xyx", "tat", subs({{'t', 'x'}}), 1 + 3 + 3 + 2},
                           {"qyz", "the", subs({{'t', 'x'}}), -1},  // t must stand as x
                           {"xyz", "she", subs({{'t', 'x'}}), -1},  // x is taken by t
                           // Two fields holding x: the later letter of the alphabet decides.
                           {"xyz", "the", subs({{'s', 'x'}, {'t', 'x'}}), 4},
                           {"xyz", "she", subs({{'s', 'x'}, {'t', 'x'}}), -1},
                           {"abc", "ab", {}, -1},
                           {"abc", "a-c", {}, -1}}) {
        EXPECT_EQ(fitScore(t.window, t.word, t.known), t.score) << t.window << " " << t.word;
    }
}

TEST(PatternScoring, SearchSumsScoresOfAcceptedFitsOnly) {
    std::vector<DictEntry> d{{"here", "1232"}, {"the", "123"}, {"some", "1234"}};
    PatternResult r = patternSearch("abcb", d, {});
    ASSERT_EQ(r.fits.size(), 1u);
    EXPECT_EQ(r.fits[0].window, "abcb");
    EXPECT_EQ(r.fits[0].word, "here");
    EXPECT_EQ(r.score['b' - 'a']['e' - 'a'], 6);  // two positions with score 3
    EXPECT_EQ(r.score['a' - 'a']['h' - 'a'], 3);
    EXPECT_EQ(r.score['a' - 'a']['t' - 'a'], 0);  // "abc" = "the" was not accepted

    auto lines = substitutionLines(r, 3);
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[0], "Plain   Cipher");
    EXPECT_EQ(lines[1 + 'e' - 'a'], "  e      b  ");
    EXPECT_EQ(lines[1 + 'h' - 'a'], "  h      ");  // 3 is not above 3
    EXPECT_EQ(substitutionLines(r, 1)[1 + 'h' - 'a'], "  h      a  ");
}

TEST(PatternScoring, TenLetterWordsOfDistinctLettersMatchOnlyDistinctWindows) {
    // The stored pattern "1234567891" is the cut form; matching uses the word itself.
    std::vector<DictEntry> d{{"algorithms", "1234567891"}};
    EXPECT_EQ(patternSearch("qwertyuiop", d, {}).fits.size(), 1u);
    EXPECT_TRUE(patternSearch("qwertyuioq", d, {}).fits.empty());
}

class PatternFormTest : public test::WorkbenchTest {
protected:
    TPatternForm& form = static_cast<TPatternForm&>(wb.tool("Word Patterns"));
    PatternFormTest() {
        wb.data.WordData = {"4", "ant", "123", "bee", "122", "here", "1232", "the", "123"};
        wb.show(form);
    }
    std::vector<std::string>& lines(const char* name) { return form.c(name).lines; }
    std::string wordsFile() { return dir.file("Words.txt"); }
};

TEST_F(PatternFormTest, ActivationResetsFieldsAndRebuildsTheDictionary) {
    EXPECT_EQ(lines("memDict"), (std::vector<std::string>{"ant", "bee", "here", "the"}));
    EXPECT_EQ(form.text("txtDictSize"), "4");
    form.setText("PCa", "q");
    form.setText("ent_DW", "zzz");
    form.setText("dspPattern", "Word Not Found");
    form.invoke("btn_SelectedClick");
    form.FormActivate();
    EXPECT_EQ(form.text("PCa"), "-");
    EXPECT_EQ(form.text("ent_DW"), "");
    EXPECT_EQ(form.text("dspPattern"), "");
    EXPECT_EQ(form.c("MatchingTarget").index, 0);
}

TEST_F(PatternFormTest, RunReportsFitsAndSubstitutionsOfTheCipherPane) {
    wb.cipher.setLines({"AB", "cb"});
    form.invoke("Button1Click");
    EXPECT_EQ(form.text("rptMatchCount"), "1");
    EXPECT_EQ(lines("rptPW"), (std::vector<std::string>{" cipher:  abcb  word:  here"}));
    EXPECT_EQ(lines("rptPSubs")[1 + 'e' - 'a'], "  e      b  ");
    EXPECT_EQ(lines("rptPSubs")[1 + 'r' - 'a'], "  r      c  ");

    // A known t = x in upper case turns "xyz" into a fit of "the"; ant is refused.
    wb.cipher.setLines({"xyz"});
    form.setText("PCt", "X");
    form.invoke("Button1Click");
    EXPECT_EQ(lines("rptPW"), (std::vector<std::string>{" cipher:  xyz  word:  the"}));

    form.setText("tr_PatternSen", "7");
    // "the" at xyz twice and "ant" at yzx, 4 each: 12 at (x, t), 4 at (y, a).
    wb.cipher.setLines({"xyzxyz"});
    form.invoke("Button1Click");
    EXPECT_EQ(form.text("rptMatchCount"), "3");
    EXPECT_EQ(lines("rptPSubs")[1 + 't' - 'a'], "  t      x  ");
    EXPECT_EQ(lines("rptPSubs")[1 + 'h' - 'a'], "  h      y  ");
    EXPECT_EQ(lines("rptPSubs")[1 + 'a' - 'a'], "  a      ");
}

TEST_F(PatternFormTest, SelectedTargetUsesOnlyTheLettersOfTheSelection) {
    wb.cipher.setLines({"nothing here"});
    form.invoke("btn_SelectedClick");
    form.setText("txtSelected", "AB-cb!");
    form.invoke("Button1Click");
    EXPECT_EQ(lines("rptPW"), (std::vector<std::string>{" cipher:  abcb  word:  here"}));
}

TEST_F(PatternFormTest, BadFieldsAreRefusedBeforeAnythingChanges) {
    wb.cipher.setLines({"abcb"});
    form.invoke("Button1Click");
    for (auto [name, value] : std::vector<std::pair<const char*, const char*>>{
             {"PCe", "xy"}, {"PCe", "7"}, {"tr_PatternSen", "8"}, {"tr_PatternSen", "0"}}) {
        form.FormActivate();
        form.setText(name, value);
        EXPECT_THROW(form.invoke("Button1Click"), UserError) << name << "=" << value;
        EXPECT_EQ(form.text("rptMatchCount"), "1");
    }
    form.setText("tr_PatternSen", "1");
    form.FormActivate();
    form.setText("PCe", "");  // an emptied field counts as unknown
    form.invoke("Button1Click");
    EXPECT_EQ(form.text("rptMatchCount"), "1");
}

TEST_F(PatternFormTest, RunWritesTheMonitorEntryOnlyWhileTheMonitorIsOn) {
    auto& log = wb.monitor().c("Report").lines;
    std::size_t before = log.size();
    form.invoke("Button1Click");
    EXPECT_EQ(log.size(), before);
    wb.show("TMonitorForm");
    wb.monitor().ONOFF1Click();
    std::size_t on = log.size();
    form.invoke("Button1Click");
    ASSERT_EQ(log.size(), on + 3);
    EXPECT_EQ(
        (std::vector<std::string>(log.end() - 3, log.end())),
        (std::vector<std::string>{" ", "Ran Word Pattern Analysis - 2026-12-12  10:00:00", "  "}));
}

TEST_F(PatternFormTest, AddPutsTheWordInOrderAndRewritesWordsTxtUnderStartDir) {
    wb.data.WordData = {"2", "ant", "123", "bee", "122"};
    form.FormActivate();
    form.setText("ent_DW", " Apple ");
    form.invoke("btnAddDWClick");
    EXPECT_EQ(form.text("dspPattern"), "12234");
    EXPECT_EQ(form.text("txtDictSize"), "3");
    EXPECT_EQ(lines("memDict"), (std::vector<std::string>{"ant", "apple", "bee"}));
    std::vector<std::string> file{"3", "ant", "123", "apple", "12234", "bee", "122"};
    EXPECT_EQ(readTextFile(wordsFile()), file);
    // The addition outlives the next activation of the window.
    form.FormActivate();
    EXPECT_EQ(lines("memDict"), (std::vector<std::string>{"ant", "apple", "bee"}));

    for (const char* bad : {"", "   ", "can't", "two words"}) {
        form.setText("ent_DW", bad);
        EXPECT_THROW(form.invoke("btnAddDWClick"), UserError) << bad;
    }
    EXPECT_EQ(readTextFile(wordsFile()), file);
}

TEST_F(PatternFormTest, AddRefusesToGrowAFullDictionary) {
    std::vector<std::string> full{std::to_string(kMaxDictionary)};
    for (std::size_t i = 0; i < kMaxDictionary; ++i) {
        full.push_back("w");
        full.push_back("1");
    }
    wb.data.WordData = full;
    form.FormActivate();
    form.setText("ent_DW", "apple");
    EXPECT_THROW(form.invoke("btnAddDWClick"), UserError);
    EXPECT_EQ(form.dictionary().size(), kMaxDictionary);
    EXPECT_FALSE(std::filesystem::exists(wordsFile()));
}

TEST_F(PatternFormTest, DeleteRemovesTheWordOrSaysItIsNotThere) {
    form.setText("ent_DW", "cat");
    form.invoke("btnDeleteDWClick");
    EXPECT_EQ(form.text("dspPattern"), "Word Not Found");
    EXPECT_EQ(form.dictionary().size(), 4u);
    EXPECT_FALSE(std::filesystem::exists(wordsFile()));

    form.setText("ent_DW", "bee");
    form.invoke("btnDeleteDWClick");
    EXPECT_EQ(form.text("dspPattern"), "");
    EXPECT_EQ(form.text("txtDictSize"), "3");
    EXPECT_EQ(lines("memDict"), (std::vector<std::string>{"ant", "here", "the"}));
    EXPECT_EQ(readTextFile(wordsFile()),
              (std::vector<std::string>{"3", "ant", "123", "here", "1232", "the", "123"}));
}

TEST_F(PatternFormTest, AFailedWriteLeavesTheDictionaryAsItWas) {
    std::filesystem::create_directory(wordsFile());  // cannot be opened as a file
    form.setText("ent_DW", "apple");
    EXPECT_THROW(form.invoke("btnAddDWClick"), UserError);
    form.setText("ent_DW", "bee");
    EXPECT_THROW(form.invoke("btnDeleteDWClick"), UserError);
    EXPECT_EQ(form.dictionary().size(), 4u);
    EXPECT_EQ(wb.data.WordData.size(), 9u);
    EXPECT_EQ(lines("memDict"), (std::vector<std::string>{"ant", "bee", "here", "the"}));
}

}  // namespace
}  // namespace qor
