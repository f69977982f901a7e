/*
 * Builds the Long Integer Routines tool: a signed-integer calculator over the decimal-string
 * arithmetic of LongInt, and a set of Special Functions pages for modular arithmetic, prime tests,
 * prime generation and Shor's factoring. The calculator keeps signs itself in SignedNumber values,
 * handing only magnitudes to LongInt, and holds them in three registers: 0 is the first operand, 1
 * the second operand, 2 the result. Quick operations run on the click and write their fields at
 * once. Long runs validate their input on the click, then return a Work that reports through a
 * RunContext and stops when its step callback returns false. Each page's verdict labels are hidden
 * when registered and shown again only by the run that reaches that verdict.
 */
#include "numbers/LongIntegerRoutinesWindow.h"

#include <filesystem>

#include "numbers/LongInt.h"
#include "numbers/NumberField.h"
#include "numbers/Primality.h"
#include "workbench/Errors.h"
#include "workbench/Registry.h"
#include "workbench/RunContext.h"
#include "workbench/TextFile.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {

// Width of every number field on the pages; the calculator entry is kNumberWidth + 2 wide and its
// tape kNumberWidth + 4.
constexpr int kNumberWidth = 100;  // a modulus may have 100 digits
constexpr int kCountWidth = 5;

// The empty string also counts as zero here, because find_first_not_of finds nothing in it; make,
// sqrtbClick and shorrunClick all rely on that.
bool isZero(const std::string& s) {
    return s.find_first_not_of('0') == std::string::npos;
}

// Zero never carries a minus sign.
SignedNumber make(std::string digits, bool negative) {
    // Clears the sign of any zero, so for example -3 x 0 gives "0" and not "-0", even though the
    // signs differ.
    bool zero = isZero(digits);
    return {std::move(digits), negative && !zero};
}

SignedNumber addSigned(const SignedNumber& a, const SignedNumber& b) {
    // With equal signs the magnitudes add and keep the sign. Otherwise subtract gives |a| - |b|,
    // and when |a| < |b| the result takes b's sign. Example: -3 + 5 gives magnitude 2 with
    // negative set, so the sign is b's and the result is +2; 7 + (-2) gives 5 with a's sign.
    if (a.negative == b.negative) return make(LongAdd(a.digits, b.digits), a.negative);
    Difference d = subtract(a.digits, b.digits);  // |a| - |b|
    return make(d.magnitude, d.negative ? b.negative : a.negative);
}

// Goes through make, so negating zero still gives a positive zero.
SignedNumber negate(const SignedNumber& a) {
    return make(a.digits, !a.negative);
}

}  // namespace

namespace {

// The pages of "Special Functions", in menu order, each named by its title label.
const std::vector<std::string> kPages = {"nogroup",  "multred",  "fastep",  "modi",
                                         "primeTD",  "primeFTD", "primeFM", "primeL",
                                         "primegen", "ptmr",     "pgmr",    "ShorBox"};

// Blanks after the cells of a row keep the cells at their natural width.
Layout line(std::vector<Layout> cells) {
    // Adds a trailing stretch so the cells keep their natural width instead of spreading across
    // the row.
    cells.push_back(stretch());
    return row(std::move(cells));
}

// Each inner list becomes one row of named items. A final stretch pushes the rows to the top of
// their column.
Layout lines(std::initializer_list<std::initializer_list<const char*>> rows) {
    std::vector<Layout> out;
    for (const auto& r : rows) {
        std::vector<Layout> cells;
        for (const char* name : r) cells.push_back(item(name));
        out.push_back(line(std::move(cells)));
    }
    out.push_back(stretch());
    return column(std::move(out));
}

}  // namespace

// The build calls below create every component. The background loop and the layout therefore have
// to come after them, since c(name) needs the component to exist. The page layouts are listed in
// kPages order, one for each page name.
TIntegerForm::TIntegerForm(Workbench& w) : Tool(w, "TIntegerForm", "Long Integer Routines") {
    printTitle = "IntegerOp";
    Layout calculator = buildCalculator();
    addPages("SpecialFunctions", kPages);
    std::vector<Layout> pageLayouts = {buildNoGroupPage(),
                                       buildMultModPage(),
                                       buildFastExponentPage(),
                                       buildInverseModPage(),
                                       buildTrialDivisionPage(),
                                       buildFasterTrialDivisionPage(),
                                       buildFermatPage(),
                                       buildLehmannPage(),
                                       buildLehmannGenerationPage(),
                                       buildMillerRabinPage(),
                                       buildMillerRabinGenerationPage(),
                                       buildShorPage()};
    // Progress and result fields stand out on a pale information background.
    for (const char* name : {"newprime", "runnum", "LT", "cyclenum", "primegenmr", "pgmrrun",
                             "mrcycle", "rvalue", "f1value", "f2value"})
        c(name).background = "#ffffe1";
    layout =
        column({calculator,
                group("Special Functions", {pages("SpecialFunctions", std::move(pageLayouts))}),
                stretch()});

    // Each menu entry only switches the Special Functions page; the name pointers are string
    // literals, so capturing them in the action stays valid.
    auto page = [this](const char* name) { return Action([this, name] { showGroup(name); }); };
    menu = {
        {"Print", "Print1Click", [this] { Print1Click(); }},
        {"Special Functions",
         {},
         {{"Multiply then Reduce", "MultiplythenReduce1Click", page("multred")},
          {"Fast Exponent", "FastExponent1Click", page("fastep")},
          {"Inverse Mod", "InverseMod1Click", page("modi")},
          {"Prime Test - Trial Division", "PrimeTestTrialDivision1Click", page("primeTD")},
          {"Prime Test - Faster Trial Division", "PrimeTestFasterTrialDivision1Click",
           page("primeFTD")},
          {"Prime Test - Fermat Method", "PrimeTestFermatMethod1Click", page("primeFM")},
          {"Prime Test - Lehmann Method", "PrimeTestLehmannMethod1Click", page("primeL")},
          {"Prime Test - Miller Rabin", "PrimeTestMillerRabin1Click", page("ptmr")},
          {"Prime Number Generation - Lehmann", "PrimeNumberGeneration1Click", page("primegen")},
          {"Prime Number Generation - Miller/Rabin", "PrimeNumberGenerationMillerRabin1Click",
           page("pgmr")},
          {"Shor's Factoring Algorithm", "ShorsFactoringAlgorithm1Click", page("ShorBox")}}},
        {"Help"},  // no action
        {"Quit", "Quit1Click", close()}};
    // Every tool group's Stop button stops whichever run is going.
    on("stopbtnClick", Action::stopRun());
}

// All number fields are made through numberField, so they share its behaviour.
Component& TIntegerForm::field(const std::string& name, const std::string& caption, int width,
                               const std::string& text) {
    return numberField(*this, name, caption, width, text);
}

Component& TIntegerForm::label(const std::string& name, const std::string& text,
                               const std::string& color) {
    // Labels are plain text components whose colour is chosen by the caller.
    Component& l = add(Kind::Label, name, {}, text);
    l.color = color;
    return l;
}

// Hides the labels at once and records them under their page, so that showGroup can hide them
// again. A page may call this more than once; the names accumulate.
void TIntegerForm::indications(const std::string& page, std::vector<std::string> names) {
    for (const auto& n : names) setVisible(n, false);
    auto& all = indications_[page];
    all.insert(all.end(), names.begin(), names.end());
}

void TIntegerForm::primeIndications(const std::string& page, const std::string& yes,
                                    const std::string& no) {
    // The yes and no verdicts of a prime test page, registered as indications so that both start
    // hidden.
    label(yes, "It is prime", "blue");
    label(no, "It is not prime", "red");
    indications(page, {yes, no});
}

Layout TIntegerForm::buildCalculator() {
    // The sign sits in its own label beside the entry. EnterNum reads it, and DisplayNum writes
    // it.
    label("sign", "+").monospace = true;
    field("EnterInteger", {}, kNumberWidth + 2, "0");
    // i runs from 1 to 10 and i % 10 maps 10 to '0', so RzButton10 is the zero key and sits at the
    // bottom left of the keypad.
    for (int i = 1; i <= 10; ++i) {
        char digit = static_cast<char>('0' + i % 10);
        std::string name = "RzButton" + std::to_string(i);
        button(name, std::string(1, digit), name + "Click", [this, digit] { digitClick(digit); });
    }
    // E enters the typed number as the first operand (register 0).
    button("RzButton15", "E", "RzButton15Click", [this] { RzButton15Click(); });
    button("add", "+", "addClick", [this] { operation('+'); });
    button("RzButton12", "-", "RzButton12Click", [this] { operation('-'); });
    button("RzButton13", "x", "RzButton13Click", [this] { operation('x'); });
    button("RzButton14", "/", "RzButton14Click", [this] { operation('/'); });
    button("sqrtb", "Sqr Root", "sqrtbClick", [this] { sqrtbClick(); });
    button("RzButton16", "Clear", "RzButton16Click", [this] { RzButton16Click(); });
    button("RzButton17", "Clear All", "RzButton17Click", [this] { RzButton17Click(); });
    // The calculator tape. saveResult and shorrunClick also overwrite its lines.
    auto& screen = add(Kind::Report, "Screen");
    screen.width = kNumberWidth + 4;
    screen.height = 10;
    field("time", "TIME", 8, "0");

    // Keypad rows, top to bottom, laid out like a phone keypad: 7-8-9 first, then zero, E, square
    // root and divide, then the two clear keys.
    Layout keypad = lines({{"RzButton7", "RzButton8", "RzButton9", "add"},
                           {"RzButton4", "RzButton5", "RzButton6", "RzButton12"},
                           {"RzButton1", "RzButton2", "RzButton3", "RzButton13"},
                           {"RzButton10", "RzButton15", "sqrtb", "RzButton14"},
                           {"RzButton16", "RzButton17"}});
    return column({line({item("sign"), item("EnterInteger")}),
                   row({keypad, column({item("Screen"), line({item("time")})})})});
}

// The page that is not in the menu: a plain hint label.
Layout TIntegerForm::buildNoGroupPage() {
    label("nogroup", "Choose a tool from the menu Special Functions.", "gray");
    return lines({{"nogroup"}});
}

// The multiply-then-reduce page: p1 x p2 mod md, with the result in p3 and Save writing p3.
Layout TIntegerForm::buildMultModPage() {
    label("multred", "  MultiMod  ", "navy");
    field("p1", {}, kNumberWidth);
    field("p2", "X", kNumberWidth);
    field("md", "reduced MOD", kNumberWidth);
    field("p3", "=", kNumberWidth);
    button("RunMultMod", "Run", "RunMultModClick", [this] { RunMultModClick(); });
    button("SaveMultmod", "Save", "SaveMultmodClick", [this] { saveResult("p3"); });
    return lines({{"multred"}, {"p1"}, {"p2"}, {"md"}, {"p3"}, {"RunMultMod", "SaveMultmod"}});
}

// The b^ex mod mds page, with the result in rs.
Layout TIntegerForm::buildFastExponentPage() {
    label("fastep", "  Fast Exponent  ", "navy");
    field("b", {}, kNumberWidth);
    field("ex", "to the power", kNumberWidth);
    field("mds", "reduced MOD", kNumberWidth);
    field("rs", "=", kNumberWidth);
    button("fastexrun", "Run", "fastexrunClick", [this] { fastexrunClick(); });
    button("savefastex", "Save", "savefastexClick", [this] { saveResult("rs"); });
    return lines({{"fastep"}, {"b"}, {"ex"}, {"mds"}, {"rs"}, {"fastexrun", "savefastex"}});
}

// The page for the inverse of e modulo im, with the result in d.
Layout TIntegerForm::buildInverseModPage() {
    label("modi", "  Inverse Mod   ", "navy");
    field("e", "find the inverse of", kNumberWidth);
    field("im", "reduced MOD", kNumberWidth);
    field("d", "=", kNumberWidth);
    button("modinverse", "Run", "modinverseClick", [this] { modinverseClick(); });
    button("Button2", "Save", "Button2Click", [this] { saveResult("d"); });
    return lines({{"modi"}, {"e"}, {"im"}, {"d"}, {"modinverse", "Button2"}});
}

// Trial division page. divby shows the divisor being tried while the run is going.
Layout TIntegerForm::buildTrialDivisionPage() {
    label("primeTD", "  Prime Test - Trail Division    ", "navy");
    field("testnum", "Test:", kNumberWidth);
    field("divby", "dividing by:", kNumberWidth / 2);
    // The button action runs the click handler and passes on the Work it returns, so the test runs
    // as a separate run.
    button("runprimeTD", "Run", "runprimeTDClick", [this] { return runprimeTDClick(); });
    // No action is given here; the constructor binds the shared stopbtnClick event, so this button
    // and the other Stop buttons all stop the current run.
    button("stopbtn", "Stop", "stopbtnClick");
    // stopbefore is added to the same page list after the prime verdicts, so all three are hidden
    // together on a page change.
    primeIndications("primeTD", "isprime", "notprime");
    label("stopbefore", "Stopped before done");
    indications("primeTD", {"stopbefore"});
    return lines({{"primeTD"},
                  {"testnum"},
                  {"divby"},
                  {"runprimeTD", "stopbtn", "isprime", "notprime", "stopbefore"}});
}

// Same layout as trial division, with its own field and label names.
Layout TIntegerForm::buildFasterTrialDivisionPage() {
    label("primeFTD", "  Prime Test - Faster Trial Division      ", "navy");
    field("ppFTD", "Test:", kNumberWidth);
    field("dFTD", "dividing by:", kNumberWidth / 2);
    button("fastTD", "Run", "fastTDClick", [this] { return fastTDClick(); });
    button("Button3", "Stop", "stopbtnClick");
    primeIndications("primeFTD", "isprimeFTD", "notprimeFTD");
    label("stopbeforeFTD", "Stopped before done");
    indications("primeFTD", {"stopbeforeFTD"});
    return lines({{"primeFTD"},
                  {"ppFTD"},
                  {"dFTD"},
                  {"fastTD", "Button3", "isprimeFTD", "notprimeFTD", "stopbeforeFTD"}});
}

// The Fermat test has no Stop button; it runs on the click.
Layout TIntegerForm::buildFermatPage() {
    label("primeFM", "  Prime Test - Fermat Method   ", "navy");
    field("ppFM", "Test:", kNumberWidth);
    button("runprimeFM", "Run", "runprimeFMClick", [this] { runprimeFMClick(); });
    primeIndications("primeFM", "isprimeFM", "notprimeFM");
    return lines({{"primeFM"}, {"ppFM"}, {"runprimeFM", "isprimeFM", "notprimeFM"}});
}

// LReport collects a base and result for each Lehmann round.
Layout TIntegerForm::buildLehmannPage() {
    label("primeL", "  Prime Test - Lehmann Method      ", "navy");
    field("ppL", "Test:", kNumberWidth);
    auto& report = add(Kind::Report, "LReport");
    report.width = kNumberWidth + 12;
    report.height = 8;
    button("runLehmann", "Run", "runLehmannClick", [this] { return runLehmannClick(); });
    button("Button4", "Stop", "stopbtnClick");
    primeIndications("primeL", "isprimeL", "notprimeL");
    label("stopbeforeL", "Stopped before done");
    indications("primeL", {"stopbeforeL"});
    return lines({{"primeL"},
                  {"ppL"},
                  {"LReport"},
                  {"runLehmann", "Button4", "isprimeL", "notprimeL", "stopbeforeL"}});
}

// Lehmann prime generation. runnum counts candidates and LT counts rounds within the current
// candidate.
Layout TIntegerForm::buildLehmannGenerationPage() {
    label("primegen", "  Prime Number Generation using Lehmann        ", "navy");
    field("rpd", "Required Number of Digits:", kCountWidth);
    field("newprime", "Prime Number", kNumberWidth);
    field("runnum", "Number", kCountWidth, "0");
    label("runnumof", "of 100");
    field("LT", "Lehmann Test number:", kCountWidth, "0");
    // kLehmannSearch is a static member, so the reference that primeSearch's Work keeps stays
    // valid during the run.
    button("genprimenum", "Run", "genprimenumClick",
           [this] { return primeSearch(kLehmannSearch); });
    button("Button5", "Stop", "stopbtnClick");
    label("stopbeforePG", "Stopped before done");
    label("f", "found", "blue");
    indications("primegen", {"stopbeforePG", "f"});
    return lines({{"primegen"},
                  {"rpd"},
                  {"newprime"},
                  {"runnum", "runnumof", "LT"},
                  {"genprimenum", "Button5", "f", "stopbeforePG"}});
}

// cyclenum shows the Miller-Rabin round as it runs.
Layout TIntegerForm::buildMillerRabinPage() {
    label("ptmr", "  Prime Test - Miller-Rabin Method  ", "navy");
    field("mrnum", "Test:", kNumberWidth);
    field("cyclenum", "i  (max = 100)", kCountWidth);
    button("mrtest", "Run", "mrtestClick", [this] { return mrtestClick(); });
    button("Button6", "Stop", "stopbtnClick");
    label("mrprime", "It is prime", "blue");
    label("mrnotprime", "It is not prime", "red");
    label("mrstopped", "Stopped before done");
    indications("ptmr", {"mrprime", "mrnotprime", "mrstopped"});
    return lines({{"ptmr"},
                  {"mrnum"},
                  {"cyclenum"},
                  {"mrtest", "Button6", "mrprime", "mrnotprime", "mrstopped"}});
}

// Miller-Rabin generation mirrors the Lehmann generation page, wired through kMillerRabinSearch.
Layout TIntegerForm::buildMillerRabinGenerationPage() {
    label("pgmr", "  Prime Number Generation using Miller-Rabin     ", "navy");
    field("mrlen", "Required Number of Digits:", kCountWidth);
    field("primegenmr", "Prime Number", kNumberWidth);
    field("pgmrrun", "Number", kCountWidth, "0");
    label("pgmrrunof", "of 100");
    field("mrcycle", "Miller-Rabin Test Number", kCountWidth, "0");
    button("primemr", "Run", "primemrClick", [this] { return primeSearch(kMillerRabinSearch); });
    button("Button7", "Stop", "stopbtnClick");
    label("pgmrstopped", "Stopped before done");
    label("pgmrfound", "found", "blue");
    indications("pgmr", {"pgmrstopped", "pgmrfound"});
    return lines({{"pgmr"},
                  {"mrlen"},
                  {"primegenmr"},
                  {"pgmrrun", "pgmrrunof", "mrcycle"},
                  {"primemr", "Button7", "pgmrfound", "pgmrstopped"}});
}

// The Shor page. Button9 fills x from N, and six labels report the outcome of a run.
Layout TIntegerForm::buildShorPage() {
    label("ShorBox", "  Shor's Factoring Algorithm (almost)  ", "navy");
    field("nvalue", "N", 40);
    field("xvalue", "x", 40);
    field("rvalue", "r", 10);
    field("f1value", "Factor 1", 40);
    field("f2value", "Factor 2", 40);
    button("shorrun", "Run", "shorrunClick", [this] { return shorrunClick(); });
    button("Button8", "Stop", "stopbtnClick");
    button("Button9", "Find an X", "Button9Click", [this] { Button9Click(); });
    label("err", "Error:  Missing a value for eithe N or x", "red");
    label("notfound", "Not found try another value for X", "red");
    label("rodd", "r is odd, try again with another value for x", "red");
    label("trivial", "The factors are trivial, try again with another value for x", "red");
    label("found", "found", "blue");
    label("stop", "Stopped before done");
    indications("ShorBox", {"err", "notfound", "rodd", "trivial", "found", "stop"});
    return lines({{"ShorBox"},
                  {"nvalue", "xvalue"},
                  {"rvalue"},
                  {"f1value", "f2value"},
                  {"shorrun", "Button8", "Button9"},
                  {"rodd", "notfound", "err", "stop"},
                  {"found", "trivial"}});
}

// ---- helpers ------------------------------------------------------------------------------

std::string TIntegerForm::number(const std::string& name) const {
    // Rejects an empty field explicitly. LongAdd with "0" then checks that the text holds only
    // digits within the digit limit and drops leading zeros, so "007" becomes "7".
    const std::string& t = text(name);
    return parseField(name, [&] {
        if (t.empty()) throwNotInteger(t);
        return LongAdd(t, "0");  // refuses anything but digits
    });
}

// For use inside a run: it writes the elapsed time through the context, not directly to the form,
// and reports the progress fraction with its text.
void TIntegerForm::recordTime(RunContext& ctx, double fraction, const std::string& what) {
    ctx.set("time", ctx.elapsed());
    ctx.setProgress(fraction, what);
}

// For work done on the click: the time field shows whole seconds since start, formatted by
// elapsedStamp.
void TIntegerForm::recordTime(std::chrono::steady_clock::time_point start) {
    auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    setText("time", elapsedStamp(seconds.count()));
}

void TIntegerForm::hide(std::initializer_list<const char*> names) {
    for (const char* n : names) setVisible(n, false);
}

// Appends each string as its own line at the end of the tape.
void TIntegerForm::appendScreen(std::initializer_list<std::string> lines) {
    auto& screen = c("Screen").lines;
    screen.insert(screen.end(), lines.begin(), lines.end());
}

// ---- calculator ---------------------------------------------------------------------------

void TIntegerForm::digitClick(char digit) {
    // A lone "0" is replaced, not extended, so typing never makes a leading zero. After E has
    // cleared the entry, digits simply append to the empty text.
    std::string& entry = c("EnterInteger").text;
    if (entry == "0")
        entry = std::string(1, digit);
    else
        entry.push_back(digit);
}

// The LongAdd result is discarded: the register keeps the entry as typed, leading zeros included,
// which the arithmetic ignores. at() throws for a register outside 0 to 2. An empty entry passes,
// since LongAdd counts it as 0.
void TIntegerForm::EnterNum(int r) {
    const std::string& entry = text("EnterInteger");
    (void)LongAdd(entry, "0");  // refuses what is not a number
    // The sign field belongs to the entry: a negative result stays negative when reused.
    registers_.at(static_cast<size_t>(r)) = make(entry, text("sign") == "-");
}

// Shows a register in the entry and its sign, so the shown value can be entered again as an
// operand.
void TIntegerForm::DisplayNum(int r) {
    const SignedNumber& n = registers_.at(static_cast<size_t>(r));
    setText("EnterInteger", n.digits);
    setText("sign", n.negative ? "-" : "+");
}

// Register 0 becomes the first operand. The entry is then cleared, so the next digits start a
// fresh number.
void TIntegerForm::RzButton15Click() {
    EnterNum(0);
    appendScreen({registers_[0].text()});
    setText("EnterInteger", "");
    setText("sign", "+");  // the next number typed starts positive
}

// Example for 5 E 3 +: register 0 is 5 and register 1 becomes 3, giving 8. After the shift,
// register 0 holds 3 and the entry shows 8. A throw from longdivision (zero divisor) leaves
// registers 0 and 2 unchanged, though register 1 already holds the entered operand.
void TIntegerForm::operation(char op) {
    auto start = std::chrono::steady_clock::now();
    EnterNum(1);
    const SignedNumber& a = registers_[0];
    const SignedNumber& b = registers_[1];
    SignedNumber result, remainder;
    switch (op) {
        case '+': result = addSigned(a, b); break;
        case '-': result = addSigned(a, negate(b)); break;
        case 'x': result = make(multiply(a.digits, b.digits), a.negative != b.negative); break;
        default: {
            // Truncating division: the remainder takes the dividend's sign.
            Division q = longdivision(a.digits, b.digits);
            // Example: -7 / 2 gives quotient 3 with differing signs, so -3, and remainder 1 with
            // the dividend's sign, so -1; -3 x 2 + (-1) is -7.
            result = make(q.quotient, a.negative != b.negative);
            remainder = make(q.remainder, a.negative);
        }
    }
    registers_[2] = result;
    recordTime(start);
    // b refers into registers_, so the tape line must be written before the shift below overwrites
    // register 1.
    appendScreen({std::string(1, op), b.text(), "  =  ", result.text()});
    if (op == '/') appendScreen({"remainder", remainder.text()});
    appendScreen({" ", " "});
    // Shifting keeps the last operand and the result, ready for the next operation.
    registers_[0] = registers_[1];
    registers_[1] = registers_[2];
    DisplayNum(1);
}

void TIntegerForm::sqrtbClick() {
    const std::string entry = text("EnterInteger");
    (void)LongAdd(entry, "0");
    // A minus sign on zero is allowed, since its root is plain 0.
    if (text("sign") == "-" && !isZero(entry))
        throw UserError("Cannot take the square root of a negative number");
    setText("time", "0");
    auto start = std::chrono::steady_clock::now();
    // LongInt's sqrt refuses 0, so zero is answered here. Otherwise the result is the exact root,
    // plus one when n is not a perfect square (5 gives 3).
    std::string r = isZero(entry) ? "0" : sqrt(entry, 20);
    appendScreen({"square root of "});
    recordTime(start);
    appendScreen({entry, "  =  ", r, " ", " "});
    // The root replaces register 0 as a positive number and is shown for reuse.
    registers_[0] = make(r, false);
    DisplayNum(0);
}

// Clear resets only the entry and sign; the registers and the tape remain.
void TIntegerForm::RzButton16Click() {
    setText("EnterInteger", "0");
    setText("sign", "+");
}

// Clear All value-initialises all three registers, then clears the entry and the tape.
void TIntegerForm::RzButton17Click() {
    registers_ = {};
    RzButton16Click();
    c("Screen").lines.clear();
}

void TIntegerForm::Print1Click() {
    printReport("Screen");
}

// ---- special functions --------------------------------------------------------------------

void TIntegerForm::showGroup(const std::string& name) {
    // Hides the recorded indications of every page, not only the page being shown.
    showPage("SpecialFunctions", name);
    // A verdict belongs to the run that gave it, not to the next visit of its page.
    for (const auto& [page, names] : indications_)
        for (const auto& n : names) setVisible(n, false);
}

// All three fields are read and validated before multmod runs. A zero modulus is refused by
// multmod, and p3 stays unchanged.
void TIntegerForm::RunMultModClick() {
    setText("p3", multmod(number("p1"), number("p2"), number("md")));
}

void TIntegerForm::fastexrunClick() {
    setText("rs", fastex(number("b"), number("ex"), number("mds")));
}

// d may show "none" when e has no inverse modulo im.
void TIntegerForm::modinverseClick() {
    setText("d", exeuclid(number("e"), number("im")));
}

// The tape is replaced by the single value being saved, even when the save dialog is cancelled. It
// is written as one line.
void TIntegerForm::saveResult(const std::string& fieldName) {
    auto& screen = c("Screen").lines;
    screen = {text(fieldName)};
    auto path = wb.ui().saveFileName({"Save result as", "", ""});
    if (!path) return;
    // Overwriting asks first, and only when the file already exists; any answer but Yes abandons
    // the save.
    if (pathExists(*path) && wb.ui().confirm("OK to overwrite " + *path) != Answer::Yes) return;
    writePlainFile(*path, screen);
}

namespace {

// Picks which of a page's labels shows a verdict. The return after the switch covers a value
// outside the three listed.
const char* verdictLabel(PrimeVerdict v, const char* prime, const char* notPrime,
                         const char* stopped) {
    switch (v) {
        case PrimeVerdict::Prime: return prime;
        case PrimeVerdict::NotPrime: return notPrime;
        case PrimeVerdict::Stopped: return stopped;
    }
    return stopped;
}

}  // namespace

// Runs on the click with no Work and no Stop, so the time field shows whole seconds.
void TIntegerForm::runprimeFMClick() {
    const std::string n = number("ppFM");
    setText("time", "0");
    auto start = std::chrono::steady_clock::now();
    hide({"isprimeFM", "notprimeFM"});
    bool prime = fermatTest(n);
    recordTime(start);
    setVisible(prime ? "isprimeFM" : "notprimeFM", true);
}

// Input is read and the labels reset on the click. The Work captures n by value, so editing the
// field during the run changes nothing. Each step shows the divisor and returns false once a stop
// is requested.
Work TIntegerForm::runprimeTDClick() {
    const std::string n = number("testnum");
    setText("time", "0");
    hide({"isprime", "notprime", "stopbefore"});
    setText("divby", "2");
    return [this, n](RunContext& ctx) {
        PrimeVerdict v = trialDivision(n, [&](const PrimeStep& s) {
            ctx.set("divby", s.divisor);
            recordTime(ctx, -1, "dividing by " + s.divisor);
            return !ctx.stopRequested();
        });
        ctx.set("time", ctx.elapsed());
        ctx.setVisible(verdictLabel(v, "isprime", "notprime", "stopbefore"), true);
    };
}

Work TIntegerForm::fastTDClick() {
    const std::string n = number("ppFTD");
    setText("time", "0");
    hide({"isprimeFTD", "notprimeFTD", "stopbeforeFTD"});
    setText("dFTD", "2");
    return [this, n](RunContext& ctx) {
        PrimeVerdict v = fasterTrialDivision(n, [&](const PrimeStep& s) {
            ctx.set("dFTD", s.divisor);
            recordTime(ctx, -1, "dividing by " + s.divisor);
            return !ctx.stopRequested();
        });
        ctx.set("time", ctx.elapsed());
        ctx.setVisible(verdictLabel(v, "isprimeFTD", "notprimeFTD", "stopbeforeFTD"), true);
    };
}

// The report is reset to the number under test. Each round then appends its base and result lines,
// and progress is that round's share of kLehmannRounds.
Work TIntegerForm::runLehmannClick() {
    const std::string n = number("ppL");
    setText("time", "0");
    hide({"isprimeL", "notprimeL", "stopbeforeL"});
    c("LReport").lines = {"Testing: " + n};
    return [this, n](RunContext& ctx) {
        PrimeVerdict v = lehmannTest(n, wb.random, [&](const PrimeStep& s) {
            std::string round = std::to_string(s.round);
            ctx.appendLines("LReport", {"Base " + round + s.base, "Result " + s.result, " "});
            recordTime(ctx, static_cast<double>(s.round) / kLehmannRounds,
                       "round " + round + " of " + std::to_string(kLehmannRounds));
            return !ctx.stopRequested();
        });
        ctx.set("time", ctx.elapsed());
        ctx.setVisible(verdictLabel(v, "isprimeL", "notprimeL", "stopbeforeL"), true);
    };
}

namespace {

// Example: for Lehmann generation, least is 2, so a count from 2 to 200 (kDigitLimit) passes and 1
// is refused with the message naming both bounds.
long long digitCount(const Tool& t, const std::string& field, long long least) {
    long long n = t.intValue(field);
    if (n < least || n > static_cast<long long>(kDigitLimit))
        throw UserError(
            format("The number of digits must be from %lld to %zu", least, kDigitLimit));
    return n;
}

}  // namespace

// Binds the Lehmann generation page to primeSearch: digit field rpd (at least 2), result newprime,
// counters runnum and LT, labels f and stopbeforePG, up to 101 candidates of kLehmannRounds rounds
// each, searched by primegen.
const TIntegerForm::SearchFields TIntegerForm::kLehmannSearch = {
    "rpd",
    2,
    "newprime",
    "runnum",
    "LT",
    "f",
    "stopbeforePG",
    "Lehmann test",
    101,
    kLehmannRounds,
    [](long long digits, Random& rng, const PrimeStepFn& step, int candidates) {
        return primegen(digits, rng, step, candidates);
    }};

// The Miller-Rabin binding: digit field mrlen (at least 1), result primegenmr, counters pgmrrun
// and mrcycle, up to 100 candidates of kMillerRabinRounds rounds each, searched by primemr.
const TIntegerForm::SearchFields TIntegerForm::kMillerRabinSearch = {
    "mrlen",
    1,
    "primegenmr",
    "pgmrrun",
    "mrcycle",
    "pgmrfound",
    "pgmrstopped",
    "Miller-Rabin test",
    100,
    kMillerRabinRounds,
    [](long long digits, Random& rng, const PrimeStepFn& step, int candidates) {
        return primemr(digits, rng, step, candidates);
    }};

// The digit count is checked before any run starts, so a bad count throws on the click. The Work
// keeps f by reference, so f must outlive the run; both static search tables do.
Work TIntegerForm::primeSearch(const SearchFields& f) {
    const long long digits = digitCount(*this, f.digits, f.leastDigits);
    setText("time", "0");
    hide({f.found, f.stopped});
    setText(f.prime, "");
    return [this, digits, &f](RunContext& ctx) {
        PrimeSearch found = f.search(
            digits, wb.random,
            [&](const PrimeStep& s) {
                std::string k = std::to_string(s.candidate);
                // Round 0 marks a new candidate: its number and value are shown once, before its
                // rounds.
                if (s.round == 0) {
                    ctx.set(f.candidate, k);
                    ctx.set(f.prime, s.value);
                }
                ctx.set(f.round, std::to_string(s.round));
                // Completed candidates plus the fraction of the current one. Example: candidate 3
                // at round 5 of 10 gives 2.5, which is 2.5% of 100 candidates.
                double done = s.candidate - 1 + static_cast<double>(s.round) / f.rounds;
                recordTime(ctx, done / f.candidates,
                           "candidate " + k + ", " + f.testName + " " + std::to_string(s.round));
                return !ctx.stopRequested();
            },
            f.candidates);
        ctx.set("time", ctx.elapsed());
        switch (found.status) {
            case PrimeSearch::Status::Found:
                ctx.set(f.prime, found.prime);
                ctx.setVisible(f.found, true);
                break;
            // NotFound writes a message into the prime field instead of a number, and shows no
            // label.
            case PrimeSearch::Status::NotFound: ctx.set(f.prime, "no prime found try again"); break;
            case PrimeSearch::Status::Stopped:
                ctx.set(f.prime, "");  // the candidate was not fully tested
                ctx.setVisible(f.stopped, true);
                break;
        }
    };
}

// The round counter is reset to 0 on the click. Each step shows the round and its share of
// kMillerRabinRounds.
Work TIntegerForm::mrtestClick() {
    const std::string n = number("mrnum");
    setText("time", "0");
    hide({"mrprime", "mrnotprime", "mrstopped"});
    setText("cyclenum", "0");
    return [this, n](RunContext& ctx) {
        PrimeVerdict v = millerRabin(n, wb.random, [&](const PrimeStep& s) {
            std::string round = std::to_string(s.round);
            ctx.set("cyclenum", round);
            recordTime(ctx, static_cast<double>(s.round) / kMillerRabinRounds,
                       "round " + round + " of " + std::to_string(kMillerRabinRounds));
            return !ctx.stopRequested();
        });
        ctx.set("time", ctx.elapsed());
        ctx.setVisible(verdictLabel(v, "mrprime", "mrnotprime", "mrstopped"), true);
    };
}

// Clears the tape, because a successful run writes its table of powers there. A missing N or x
// shows err and returns an empty Work, so nothing runs. A zero N is refused before the run.
Work TIntegerForm::shorrunClick() {
    setText("time", "0");
    for (const char* f : {"rvalue", "f1value", "f2value"}) setText(f, "");
    c("Screen").lines.clear();
    hide({"notfound", "rodd", "err", "found", "stop", "trivial"});
    if (text("nvalue").empty() || text("xvalue").empty()) {
        setVisible("err", true);
        return {};
    }
    const std::string N = number("nvalue");
    const std::string x = number("xvalue");
    if (isZero(N)) throw UserError("N must not be 0");
    return [this, N, x](RunContext& ctx) {
        // Progress is the current power over kShorTableSize - 2 entries.
        constexpr int entries = kShorTableSize - 2;
        ShorResult r = shor(N, x, [&](const PrimeStep& s) {
            recordTime(ctx, static_cast<double>(s.power) / entries,
                       "x^k mod N for k = " + std::to_string(s.power));
            return !ctx.stopRequested();
        });
        ctx.set("time", ctx.elapsed());
        using Status = ShorResult::Status;
        if (r.status == Status::Stopped) {
            ctx.setVisible("stop", true);
            return;
        }
        // An odd period is reported even when nothing is found. In that case the notfound label
        // stays hidden, so only one message shows.
        ctx.setVisible("rodd", r.oddPeriod);
        if (r.status == Status::NotFound) {
            if (!r.oddPeriod) ctx.setVisible("notfound", true);
            return;
        }
        // A Found or trivial result fills the tape, r and both factors. The label then tells
        // whether the factors are useful.
        ctx.setLines("Screen", r.powers);
        ctx.set("rvalue", std::to_string(r.r));
        ctx.set("f1value", r.factor1);
        ctx.set("f2value", r.factor2);
        ctx.setVisible(r.status == Status::Found ? "found" : "trivial", true);
    };
}

// Fills x for the current N. N must be at least 3, and when findShorX finds nothing the user is
// told to try again.
void TIntegerForm::Button9Click() {
    setVisible("err", false);
    if (text("nvalue").empty()) {
        setVisible("err", true);
        return;
    }
    const std::string N = number("nvalue");
    if (lessthan(N, "3")) throw UserError("N must be 3 or more to have an x");
    auto x = findShorX(N, wb.random);
    if (!x) throw UserError("No x prime to N was found; try again");
    setText("xvalue", *x);
}

// Registers the tool with the workbench under its menu title.
QOR_REGISTER_TOOL(TIntegerForm, "Long Integer Routines");

}  // namespace qor
