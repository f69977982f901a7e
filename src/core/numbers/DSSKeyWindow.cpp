#include "numbers/DSSKeyWindow.h"

#include "numbers/BigNat.h"
#include "numbers/DSS.h"
#include "numbers/KeyFile.h"
#include "numbers/NumberField.h"
#include "numbers/RSA.h"
#include "workbench/Errors.h"
#include "workbench/Registry.h"
#include "workbench/RunContext.h"
#include "workbench/TextFile.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {
constexpr int kNumberWidth = 64;  // p may have 193 digits; the field scrolls
constexpr const char* kInfo = "#ffffe1";

// What every search shows after a step of its prime test.
void showStep(RunContext& ctx, const DssStep& s) {
    if (s.what == DssStep::What::Round)
        ctx.set("act", "testing for prime " + std::to_string(s.count));
    ctx.set("time", ctx.elapsed());
    ctx.setProgress(-1, ctx.elapsed());
}
}  // namespace

Tdsskeyform::Tdsskeyform(Workbench& w) : NumberTool(w, "Tdsskeyform", "DSS Key Generation") {
    numberField(*this, "nf", "Number of Bits in q:", 6);
    numberField(*this, "qvalue", "q:", kNumberWidth);
    numberField(*this, "pvalue", "p:", kNumberWidth);
    numberField(*this, "gvalue", "g:", kNumberWidth);
    numberField(*this, "time", "Time", 9).background = kInfo;
    numberField(*this, "act", "Action", 24).background = kInfo;
    numberField(*this, "sts", {}, 40).background = kInfo;
    add(Kind::Memo, "SD").visible = false;
    button("Button1", "STOP", "Button1Click", Action::stopRun());
    Component& hint =
        add(Kind::Label, "hint", {},
            format("Find q, then p = 2kq + 1 with p of 6 times the bits of q rounded up to a "
                   "multiple of 64, then g of order q. q may have %lld to %lld bits.",
                   kDssMinQBits, kDssMaxQBits));
    hint.color = "gray";
    hint.width = 90;

    layout = column({row({group("  Parameters  ", {item("nf")}),
                          group("  Run Progress  ", {item("time"), item("act")}),
                          group("  Status", {item("sts")}), stretch()}),
                     group("  Results", {item("qvalue"), item("pvalue"), item("gvalue")}),
                     row({item("hint"), stretch(), item("Button1")}), item("SD"), stretch()});

    menu = {{"Create Keys",
             {},
             {{"Find q", "Findq1Click", [this] { return Findq1Click(); }},
              {"Find p", "Findp1Click", [this] { return Findp1Click(); }},
              {"Find g", "Findg1Click", [this] { return Findg1Click(); }},
              {"Save", "Save1Click", [this] { Save1Click(); }}}},
            {"Help"},  // no action
            {"Quit", "Quit1Click", close()}};
    defaultCommand = "Findq1Click";
}

bool Tdsskeyform::inputsPresent(std::initializer_list<Check> checks) {
    setText("sts", "");
    return NumberTool::inputsPresent("sts", checks);
}

long long Tdsskeyform::qBits() const {
    const long long bits = intValue("nf");
    checkDssQBits(bits);
    return bits;
}

void Tdsskeyform::startClock() {
    setText("time", elapsedStamp(0));
    setText("act", "");
}

Work Tdsskeyform::Findq1Click() {
    if (!inputsPresent({{"Enter the size of q (in bits)", missing("nf")}})) return {};
    const long long bits = qBits();
    startClock();
    return [this, bits](RunContext& ctx) {
        DssSearch r = findDssQ(bits, wb.random, [&](const DssStep& s) {
            if (s.what == DssStep::What::Candidate) {
                ctx.set("sts", "Generating Random Number " + std::to_string(s.count));
                ctx.set("act", "Testing for prime " + std::to_string(s.count));
            }
            showStep(ctx, s);
            return !ctx.stopRequested();
        });
        ctx.set("time", ctx.elapsed());
        if (r.status == DssSearch::Status::Stopped) {
            ctx.set("sts", "Stopped before finding q");
            return;
        }
        ctx.set("sts", "Found a value for q");
        ctx.set("qvalue", r.value);
        // They belonged to the old q: saved with the new one they would sign nothing.
        ctx.set("pvalue", "");
        ctx.set("gvalue", "");
    };
}

Work Tdsskeyform::Findp1Click() {
    if (!inputsPresent({{"Enter the size of q (in bits)", missing("nf")},
                        {"Find a value for q", missing("qvalue")}}))
        return {};
    const long long bits = qBits();
    const std::string q = number("qvalue");
    if (BigNat::fromDecimal(q).bitLength() > static_cast<std::size_t>(bits))
        throw UserError(format("q has more than %lld bits: find q again or enter its size", bits));
    startClock();
    // The candidates pass through the p field; a stop puts back what it held.
    return [this, bits, q, before = text("pvalue")](RunContext& ctx) {
        DssSearch r = findDssP(bits, q, wb.random, [&](const DssStep& s) {
            if (s.what == DssStep::What::Candidate) {
                ctx.set("sts", "Testing possible p - try " + std::to_string(s.count));
                ctx.set("pvalue", s.value);
            }
            showStep(ctx, s);
            return !ctx.stopRequested();
        });
        ctx.set("time", ctx.elapsed());
        if (r.status == DssSearch::Status::Stopped) {
            ctx.set("sts", "Stopped before finding p");
            ctx.set("pvalue", before);
            return;
        }
        ctx.set("sts", "Found a value for p");
        ctx.set("pvalue", r.value);
        ctx.set("gvalue", "");  // made for the old p
    };
}

Work Tdsskeyform::Findg1Click() {
    if (!inputsPresent(
            {{"Find a value for p", missing("pvalue")}, {"Find a value for q", missing("qvalue")}}))
        return {};
    const std::string p = number("pvalue");
    const std::string q = number("qvalue");
    dssCofactor(p, q);  // refuses numbers that make no g
    startClock();
    setText("sts", "Looking for a possible g");
    return [this, p, q](RunContext& ctx) {
        DssSearch r = findDssG(p, q, wb.random, [&](const DssStep& s) {
            ctx.set("act", "finding h - " + std::to_string(s.count));
            showStep(ctx, s);
            return !ctx.stopRequested();
        });
        ctx.set("time", ctx.elapsed());
        if (r.status == DssSearch::Status::Stopped) {
            ctx.set("sts", "Failed (try again)");
            return;
        }
        ctx.set("sts", "Value for g found");
        ctx.set("gvalue", r.value);
    };
}

void Tdsskeyform::Save1Click() {
    // A key file with an empty line would load as a key that signs nothing.
    if (!inputsPresent({{"Find a value for q", missing("qvalue")},
                        {"Find a value for p", missing("pvalue")},
                        {"Find a value for g", missing("gvalue")}}))
        return;
    std::vector<std::string> lines = {text("qvalue"), text("pvalue"), text("gvalue")};
    c("SD").setLines(lines);
    saveKeyFile(wb, "Save global keys as", lines);
}

QOR_REGISTER_TOOL(Tdsskeyform, "DSS Key Generation");

}  // namespace qor
