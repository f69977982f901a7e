#include "solving/AutomaticSolverWindow.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "solving/AutomaticSolver.h"
#include "workbench/HelpWindow.h"
#include "workbench/Registry.h"
#include "workbench/RunContext.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {
constexpr const char* kIdentify = "Identify";
constexpr const char* kInfo = "#ffffe1";
// Per letter: random letters score about -2, English prose about -0.85.
constexpr double kRandomLetter = -2.0, kEnglishLetter = -0.85;
constexpr size_t kChartBars = 40;
constexpr const char* kFamilyHint =
    "Identify: the family is found from the statistics of the ciphertext and shown here";

double englishFit(double perLetter) {
    return std::clamp(100.0 * (perLetter - kRandomLetter) / (kEnglishLetter - kRandomLetter), 0.0,
                      120.0);
}

std::vector<std::string> inLines(const std::string& letters, size_t width = 60) {
    std::vector<std::string> out;
    for (size_t i = 0; i < letters.size(); i += width) out.push_back(letters.substr(i, width));
    return out;
}

std::vector<std::string> rankingLines(const std::vector<FamilyRank>& ranking) {
    std::vector<std::string> out{"", "Most likely families:"};
    int n = 0;
    for (const auto& r : ranking) {
        if (r.likelihood <= 0.005 && n > 0) continue;
        out.push_back(
            format("%3.0f %%  %s: %s", 100 * r.likelihood, r.kind.c_str(), r.because.c_str()));
        ++n;
    }
    return out;
}
}  // namespace

AutomaticSolverWindow::AutomaticSolverWindow(Workbench& w)
    : Tool(w, "AutomaticSolverWindow", "Automatic Solver") {
    Component& fam = add(Kind::Combo, "family", "Family:");
    fam.items.push_back(kIdentify);
    for (Family f : kFamilies) fam.items.push_back(familyName(f));
    fam.index = 0;
    fam.text = kIdentify;
    fam.hint = kFamilyHint;
    add(Kind::Edit, "Seed", "Seed:", "1").width = 8;
    c("Seed").hint = "The same seed and text give the same search";
    add(Kind::Edit, "Seconds", "Time limit (seconds):", "20").width = 6;
    Component& key = add(Kind::Edit, "key", "Key:");
    key.width = 30;
    key.monospace = true;
    key.background = kInfo;
    add(Kind::Label, "KeyDetail", {}, "");
    Component& msg = add(Kind::Label, "Message", {},
                         "Put the ciphertext in the ciphertext pane and choose Solve.");
    msg.width = 70;
    Component& sol = add(Kind::Report, "Solution", "Best plaintext so far:");
    sol.monospace = true;
    sol.width = 62;
    sol.height = 8;
    Component& stats = add(Kind::Report, "Statistics", "Statistics of the ciphertext:");
    stats.width = 62;
    stats.height = 10;
    Component& chart = add(Kind::Chart, "ScoreChart", "Score over time:");
    chart.chart.title = "Fit to English of the best key";
    chart.chart.xTitle = "Seconds";
    chart.chart.yTitle = "100 = English prose, 0 = random letters";
    add(Kind::Status, "Score").width = 18;
    add(Kind::Status, "Elapsed").width = 10;
    add(Kind::Status, "KeysPerSecond").width = 18;

    layout = column({row({item("family"), item("Seed"), item("Seconds"), stretch()}),
                     row({item("key"), stretch()}), item("KeyDetail"), item("Message"),
                     row({column({item("Solution"), item("Statistics")}), item("ScoreChart")})});
    menu = {{"Solve", "SolveClick", [this] { return SolveClick(); }},
            {"Identify", "IdentifyClick", [this] { IdentifyClick(); }},
            {"Stop", "StopClick", Action::stopRun()},
            {"Use Key", "UseKeyClick", [this] { UseKeyClick(); }},
            {"Help", "Help1Click", help()},
            {"Close", "Close1Click", close()}};
    helpClass = "TAutomaticSolverHelpForm";
    menu[3].hint = "Open the cipher's own window with the key found, to check it there";
    defaultCommand = "SolveClick";
    enableCommand("UseKeyClick", false);
}

void AutomaticSolverWindow::IdentifyClick() {
    const auto model = wb.quadgrams();
    const CipherStats s = cipherStats(wb.cipher.lines(), model->letterFrequencies(), model.get());
    if (s.symbols == 0) throw UserError("The ciphertext pane is empty.");
    std::vector<std::string> lines = statsReport(s);
    for (auto& l : rankingLines(rankFamilies(s))) lines.push_back(l);
    c("Statistics").setLines(lines);
}

Work AutomaticSolverWindow::SolveClick() {
    const auto model = wb.quadgrams();
    std::string noWords;
    const auto words = wb.words(&noWords);
    if (!words) noWords = " Without the word table: " + noWords;
    const std::vector<std::string> lines = wb.cipher.lines();
    // The text a family was identified for; homophonic ciphertexts may hold no letters, and
    // then their symbols stand for it.
    std::string letters = wb.cipher.letterStream();
    if (letters.empty()) {
        for (const auto& l : lines) letters += l + "\n";
        if (letters.find_first_not_of(" \t\r\n") == std::string::npos)
            throw UserError("The ciphertext pane holds no letters to solve.");
    }
    const long long seed = intValue("Seed");
    const int seconds = intInRange("Seconds", 1, 3600, "The time limit");
    Component& fam = c("family");
    // A family that identification chose for another text is chosen afresh.
    if (fam.index == identifiedIndex_ && identifiedText_ != letters) fam.index = 0;
    std::optional<Family> family;
    if (fam.index > 0) family = familyFromName(fam.items[static_cast<size_t>(fam.index)]);
    // The save-changes question comes now, not at the end of the run.
    wb.PlainFileCheck(wb.plain.fileName());
    monitorEntry("Ran Automatic Solver - ");
    setText("key", "");
    setText("KeyDetail", "");
    setText("Message", "Solving ...");
    c("Solution").setLines({});
    c("ScoreChart").chart.labels.clear();
    c("ScoreChart").chart.values.clear();
    setText("Score", "");
    setText("Elapsed", "");
    setText("KeysPerSecond", "");
    carry_ = {};
    enableCommand("UseKeyClick", false);

    return [this, model, words, noWords, lines, letters, seed, seconds, family](RunContext& ctx) {
        SolveOptions o;
        o.seed = static_cast<std::uint64_t>(seed);
        o.seconds = seconds;
        o.words = words.get();
        const auto start = std::chrono::steady_clock::now();
        auto since = [start] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        struct Chart {
            std::vector<std::string> labels;
            std::vector<double> values;
            double lastPosted = -1;
        };
        auto chart = std::make_shared<Chart>();
        auto postChart = [this, &ctx, chart, &since](bool force) {
            const double now = since();
            if (!force && now - chart->lastPosted < 0.25) return;
            chart->lastPosted = now;
            ctx.post([this, labels = chart->labels, values = chart->values] {
                c("ScoreChart").chart.labels = labels;
                c("ScoreChart").chart.values = values;
            });
        };
        SolveHooks hooks;
        hooks.stop = [&ctx] { return ctx.stopRequested(); };
        hooks.tick = [&](long long keys) {
            const double t = since();
            ctx.set("Elapsed", ctx.elapsed());
            if (t > 0.05)
                ctx.set("KeysPerSecond",
                        format("%.0f keys a second", static_cast<double>(keys) / t));
        };
        hooks.improved = [&](const Solution& s) {
            ctx.set("key", s.key);
            ctx.set("KeyDetail",
                    std::string(familyName(s.family)) + (s.detail.empty() ? "" : ": " + s.detail));
            ctx.set("Score", format("score %.3f a letter", s.perQuadgram));
            ctx.setLines("Solution", inLines(letterText(s.plain)));
            chart->labels.push_back(format("%.2f", since()));
            chart->values.push_back(englishFit(s.perQuadgram));
            if (chart->labels.size() > kChartBars) {
                chart->labels.erase(chart->labels.begin());
                chart->values.erase(chart->values.begin());
            }
            postChart(false);
        };
        SolveOutcome out = solveCiphertext(lines, family, *model, o, hooks);
        postChart(true);
        std::vector<std::string> stats = statsReport(out.stats);
        for (auto& l : rankingLines(out.ranking)) stats.push_back(l);
        ctx.setLines("Statistics", stats);
        ctx.set("Elapsed", ctx.elapsed());
        const double t = since();
        if (t > 0)
            ctx.set("KeysPerSecond",
                    format("%.0f keys a second", static_cast<double>(out.solution.keysTried) / t));
        ctx.set("Message", out.message + noWords);
        const Solution& s = out.solution;
        if (!out.trusted) {
            // An answer that cannot be trusted is not shown as one.
            ctx.setLines("Solution", {});
            ctx.set("key", "");
            ctx.set("KeyDetail", "");
            // The chooser says what was tried, so a student knows where to go on.
            const std::string tried =
                out.solution.found()
                    ? "Last run: the text did not read as English as " + triedText(out.tried) + ". "
                    : std::string();
            ctx.post([this, family, tried] {
                Component& chosen = c("family");
                if (!family) {
                    chosen.index = 0;
                    chosen.text = kIdentify;
                }
                chosen.hint = tried + kFamilyHint;
            });
            return;
        }
        ctx.set("key", s.key);
        ctx.set("KeyDetail",
                std::string(familyName(s.family)) + (s.detail.empty() ? "" : ": " + s.detail));
        ctx.set("Score", format("score %.3f a letter", s.perQuadgram));
        ctx.setLines("Solution", inLines(letterText(s.plain)));
        ctx.post([this, s, family, letters] {
            wb.putOutputAsked(PaneId::Plain, ".txt", inLines(letterText(s.plain)));
            carry_ = s.carry;
            enableCommand("UseKeyClick", !carry_.tool.empty());
            c("family").hint = kFamilyHint;
            if (!family) {
                Component& chosen = c("family");
                const auto& items = chosen.items;
                auto it = std::find(items.begin(), items.end(), familyName(s.family));
                chosen.index = static_cast<int>(it - items.begin());
                chosen.text = *it;
                identifiedIndex_ = chosen.index;
                identifiedText_ = letters;
            }
        });
    };
}

void AutomaticSolverWindow::UseKeyClick() {
    if (carry_.tool.empty())
        throw UserError(carry_.note.empty() ? "There is no key to use yet: solve first."
                                            : "The key cannot be used there: " + carry_.note + ".");
    Tool& t = wb.tool(carry_.tool);
    wb.show(t);
    for (const auto& [name, value] : carry_.fields) t.c(name).set(value);
    for (const auto& command : carry_.commands) t.invoke(command);
}

class TAutomaticSolverHelpForm : public HelpWindow {
public:
    explicit TAutomaticSolverHelpForm(Workbench& w)
        : HelpWindow(w, "TAutomaticSolverHelpForm", "Automatic Solver Help",
                     {"The automatic solver breaks the text of the ciphertext pane from the "
                      "ciphertext alone.",
                      "",
                      "Identify shows the statistics of the text and the cipher families they "
                      "point to. Solve identifies the family (or takes the one chosen under "
                      "Family), searches for the key and shows the best key and plaintext as "
                      "they improve. A plaintext that reads as English goes to the plaintext "
                      "pane; Use Key opens the cipher's own window with the key.",
                      "",
                      "The same Seed gives the same search. Stop ends a search and keeps the best "
                      "key so far.",
                      "", "Presentation opens the slide show about this window."},
                     "HelpFiles\\AutomaticSolverHelp.md") {}
};

QOR_REGISTER_TOOL(AutomaticSolverWindow, "Automatic Solver");
QOR_REGISTER_TOOL(TAutomaticSolverHelpForm, "Automatic Solver Help");

}  // namespace qor
