#include "ciphers/stream/LFSRStructureWindow.h"

#include <gtest/gtest.h>

#include <array>

#include "TestWorkbench.h"
#include "ciphers/stream/StreamCipherWindow.h"
#include "mainwindow/TextForms.h"
#include "workbench/Errors.h"
#include "workbench/Strings.h"

namespace qor {
namespace {

// The tests as the window describes them, written out plainly: a chain of 48 cells that
// shifts right, cell 0 taking the XOR of the tapped cells, cell 47 examined.
struct Expected {
    std::vector<std::string> onesCount, poker, runsAndGaps;
    std::string chainAfter;  // the 48 cells after 20,000 cycles
};

Expected independently(std::array<int, 48> cell, const std::vector<int>& tapped) {
    std::vector<int> before;  // cell 47 before each cycle
    std::vector<int> after;   // cell 47 after each cycle
    for (int cycle = 0; cycle < 20000; ++cycle) {
        before.push_back(cell[47]);
        int feedback = 0;
        for (int t : tapped) feedback ^= cell[static_cast<std::size_t>(t)];
        for (int k = 47; k >= 1; --k)
            cell[static_cast<std::size_t>(k)] = cell[static_cast<std::size_t>(k) - 1];
        cell[0] = feedback;
        after.push_back(cell[47]);
    }
    Expected e;
    int ones = 0;
    for (int b : before) ones += b;
    e.onesCount = {" Cycle = 20000", " Ones Count = " + std::to_string(ones), " ",
                   ones > 9654 && ones < 10346 ? "  Passes the Ones Count Test (Monobit test) "
                                               : "  Fails the Ones Count Test (Monobit test) "};
    long long f[16] = {};
    for (std::size_t i = 0; i < before.size(); i += 4)
        ++f[before[i] + 2 * before[i + 1] + 4 * before[i + 2] + 8 * before[i + 3]];
    double sum = 0;
    e.poker = {" Cycle = 20000", "    Hex counts   "};
    for (int v = 0; v < 16; ++v) {
        e.poker.push_back(std::to_string(v) + "  " + std::to_string(f[v]));
        sum += static_cast<double>(f[v] * f[v]);
    }
    const double x = (16 * sum - 5000.0 * 5000.0) / 5000;  // exactly, as a report shows it
    e.poker.insert(e.poker.end(), {" ", format("%.15g", x), " ",
                                   x > 1.03 && x < 57.4 ? "  Passes the Poker Test  "
                                                        : "  Fails the Poker Test "});
    long long gaps[7] = {}, runs[7] = {};
    int current = before[0], length = 1;
    for (int b : after) {
        if (b == current) {
            ++length;
        } else {
            ++(current ? runs : gaps)[length > 6 ? 6 : length];
            current = b;
            length = 1;
        }
    }
    const long long low[7] = {0, 2267, 1079, 502, 223, 90, 90};
    const long long high[7] = {0, 2733, 1421, 748, 402, 223, 223};
    bool pass = true;
    e.runsAndGaps = {" Cycle = 20000", "    Run and Gap counts   ", "   Gaps "};
    for (int k = 1; k <= 6; ++k) {
        e.runsAndGaps.push_back(std::to_string(k) + "  " + std::to_string(gaps[k]));
        pass = pass && gaps[k] >= low[k] && gaps[k] <= high[k] && runs[k] >= low[k] &&
               runs[k] <= high[k];
    }
    e.runsAndGaps.insert(e.runsAndGaps.end(), {" ", "   Runs "});
    for (int k = 1; k <= 6; ++k)
        e.runsAndGaps.push_back(std::to_string(k) + "  " + std::to_string(runs[k]));
    e.runsAndGaps.insert(e.runsAndGaps.end(),
                         {" ", pass ? "  Passes the Run Gap Test  " : "  Fails the Run Gap Test "});
    for (int c : cell) e.chainAfter += c ? '1' : '0';
    return e;
}

class LFSRStructureWindowTest : public test::WorkbenchTest {
protected:
    TStreamForm& stream = dynamic_cast<TStreamForm&>(wb.tool("Stream Cipher"));
    TLFSRForm& lfsr = dynamic_cast<TLFSRForm&>(wb.tool("LFSR Structure"));
    void show(const std::string& size, const std::string& init, const std::string& feedback) {
        stream.setText("Size", size);
        stream.setText("StreamInit", init);
        stream.setText("StreamFeedback", feedback);
        stream.invoke("ShowLFSR1Click");
    }
    std::array<int, 48> cellsOf(const std::string& digits) {
        std::array<int, 48> a{};
        for (std::size_t k = 0; k < digits.size(); ++k) a[k] = digits[k] == '1';
        return a;
    }
};

TEST_F(LFSRStructureWindowTest, ShowingLoadsCellsAndTapsFromTheStreamCipherWindow) {
    show("8", "A5", "8E");
    EXPECT_TRUE(lfsr.shown);
    EXPECT_EQ(lfsr.text("Register"), "10100101/10001110");
    EXPECT_NE(lfsr.text("Loaded").find("initial key \"A5\""), std::string::npos);
    // The drawing has one clickable box per cell, showing its bit, and a line per tap.
    std::string bits;
    int tapLines = 0;
    for (const auto& s : lfsr.c("Register").canvas.shapes) {
        if (s.type == CanvasShape::Type::Box && s.command.rfind("Edit", 0) == 0) bits += s.text;
        if (s.type == CanvasShape::Type::Line && s.color == "#1f5fbf" && s.x1 == s.x2) ++tapLines;
    }
    EXPECT_EQ(bits, "10100101");
    EXPECT_EQ(tapLines, 4);

    // Clicking a cell flips it; clicking above a cell taps it or not.
    lfsr.invoke("Edit1Click");
    lfsr.invoke("Panel0Click");
    lfsr.invoke("Panel7Click");
    EXPECT_EQ(lfsr.text("Register"), "11100101/00001111");

    // A bad field is said where it was typed, and the window is not shown.
    wb.hide(lfsr);
    stream.setText("Size", "60");
    EXPECT_THROW(stream.invoke("ShowLFSR1Click"), UserError);
    EXPECT_FALSE(lfsr.shown);
    lfsr.FormActivate();  // activated anyway: said in the window, the drawing kept
    EXPECT_EQ(lfsr.c("Loaded").color, "red");
    EXPECT_EQ(lfsr.text("Register"), "11100101/00001111");
}

TEST_F(LFSRStructureWindowTest, AnEmptyKeyIsNamedNotQuoted) {
    show("8", "", "8E");
    EXPECT_NE(lfsr.text("Loaded").find("initial key none (all 0), feedback key \"8E\""),
              std::string::npos)
        << lfsr.text("Loaded");
}

TEST_F(LFSRStructureWindowTest, RunListsTheKeyStringAndContinues) {
    show("4", "1", "9");  // cells 0001, taps on cells 0 and 3
    lfsr.setText("NC", "100");
    lfsr.invoke("Run1Click");
    const auto& out = lfsr.c("LFSROut").lines;
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].size(), 48u);
    EXPECT_EQ(out[2].size(), 4u);
    // The first four bits are the cells from the output end back.
    EXPECT_EQ(out[0].substr(0, 4), "1000");
    Lfsr r = lfsrFromDigits(4, "0001", "1001");
    const std::string expected = lfsrKeyStream(r, 200);
    EXPECT_EQ(out[0] + out[1] + out[2], expected.substr(0, 100));
    lfsr.invoke("Run1Click");  // goes on from where the first run stopped
    const auto& again = lfsr.c("LFSROut").lines;
    EXPECT_EQ(again[0] + again[1] + again[2], expected.substr(100));
    lfsr.FormActivate();  // back to the keys
    EXPECT_EQ(lfsr.text("Register"), "0001/1001");

    for (const char* bad : {"-1", "1000001"}) {
        lfsr.setText("NC", bad);
        EXPECT_THROW(lfsr.invoke("Run1Click"), UserError);
    }
    lfsr.setText("NC", "ten");
    EXPECT_THROW(lfsr.invoke("Run1Click"), NotInteger);
}

TEST_F(LFSRStructureWindowTest, TestsMatchAPlainSimulationOfTheChain) {
    // A full register examines its own output cell; a short one reads the cells past its
    // size first, which keep their bits from one test to the next.
    struct Case {
        const char *size, *init, *feedback;
    } cases[] = {{"48", "ACE1B00F3521", "800000000C07"}, {"16", "ACE1", "B400"}, {"4", "1", "9"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        show(c.size, c.init, c.feedback);
        const Lfsr start = lfsr.shownRegister();
        const auto n = static_cast<std::size_t>(start.size);
        std::vector<int> taps;
        for (int k = 0; k < start.size; ++k)
            if (start.tapped(k)) taps.push_back(k);
        using Lines = std::vector<std::string> Expected::*;
        const std::pair<const char*, Lines> runs[] = {
            {"OnesCount1Click", &Expected::onesCount},
            {"Poker1Click", &Expected::poker},
            {"RunsandGaps1Click", &Expected::runsAndGaps}};
        for (const auto& [handler, lines] : runs) {
            lfsr.FormActivate();  // the register from the keys, the further cells as left
            const std::string chain = cellDigits(start) + lfsr.chainCells().substr(n);
            const Expected e = independently(cellsOf(chain), taps);
            lfsr.invoke(handler);
            EXPECT_EQ(lfsr.c("LFSROut").lines, e.*lines) << handler;
            EXPECT_EQ(lfsr.chainCells().substr(n), e.chainAfter.substr(n));
            EXPECT_EQ(lfsr.text("Register"), e.chainAfter.substr(0, n) + "/" + tapDigits(start));
        }
    }
}

TEST_F(LFSRStructureWindowTest, AFourCellTestReadsTheFurtherCellsFirst) {
    // Cells 1111 never reach cell 47 within 44 cycles: the first bits examined are the
    // 44 zeros past the register, so a register of ones counts 20000 - 44.
    show("4", "F", "1");
    lfsr.invoke("OnesCount1Click");
    EXPECT_EQ(lfsr.c("LFSROut").lines[1], " Ones Count = 19956");
    // The next test finds those cells full of ones.
    lfsr.FormActivate();
    lfsr.invoke("OnesCount1Click");
    EXPECT_EQ(lfsr.c("LFSROut").lines[1], " Ones Count = 20000");
}

TEST_F(LFSRStructureWindowTest, StopEndsATestWithoutAVerdict) {
    show("16", "ACE1", "B400");
    lfsr.invoke("Poker1Click", 0);
    const auto& out = lfsr.c("LFSROut").lines;
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0], " Cycle = 50");
    EXPECT_EQ(out[2], "  Stopped before the test was done ");
    lfsr.setText("NC", "1");
    lfsr.invoke("Run1Click");  // usable again
}

}  // namespace
}  // namespace qor
