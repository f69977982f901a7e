#include "ciphers/stream/LFSRStructureWindow.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "ciphers/stream/CellularAutomata.h"
#include "ciphers/stream/Fips140Tests.h"
#include "ciphers/stream/StreamCipherWindow.h"
#include "workbench/Errors.h"
#include "workbench/Registry.h"
#include "workbench/RunContext.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {

std::string registerText(const Lfsr& r) {
    return cellDigits(r) + "/" + tapDigits(r);
}

std::string cellHandler(int k) {
    return "Edit" + std::to_string(k) + "Click";
}
std::string tapHandler(int k) {
    return "Panel" + std::to_string(k) + "Click";
}

// Cells as boxes in a row, a tap line rising from each tapped cell to the XOR bar, the XOR
// at the left feeding cell 0, and the output leaving the last cell. The picture keeps one
// size whatever the register's, so the window does not change shape.
CanvasState registerDrawing(const Lfsr& r) {
    using T = CanvasShape::Type;
    CanvasState d;
    d.width = 1000;
    d.height = 150;
    const double barY = 34, cellTop = 74;
    const double pitch = std::min(44.0, 760.0 / r.size);
    const double cellW = pitch * 0.78;
    const double cellH = std::clamp(cellW + 4, 20.0, 30.0);
    // Room for the XOR and feedback path on the left, the output arrow and its words on
    // the right; the whole centred.
    const double span = 55 + r.size * pitch + 130;
    const double left = (d.width - span) / 2 + 55;
    const double xorX = left - 40, xorR = 11;
    const char* ink = "#303030";
    const char* tapInk = "#1f5fbf";
    auto centre = [&](int k) { return left + k * pitch + cellW / 2; };
    auto line = [&](double x1, double y1, double x2, double y2, const char* color, double w,
                    bool arrow = false) {
        CanvasShape s;
        s.type = T::Line;
        s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
        s.color = color;
        s.width = w;
        s.arrow = arrow;
        d.shapes.push_back(s);
    };
    auto text = [&](double x, double y, std::string t, const char* color, bool bold = false) {
        CanvasShape s;
        s.type = T::Text;
        s.x1 = x, s.y1 = y;
        s.text = std::move(t);
        s.color = color;
        s.bold = bold;
        d.shapes.push_back(s);
    };

    int lastTap = -1;
    for (int k = 0; k < r.size; ++k)
        if (r.tapped(k)) lastTap = k;
    // The XOR bar, from the XOR to the last tap, and the feedback path down into cell 0.
    if (lastTap >= 0) line(xorX + xorR, barY, centre(lastTap), barY, tapInk, 2.5);
    line(xorX, barY + xorR, xorX, cellTop + cellH / 2, ink, 2);
    line(xorX, cellTop + cellH / 2, left - 1, cellTop + cellH / 2, ink, 2, true);
    CanvasShape x;
    x.type = T::Circle;
    x.x1 = xorX, x.y1 = barY, x.x2 = xorR;
    x.fill = "white";
    x.color = ink;
    x.width = 2;
    d.shapes.push_back(x);
    line(xorX - xorR, barY, xorX + xorR, barY, ink, 2);
    line(xorX, barY - xorR, xorX, barY + xorR, ink, 2);
    text(xorX, barY - 24, "XOR", ink, true);
    text(xorX - 2, cellTop + cellH + 22, "feedback", "gray");

    const bool everyNumber = pitch >= 24;
    for (int k = 0; k < r.size; ++k) {
        const double x0 = left + k * pitch;
        // The space above a cell turns its tap on and off.
        CanvasShape area;
        area.type = T::Box;
        area.x1 = x0, area.y1 = barY - 6, area.x2 = x0 + cellW, area.y2 = cellTop - 2;
        area.color = "transparent";
        area.command = tapHandler(k);
        area.hint =
            format("Cell %d is %s: click to change", k, r.tapped(k) ? "tapped" : "not tapped");
        d.shapes.push_back(area);
        if (r.tapped(k)) {
            line(centre(k), cellTop, centre(k), barY, tapInk, 2.5);
            CanvasShape dot;
            dot.type = T::Circle;
            dot.x1 = centre(k), dot.y1 = barY, dot.x2 = 3.5;
            dot.fill = tapInk;
            dot.color = tapInk;
            d.shapes.push_back(dot);
        }
        CanvasShape cell;
        cell.type = T::Box;
        cell.x1 = x0, cell.y1 = cellTop, cell.x2 = x0 + cellW, cell.y2 = cellTop + cellH;
        const bool one = r.cell(k);
        cell.text = one ? "1" : "0";
        cell.fill = one ? "#1f3b73" : "white";
        cell.color = one ? "white" : ink;
        cell.bold = true;
        cell.width = 1.5;
        cell.command = cellHandler(k);
        cell.hint = format("Cell %d holds %d: click to flip it", k, one ? 1 : 0);
        d.shapes.push_back(cell);
        if (everyNumber || k % 4 == 0 || k == r.size - 1)
            text(centre(k), cellTop + cellH + 14, std::to_string(k), "gray");
        if (k + 1 < r.size && pitch - cellW >= 6)
            line(x0 + cellW, cellTop + cellH / 2, x0 + pitch, cellTop + cellH / 2, ink, 1);
    }
    const double outX = left + (r.size - 1) * pitch + cellW;
    line(outX, cellTop + cellH / 2, outX + 46, cellTop + cellH / 2, ink, 2, true);
    text(outX + 84, cellTop + cellH / 2, "key bit", ink);
    text(outX + 84, cellTop + cellH / 2 + 16, format("next: %d", r.output()), "gray");
    return d;
}

std::vector<std::string> countLines(const std::size_t* counts, std::size_t n, int first) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < n; ++i)
        out.push_back(std::to_string(first + static_cast<int>(i)) + "  " +
                      std::to_string(counts[i]));
    return out;
}

}  // namespace

TLFSRForm::TLFSRForm(Workbench& w)
    : Tool(w, "TLFSRForm", "LFSR Structure"), chain_(kMaxLfsrCells, '0') {
    Component& reg = add(Kind::Canvas, "Register");
    reg.text = "0000/0000";
    add(Kind::Label, "Loaded", {}, " ");
    add(Kind::Label, "DrawingHint", {},
        "Click a cell to flip its bit, or the space above it to tap it or not. Coming back to "
        "this window loads the register from the Stream Cipher window again.")
        .color = "gray";
    add(Kind::Edit, "NC", "Enter number of cycles:", "0").width = 8;
    Component& animate = add(Kind::Check, "Animate", "Show the register moving during tests");
    animate.checked = true;
    animate.hint = "Unchecked, a test gives its result at once";
    button("StopTest", "Stop", "Stop1Click", Action::stopRun());
    Component& out = add(Kind::Report, "LFSROut", "KEY STRING");
    out.monospace = true;
    out.width = 50;
    out.height = 16;
    layout =
        column({item("Register"), item("Loaded"), item("DrawingHint"),
                row({item("NC"), item("Animate"), item("StopTest"), stretch()}), item("LFSROut")});
    menu = {{"Run", "Run1Click", [this] { Run1Click(); }},
            {"Test",
             {},
             {{"Ones Count", "OnesCount1Click", [this] { return OnesCount1Click(); }},
              {"Poker", "Poker1Click", [this] { return Poker1Click(); }},
              {"Runs and Gaps", "RunsandGaps1Click", [this] { return RunsandGaps1Click(); }}}},
            {"Print"},  // no action
            {"Quit", "Quit1Click", close()}};
    for (int k = 0; k < kMaxLfsrCells; ++k) {
        on(cellHandler(k), [this, k] { toggle(k, false); });
        on(tapHandler(k), [this, k] { toggle(k, true); });
    }
    refresh();
}

Lfsr TLFSRForm::shownRegister() const {
    const std::string& t = text("Register");
    const std::size_t slash = t.find('/');
    const std::string cells = t.substr(0, slash);
    const std::string taps = slash == std::string::npos ? std::string() : t.substr(slash + 1);
    const bool binary = cells.find_first_not_of("01") == std::string::npos &&
                        taps.find_first_not_of("01") == std::string::npos;
    if (!binary || cells.empty() || cells.size() > static_cast<std::size_t>(kMaxLfsrCells) ||
        taps.size() > cells.size())
        throw UserError(
            "The register must be written as its cells and then its taps in binary digits, "
            "cell 0 first, with \"/\" between, such as 1000/1001 (1 to 48 cells).");
    return lfsrFromDigits(static_cast<int>(cells.size()), cells, taps);
}

void TLFSRForm::showRegister(const Lfsr& r) {
    setText("Register", registerText(r));
}

void TLFSRForm::FormActivate() {
    // A test in progress owns the register until it ends.
    if (running()) return;
    auto& stream = dynamic_cast<TStreamForm&>(wb.tool("TStreamForm"));
    Component& loaded = c("Loaded");
    try {
        const Lfsr r = stream.registerFromFields();
        showRegister(r);
        // An empty key field stands for all zeros; empty quotes would read as a fault.
        auto keyText = [&](const char* field) {
            const std::string& key = stream.text(field);
            return key.find_first_not_of(' ') == std::string::npos ? std::string("none (all 0)")
                                                                   : "\"" + key + "\"";
        };
        loaded.text = format(
            "%d cells from the Stream Cipher window: initial key %s, "
            "feedback key %s.",
            r.size, keyText("StreamInit").c_str(), keyText("StreamFeedback").c_str());
        loaded.color = {};
    } catch (const UserError& e) {
        // Said in the window rather than in a message that would come back at every
        // activation; the drawing keeps the last register.
        loaded.text = std::string("The Stream Cipher window has no valid register: ") + e.what();
        loaded.color = "red";
    }
    refresh();
}

void TLFSRForm::refresh() {
    Component& reg = c("Register");
    try {
        reg.canvas = registerDrawing(shownRegister());
    } catch (const UserError&) {
        reg.canvas = CanvasState{1000, 150, {}};
    }
}

void TLFSRForm::toggle(int k, bool tap) {
    Lfsr r = shownRegister();
    if (k >= r.size) return;
    (tap ? r.taps : r.cells) ^= std::uint64_t{1} << k;
    showRegister(r);
    refresh();
}

void TLFSRForm::Run1Click() {
    const long long m = intValue("NC");
    if (m < 0 || m > kMaxCycles)
        throw UserError(format("The number of cycles must lie between 0 and %lld, but is %lld.",
                               kMaxCycles, m));
    Lfsr r = shownRegister();
    const std::string bits = lfsrKeyStream(r, static_cast<std::size_t>(m));
    c("LFSROut").setLines(digitLines(bits, 48));
    showRegister(r);
    refresh();
}

Work TLFSRForm::OnesCount1Click() {
    return runTest(Test::OnesCount);
}
Work TLFSRForm::Poker1Click() {
    return runTest(Test::Poker);
}
Work TLFSRForm::RunsandGaps1Click() {
    return runTest(Test::RunsAndGaps);
}

Work TLFSRForm::runTest(Test test) {
    const Lfsr start = shownRegister();
    // The chain: the register, then the cells past its size, which only delay its output.
    std::string cells = cellDigits(start) + chain_.substr(static_cast<std::size_t>(start.size));
    Lfsr chain = lfsrFromDigits(kMaxLfsrCells, cells, tapDigits(start));
    const bool animate = c("Animate").checked;
    c("LFSROut").setLines({});
    return [this, test, chain, animate, size = start.size](RunContext& ctx) mutable {
        using Clock = std::chrono::steady_clock;
        const bool paced = animate && ctx.watched();
        const auto begin = Clock::now();
        auto lastShown = begin;
        auto visible = [&] {
            return registerText(lfsrFromDigits(size, cellDigits(chain), tapDigits(chain)));
        };
        // Ones count and poker read the bit before each step; runs and gaps also the bit
        // after the last step.
        std::string sample;
        sample.reserve(kFipsSampleBits + 1);
        bool stopped = false;
        std::size_t cycle = 0;
        while (cycle < kFipsSampleBits) {
            sample.push_back(chain.step() ? '1' : '0');
            ++cycle;
            if (cycle % 50 != 0) continue;
            if (ctx.stopRequested()) {
                stopped = true;
                break;
            }
            if (!paced) continue;
            const auto due =
                begin + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                            kAnimatedSeconds * static_cast<double>(cycle) /
                            static_cast<double>(kFipsSampleBits)));
            std::this_thread::sleep_until(due);
            if (Clock::now() - lastShown >= std::chrono::milliseconds(40)) {
                lastShown = Clock::now();
                ctx.set("Register", visible());
                ctx.setLines("LFSROut", {format(" Cycle = %zu", cycle - cycle % 10)});
                ctx.setProgress(static_cast<double>(cycle) / kFipsSampleBits,
                                format("Cycle %zu of %zu", cycle, kFipsSampleBits));
            }
        }
        ctx.set("Register", visible());
        ctx.post([this, all = cellDigits(chain)] { chain_ = all; });
        std::vector<std::string> lines{format(" Cycle = %zu", cycle - cycle % 10)};
        if (stopped) {
            lines.insert(lines.end(), {" ", "  Stopped before the test was done "});
            ctx.setLines("LFSROut", std::move(lines));
            return;
        }
        switch (test) {
            case Test::OnesCount: {
                const OnesCountResult r = onesCountTest(sample);
                lines.insert(lines.end(),
                             {" Ones Count = " + std::to_string(r.ones), " ",
                              r.passed ? "  Passes the Ones Count Test (Monobit test) "
                                       : "  Fails the Ones Count Test (Monobit test) "});
                break;
            }
            case Test::Poker: {
                const PokerResult r = pokerTest(sample);
                lines.push_back("    Hex counts   ");
                for (auto& l : countLines(r.counts.data(), r.counts.size(), 0))
                    lines.push_back(std::move(l));
                lines.insert(lines.end(),
                             {" ", format("%.15g", r.x), " ",
                              r.passed ? "  Passes the Poker Test  " : "  Fails the Poker Test "});
                break;
            }
            case Test::RunsAndGaps: {
                sample.push_back(chain.output() ? '1' : '0');
                const RunsAndGapsResult r = runsAndGapsTest(sample);
                lines.insert(lines.end(), {"    Run and Gap counts   ", "   Gaps "});
                for (auto& l : countLines(r.gaps.data(), r.gaps.size(), 1))
                    lines.push_back(std::move(l));
                lines.insert(lines.end(), {" ", "   Runs "});
                for (auto& l : countLines(r.runs.data(), r.runs.size(), 1))
                    lines.push_back(std::move(l));
                lines.insert(lines.end(), {" ", r.passed ? "  Passes the Run Gap Test  "
                                                         : "  Fails the Run Gap Test "});
                break;
            }
        }
        ctx.setLines("LFSROut", std::move(lines));
    };
}

QOR_REGISTER_TOOL(TLFSRForm, "LFSR Structure");

}  // namespace qor
