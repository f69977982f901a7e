#include <gtest/gtest.h>

#include <sstream>

#include "TestText.h"
#include "TestWorkbench.h"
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

class TextToNumbersWindowTest : public test::WorkbenchTest {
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
    std::string path;
};

TEST_F(TextToNumbersWindowTest, NumbersRoundTripRestoresEveryByteForEveryWidth) {
    openAllBytes();
    auto& toNumbers = wb.tool("Text to Numbers");
    auto& toText = wb.tool("Numbers to Text");
    EXPECT_EQ(toNumbers.text("EnterBits"), "8");
    EXPECT_EQ(toText.text("NtoTSize"), "8");
    for (int k = 1; k <= 16; ++k) {
        toNumbers.setText("EnterBits", std::to_string(k));
        toNumbers.invoke("Convert1Click");
        EXPECT_EQ(wb.cipher.fileName(), "bytes.num");
        toText.setText("NtoTSize", std::to_string(k));
        toText.invoke("Convert1Click");
        EXPECT_EQ(wb.plain.fileName(), "bytes.pln");
        ASSERT_EQ(joined(wb.plain.lines()), withoutLineFeed()) << k;
        wb.plain.setFileName("bytes.txt");
    }
    EXPECT_EQ(words(wb.cipher.lines()).size(), (255u * 8 + 15) / 16);
}

}  // namespace
}  // namespace qor
