#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <sstream>

#include "TestText.h"
#include "TestWorkbench.h"
#include "workbench/Errors.h"
#include "workbench/TextFile.h"
#include "workbench/Tool.h"

namespace qor {
namespace {

using test::allBytes;
using test::joined;

using Lines = std::vector<std::string>;

std::vector<std::string> words(const Lines& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) {
        std::istringstream in(l);
        for (std::string w; in >> w;) out.push_back(w);
    }
    return out;
}

class BinaryAndHexWindowTest : public test::WorkbenchTest {
protected:
    // A plaintext file of all 256 byte values, opened into the plaintext pane. Its one
    // line feed becomes a line break, which the conversions do not carry.
    void openAllBytes() {
        path = dir.file("bytes.txt");
        writeFileBytes(path, allBytes());
        ui.openNames = {path};
        wb.OpenPane(PaneId::Plain);
        ASSERT_EQ(wb.plain.lineCount(), 2u);
    }
    std::string withoutLineFeed() {
        std::string s = allBytes();
        s.erase(10, 1);
        return s;
    }
    Tool& main() { return wb.tool("TForm1"); }
    std::string path;
};

TEST_F(BinaryAndHexWindowTest, ToHexAgreesWithAnIndependentHexDump) {
    openAllBytes();
    main().invoke("TexttoHex1Click");
    EXPECT_EQ(wb.cipher.fileName(), "bytes.hex");
    ASSERT_EQ(wb.cipher.lineCount(), 16u);
    for (size_t i = 0; i < 15; ++i) EXPECT_EQ(wb.cipher.line(i).size(), 16 * 5u);

    FILE* p = popen(("od -An -v -tx1 '" + path + "'").c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string dump;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) dump.append(buf, n);
    ASSERT_EQ(pclose(p), 0);
    std::vector<std::string> expected;
    for (auto w : words({dump}))
        if (w != "0a") {
            for (auto& ch : w) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            expected.push_back(w);
        }
    ASSERT_EQ(expected.size(), 255u);
    EXPECT_EQ(words(wb.cipher.lines()), expected);
}

TEST_F(BinaryAndHexWindowTest, BinaryRoundTripRestoresEveryByteInLinesOf64) {
    openAllBytes();
    main().invoke("TexttoBinary1Click");
    EXPECT_EQ(wb.cipher.fileName(), "bytes.bin");
    EXPECT_EQ(wb.cipher.lineCount(), 32u);  // 255 groups, eight a line
    EXPECT_EQ(wb.cipher.sizeText(), "0");
    main().invoke("BinarytoText1Click");
    EXPECT_EQ(wb.plain.fileName(), "bytes.pln");
    ASSERT_EQ(wb.plain.lineCount(), 4u);
    EXPECT_EQ(wb.plain.line(0).size(), 64u);
    EXPECT_EQ(wb.plain.line(3).size(), 63u);
    EXPECT_EQ(joined(wb.plain.lines()), withoutLineFeed());
}

TEST_F(BinaryAndHexWindowTest, ConversionsAskBeforeReplacingAndRefuseBadInputFirst) {
    wb.plain.setText("Hi");
    wb.plain.setFileName("msg.txt");
    wb.cipher.setText("unsaved work");
    const Lines work{"unsaved work"};

    // Cancel in the save-changes question leaves the pane and its name.
    ui.answers = {Answer::Cancel};
    EXPECT_THROW(main().invoke("TexttoBinary1Click"), SilentAbort);
    EXPECT_EQ(ui.questions, Lines{"Save changes to none?"});
    EXPECT_EQ(wb.cipher.lines(), work);
    EXPECT_EQ(wb.cipher.fileName(), "none");

    // Bad sizes and bad input are refused before any question.
    ui.questions.clear();
    auto& toNumbers = wb.tool("Text to Numbers");
    for (const char* bad : {"0", "-3"}) {
        toNumbers.setText("EnterBits", bad);
        try {
            toNumbers.invoke("Convert1Click");
            FAIL() << bad;
        } catch (const UserError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("The number of bits per number must be from 1 to 16, not ") +
                          bad + ".");
        }
    }
    toNumbers.setText("EnterBits", "eight");
    EXPECT_THROW(toNumbers.invoke("Convert1Click"), UserError);
    toNumbers.setText("EnterBits", "17");  // too wide: nothing at all
    toNumbers.invoke("Convert1Click");

    auto& toText = wb.tool("Numbers to Text");
    for (const char* bad : {"0", "65", "x"}) {
        toText.setText("NtoTSize", bad);
        EXPECT_THROW(toText.invoke("Convert1Click"), UserError) << bad;
    }
    toText.setText("NtoTSize", "8");
    EXPECT_THROW(toText.invoke("Convert1Click"), UserError);  // "unsaved" is no number
    EXPECT_THROW(main().invoke("BinarytoText1Click"), UserError);
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_EQ(wb.cipher.lines(), work);
    EXPECT_EQ(wb.plain.lines(), Lines{"Hi"});

    ui.answers = {Answer::No};
    toNumbers.setText("EnterBits", "16");
    toNumbers.invoke("Convert1Click");
    EXPECT_EQ(wb.cipher.lines(), Lines{"18537   "});
    EXPECT_EQ(wb.cipher.fileName(), "msg.num");
    main().invoke("TexttoHex1Click");
    EXPECT_EQ(wb.cipher.lines(), Lines{"48   69   "});
    EXPECT_EQ(wb.cipher.fileName(), "msg.hex");
}

}  // namespace
}  // namespace qor
