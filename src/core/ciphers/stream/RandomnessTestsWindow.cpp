#include "ciphers/stream/RandomnessTestsWindow.h"

#include "workbench/Errors.h"
#include "workbench/Registry.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {

// Each row's test and guideline stand in columns of their own, so that they line up
// whatever the font.
struct TestRow {
    const char* test;
    const char* guideline;
    const char* button;
    const char* caption;
    const char* handler;
    const char* result;
    const char* letter;
};

constexpr TestRow kRows[] = {
    {"The number of 1's and 0's should be equal", "Close to 50% 1's", "OneCount", "One's Count",
     "OneCountClick", "OneResult", "Onepf"},
    {"Select a block size and count the number", "Close to 50% 1's in each block", "BlockCount",
     "Block Count", "BlockCountClick", "BlockCR", "BCpf"},
    {"Count the runs of 1's and 0's", "medium oscillation between them", "RunsBtn", "Runs Test",
     "RunsBtnClick", "RunRs", "Runpt"},
    {"Count the longest runs in M-bit blocks", "Match the theoretical probabilities", "LRTest",
     "Longest Run", "LRTestClick", "LRRs", "LRpf"},
};

constexpr int kTestWidth = 40, kGuideWidth = 34, kResultWidth = 7, kLetterWidth = 3;

}  // namespace

TRandomForm::TRandomForm(Workbench& w) : Tool(w, "TRandomForm", "Randomness Tests") {
    struct Heading {
        const char* name;
        const char* text;
        int width;
    };
    for (Heading h :
         {Heading{"HeadTest", "Test", kTestWidth}, Heading{"HeadGuide", "Guideline", kGuideWidth},
          Heading{"HeadResult", "Result", kResultWidth}, Heading{"HeadPF", "P/F", kLetterWidth}}) {
        Component& c = add(Kind::Label, h.name, {}, h.text);
        c.width = h.width;
        c.monospace = h.width <= kResultWidth;  // over the monospaced result fields
    }
    for (const TestRow& r : kRows) {
        add(Kind::Label, std::string(r.button) + "Test", {}, r.test).width = kTestWidth;
        add(Kind::Label, std::string(r.button) + "Guide", {}, r.guideline).width = kGuideWidth;
        button(r.button, r.caption, r.handler);
        for (const char* name : {r.result, r.letter}) {
            const bool result = name == r.result;
            Component& c = add(Kind::Label, name, {}, std::string(result ? 6 : 1, ' '));
            c.monospace = true;
            c.background = "#ffffe1";
            c.width = result ? kResultWidth : kLetterWidth;
        }
    }
    on("OneCountClick", [this] { OneCountClick(); });
    on("BlockCountClick", [this] { BlockCountClick(); });
    on("RunsBtnClick", [this] { RunsBtnClick(); });
    on("LRTestClick", [this] { LRTestClick(); });
    add(Kind::Label, "BlockGuide2", {}, "1's in each block");
    add(Kind::Label, "BlockSizeLabel", {}, "ENTER BLOCK SIZE:");
    add(Kind::Edit, "BlockSize", {}, "3").width = 6;
    add(Kind::Label, "LRGuide2", {}, "Select the Block Size:");
    Component& blocks = add(Kind::Radio, "Blocks", {});
    blocks.items = {"M=8", "M=128"};
    blocks.index = -1;
    add(Kind::Label, "NoBtxt", "Number of Bits:", "0").width = 8;
    add(Kind::Label, "Ignored", {}, "").color = "gray";
    add(Kind::Label, "Explain", {},
        "Load takes the binary digits 0 and 1 of the ciphertext pane (other characters are "
        "skipped), at most 20,000 of them. A test passes (P) when its P-value is at least "
        "0.01. One's Count shows the proportion of ones; the other tests show their P-value.")
        .width = 80;
    Component& details = add(Kind::Report, "Details", "P-values in full");
    details.monospace = true;
    details.width = 80;
    details.height = 6;
    enableCommand("OneCountClick", false);

    auto top = [](const std::string& name) { return column({item(name), stretch()}); };
    auto testRow = [&](const TestRow& r, std::vector<Layout> extra) {
        std::vector<Layout> test{item(std::string(r.button) + "Test")};
        for (auto& e : extra) test.push_back(std::move(e));
        return row({column(std::move(test)), top(std::string(r.button) + "Guide"), top(r.result),
                    top(r.letter), top(r.button), stretch()});
    };
    layout = column(
        {row({item("HeadTest"), item("HeadGuide"), item("HeadResult"), item("HeadPF"), stretch()}),
         testRow(kRows[0], {}),
         testRow(kRows[1], {item("BlockGuide2"),
                            row({item("BlockSizeLabel"), item("BlockSize"), stretch()})}),
         testRow(kRows[2], {}),
         testRow(kRows[3], {row({item("LRGuide2"), item("Blocks"), stretch()})}),
         row({item("NoBtxt"), item("Ignored"), stretch()}), item("Explain"), item("Details")});
    menu = {{"Load", "Load1Click", [this] { Load1Click(); }}, {"Quit", "Quit1Click", close()}};
}

void TRandomForm::Load1Click() {
    LoadedBits loaded = loadBits(wb.cipher.lines());
    bits_ = std::move(loaded.bits);
    setText("NoBtxt", std::to_string(bits_.size()));
    setText("Ignored", loaded.ignored ? format("(the first %zu; %zu further digits not loaded)",
                                               kMaxRandomnessBits, loaded.ignored)
                                      : std::string());
    enableCommand("OneCountClick", true);
}

void TRandomForm::showResult(const char* result, const char* letter, double value, double p) {
    setText(result, format("%6.2f", value));
    setText(letter, p >= kRandomnessPassLevel ? "P" : "F");
}

void TRandomForm::detail(std::string line) {
    c("Details").appendLines({std::move(line)});
}

void TRandomForm::OneCountClick() {
    FrequencyResult r = frequencyTest(bits_);
    showResult("OneResult", "Onepf", r.proportion, r.p);
    detail(format("Frequency: %zu ones in %zu bits, P-value %.6f", r.ones, bits_.size(), r.p));
}

void TRandomForm::BlockCountClick() {
    const long long m = intValue("BlockSize");
    if (m < 1) throw UserError(format("The block size must be at least 1, not %lld.", m));
    BlockFrequencyResult r = blockFrequencyTest(bits_, static_cast<std::size_t>(m));
    showResult("BlockCR", "BCpf", r.p, r.p);
    detail(format("Block frequency, M=%lld: %zu blocks, chi-square %.6f, P-value %.6f", m, r.blocks,
                  r.chiSquare, r.p));
}

void TRandomForm::RunsBtnClick() {
    RunsResult r = runsTest(bits_);
    showResult("RunRs", "Runpt", r.p, r.p);
    detail(format("Runs: %zu runs, P-value %.6f", r.runs, r.p) +
           (r.prerequisiteFailed ? ". Note: the proportion of ones is too far from 1/2 for this "
                                   "P-value to mean much; the frequency test fails first."
                                 : ""));
}

void TRandomForm::LRTestClick() {
    const int choice = c("Blocks").index;
    if (choice < 0) throw UserError("Choose a block size first: M=8 or M=128.");
    const std::size_t m = choice == 0 ? 8 : 128;
    LongestRunResult r = longestRunTest(bits_, m);
    showResult("LRRs", "LRpf", r.p, r.p);
    std::string counts;
    for (std::size_t k : r.counts) counts += (counts.empty() ? "" : " ") + std::to_string(k);
    detail(format("Longest run, M=%zu: %zu blocks, classes %s, chi-square %.6f, P-value %.6f", m,
                  r.blocks, counts.c_str(), r.chiSquare, r.p));
}

QOR_REGISTER_TOOL(TRandomForm, "Randomness Tests");

}  // namespace qor
