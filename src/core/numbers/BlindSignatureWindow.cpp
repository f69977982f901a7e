#include "numbers/BlindSignatureWindow.h"

#include "mainwindow/TextForms.h"
#include "numbers/BlindSignature.h"
#include "numbers/KeyFile.h"
#include "numbers/LongInt.h"
#include "numbers/NumberField.h"
#include "numbers/RSA.h"
#include "workbench/Errors.h"
#include "workbench/Registry.h"
#include "workbench/RunContext.h"
#include "workbench/TextFile.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {
constexpr int kNumberWidth = 60;  // n may have 200 digits; the field scrolls
constexpr const char* kInfo = "#ffffe1";
constexpr const char* kManualStop = " Manual Stop";

void progress(RunContext& ctx, size_t done, size_t count) {
    ctx.set("rptTime", ctx.elapsed());
    ctx.setProgress(static_cast<double>(done) / static_cast<double>(count),
                    format("block %zu of %zu", done, count));
}
}  // namespace

Tbsform::Tbsform(Workbench& w) : NumberTool(w, "Tbsform", "Blind Signature Form") {
    auto field = [this](const std::string& name, const std::string& caption, int width,
                        const std::string& text = {}) -> Component& {
        return numberField(*this, name, caption, width, text);
    };
    field("nvalue", "n:", kNumberWidth);
    field("evalue", "e:", kNumberWidth);
    field("dvalue", "d:", kNumberWidth);
    field("rsablock", "Block Size (bits)", 5, "16");
    field("bvalue", "b:", kNumberWidth);
    field("b1value", "binv:", kNumberWidth);
    field("Bsize", "Block Size:", 5, "16");
    Component& blind = add(Kind::Report, "blindmessage", "Blind Message");
    blind.monospace = true;
    blind.width = 44;
    blind.height = 12;
    Component& signedArea = add(Kind::Memo, "signedmessage");
    signedArea.monospace = true;
    signedArea.width = 44;
    signedArea.height = 12;
    add(Kind::Label, "signedw", {}, "Signed Message /w blind");
    add(Kind::Label, "signedwo", {}, "Signed Message - Blind Removed").visible = false;
    field("rptTime", {}, 9).background = kInfo;
    field("err", {}, 36, "none").background = kInfo;
    button("Button1", "Stop", "Button1Click", Action::stopRun());
    add(Kind::Memo, "invalues").visible = false;
    Component& hint =
        add(Kind::Label, "hint", {},
            "Create blinds the plaintext; Sign, Remove Blinds and Recover Plaintext follow. "
            "Each block of k bits must be less than n.");
    hint.color = "gray";
    hint.width = 96;

    layout = column(
        {row({group("  Signing Key  ",
                    {item("nvalue"), item("evalue"), item("dvalue"), item("rsablock")}),
              group("  Random Number   ", {item("bvalue"), item("b1value"), item("Bsize")})}),
         row({item("blindmessage"),
              column({item("signedw"), item("signedwo"), item("signedmessage")})}),
         row({group("  Time  ", {item("rptTime")}), group("  Error Messages  ", {item("err")}),
              stretch(), item("Button1")}),
         row({item("hint"), stretch()}), item("invalues")});

    menu = {{"Parameters",
             {},
             {{"Find Inverse", "FindInverse1Click", [this] { FindInverse1Click(); }},
              {"Save", "Save1Click", [this] { Save1Click(); }},
              {"Load", "Load1Click", [this] { Load1Click(); }}}},
            {"Blind Message",
             {},
             {{"Create", "Create1Click", [this] { return Create1Click(); }},
              {"Save", "Save2Click", [this] { Save2Click(); }}}},
            {"Signed Message",
             {},
             {{"Sign", "Sign2Click", [this] { return Sign2Click(); }},
              {"Load", "Load2Click", [this] { Load2Click(); }},
              {"Save", "Save3Click", [this] { Save3Click(); }},
              {"Remove Blinds", "RemoveBlinds1Click", [this] { return RemoveBlinds1Click(); }},
              {"Recover Plaintext", "RecoverPlaintext1Click",
               [this] { return RecoverPlaintext1Click(); }}}},
            {"Help"},  // no action
            {"Quit", "Quit1Click", close()}};
}

std::string Tbsform::modulus() const {
    std::string n = number("nvalue");
    if (n == "0") throw UserError("n must not be 0");
    return n;
}

std::vector<std::string> Tbsform::areaNumbers(const std::string& area) const {
    std::vector<std::string> numbers;
    for (const std::string& line : c(area).lines) {
        if (line.empty()) continue;
        numbers.push_back(rsaNumber(line));
    }
    return numbers;
}

void Tbsform::startClock(const char* errText) {
    setText("err", errText);
    setText("rptTime", elapsedStamp(0));
}

void Tbsform::FindInverse1Click() {
    const std::string n = modulus();
    const std::string b = number("bvalue");
    setText("b1value", exeuclid(b, n));
}

void Tbsform::Save1Click() {
    std::vector<std::string> lines = {text("nvalue"), text("evalue"), text("dvalue"),
                                      text("bvalue")};
    c("invalues").setLines(lines);
    // The file holds the private exponent d.
    saveKeyFile(wb, "Save parameters as", lines, true);
}

void Tbsform::Load1Click() {
    auto path = wb.ui().openFileName({"Open parameters", "", "txt"});
    if (!path) return;
    std::vector<std::string> lines = readTextFile(*path);
    // A short file changes no field: half a key is worse than the old one.
    if (lines.size() < 4)
        throw UserError(format("%s holds %zu line(s); the parameters are four lines: n, e, d, b",
                               baseName(*path).c_str(), lines.size()));
    c("invalues").setLines(lines);
    setText("nvalue", lines[0]);
    setText("evalue", lines[1]);
    setText("dvalue", lines[2]);
    setText("bvalue", lines[3]);
}

Work Tbsform::Create1Click() {
    startClock("none");
    const int k = rsaBlockSize(intValue("Bsize"));
    if (!inputsPresent("err", {{"Missing value for b", missing("bvalue")},
                               {"Missing value for e", missing("evalue")},
                               {"Missing value for n", missing("nvalue")}}))
        return {};
    const std::string n = modulus();
    const std::string e = number("evalue");
    const std::string b = number("bvalue");
    std::vector<std::string> blocks = textToBlocks(wb.plain.lines(), k);
    // A block not below n would not come back from its signature.
    if (size_t bad = firstBlockNotBelow(blocks, n))
        throw UserError(
            format("Block %zu of the plaintext (%s) is not less than n: choose a "
                   "smaller block size or a larger n",
                   bad, blocks[bad - 1].c_str()));
    c("blindmessage").setLines({});  // the last message's blocks never stay on show
    wb.beginOutput(PaneId::Cipher, {});
    return [n, e, b, blocks = std::move(blocks)](RunContext& ctx) {
        const std::string factor = blindingFactor(b, e, n);
        std::vector<std::string> blinded;
        blinded.reserve(blocks.size());
        for (const std::string& m : blocks) {
            if (ctx.stopRequested()) {
                ctx.set("err", kManualStop);
                return;
            }
            blinded.push_back(blindBlock(m, factor, n));
            progress(ctx, blinded.size(), blocks.size());
        }
        ctx.setLines("blindmessage", std::move(blinded));
        ctx.set("rptTime", ctx.elapsed());
    };
}

Work Tbsform::Sign2Click() {
    startClock("");
    if (!inputsPresent("err", {{"missing value for n", missing("nvalue")},
                               {"missing value for d", missing("dvalue")},
                               {"missing blind message", c("blindmessage").lines.empty()}}))
        return {};
    const std::string n = modulus();
    const std::string d = number("dvalue");
    std::vector<std::string> blinded = areaNumbers("blindmessage");
    c("signedmessage").setLines({});
    return [n, d, blinded = std::move(blinded)](RunContext& ctx) {
        std::vector<std::string> signedBlocks;
        signedBlocks.reserve(blinded.size());
        for (const std::string& x : blinded) {
            if (ctx.stopRequested()) {
                ctx.set("err", kManualStop);
                return;
            }
            signedBlocks.push_back(signBlock(x, d, n));
            progress(ctx, signedBlocks.size(), blinded.size());
        }
        ctx.setLines("signedmessage", std::move(signedBlocks));
        ctx.setVisible("signedw", true);
        ctx.setVisible("signedwo", false);
        ctx.set("rptTime", ctx.elapsed());
    };
}

Work Tbsform::RemoveBlinds1Click() {
    startClock("none");
    if (!inputsPresent("err", {{"missing value for binv", missing("b1value")},
                               {"missing value for n", missing("nvalue")},
                               {"missing the signed message", c("signedmessage").lines.empty()}}))
        return {};
    if (text("b1value") == "none")
        throw UserError("b has no inverse modulo n: choose another b and find its inverse");
    const std::string binv = number("b1value");
    const std::string n = modulus();
    std::vector<std::string> signatures = areaNumbers("signedmessage");
    wb.beginOutput(PaneId::Cipher, {});
    // The signed message stays as it is until every blind is removed: a stop loses nothing.
    return [this, n, binv, signatures = std::move(signatures)](RunContext& ctx) {
        std::vector<std::string> plainSignatures;
        plainSignatures.reserve(signatures.size());
        for (const std::string& y : signatures) {
            if (ctx.stopRequested()) {
                ctx.set("err", kManualStop);
                return;
            }
            plainSignatures.push_back(unblindBlock(y, binv, n));
            progress(ctx, plainSignatures.size(), signatures.size());
        }
        ctx.post(
            [this, lines = plainSignatures]() mutable { wb.cipher.appendLines(std::move(lines)); });
        ctx.setLines("signedmessage", std::move(plainSignatures));
        ctx.setVisible("signedw", false);
        ctx.setVisible("signedwo", true);
        ctx.set("rptTime", ctx.elapsed());
    };
}

Work Tbsform::RecoverPlaintext1Click() {
    startClock("");
    if (!inputsPresent("err", {{"missing value for n", missing("nvalue")},
                               {"missing value for e", missing("evalue")},
                               {"missing signed message", c("signedmessage").lines.empty()}}))
        return {};
    const std::string n = modulus();
    const std::string e = number("evalue");
    const int k = rsaBlockSize(intValue("rsablock"));
    std::vector<std::string> signatures = areaNumbers("signedmessage");
    wb.beginOutput(PaneId::Plain, {});
    return [this, n, e, k, signatures = std::move(signatures)](RunContext& ctx) {
        std::vector<std::string> blocks;
        blocks.reserve(signatures.size());
        for (const std::string& z : signatures) {
            if (ctx.stopRequested()) {
                ctx.set("err", kManualStop);
                return;
            }
            blocks.push_back(fastex(z, e, n));
            progress(ctx, blocks.size(), signatures.size());
        }
        ctx.post([this, lines = textLines(blocksToText(blocks, k))]() mutable {
            wb.plain.appendLines(std::move(lines));
        });
        ctx.set("rptTime", ctx.elapsed());
    };
}

void Tbsform::Save2Click() {
    saveReport("blindmessage", "txt");
}

void Tbsform::Load2Click() {
    auto path = wb.ui().openFileName({"Open signed message", "", "txt"});
    if (!path) return;
    c("signedmessage").setLines(readTextFile(*path));
}

void Tbsform::Save3Click() {
    saveReport("signedmessage", "txt");
}

QOR_REGISTER_TOOL(Tbsform, "Blind Signature Form");

}  // namespace qor
