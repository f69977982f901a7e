#include "workbench/Pane.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(PaneTest, CountsOnlyAsciiLetters) {
    EXPECT_EQ(countLetters("abcdefghij  ,!123"), 10u);
    EXPECT_EQ(countLetters("[\\]^_`"), 0u);
    EXPECT_EQ(countLetters("\xE9\xE8\xFC{}~"), 0u);
    EXPECT_EQ(countLetters("AZaz@["), 4u);
}

TEST(PaneTest, KeepsCountChangedFlagAndSizeTextThroughEdits) {
    Pane p("PlainEdit");
    int notified = 0;
    p.onChange([&] { ++notified; });
    p.load({"Hello, World", "123"});
    EXPECT_EQ(p.letterCount(), 10u);
    EXPECT_FALSE(p.changed());
    p.append("abc");
    EXPECT_TRUE(p.changed());
    EXPECT_EQ(p.sizeText(), "13");
    p.setSizeText("99");  // a tool's number stands until the next change
    EXPECT_EQ(p.sizeText(), "99");
    p.append("d");
    EXPECT_EQ(p.sizeText(), "14");
    p.setText("ab\ncd\n");
    EXPECT_EQ(p.lines(), (std::vector<std::string>{"ab", "cd", ""}));
    EXPECT_EQ(p.letterCount(), 4u);
    p.clear();
    EXPECT_EQ(p.letterCount(), 0u);
    EXPECT_GE(notified, 5);
}

TEST(PaneTest, LetterStreamIsLowerCaseLettersJoined) {
    EXPECT_EQ(letterStream({"The Cat,", "", "sat 1x!"}), "thecatsatx");
}

}  // namespace
}  // namespace qor
