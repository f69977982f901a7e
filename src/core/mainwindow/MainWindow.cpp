#include "mainwindow/MainWindow.h"

#include <filesystem>
#include <memory>

#include "workbench/Errors.h"
#include "workbench/Monitor.h"
#include "workbench/Registry.h"
#include "workbench/RunContext.h"
#include "workbench/TextFile.h"
#include "workbench/Workbench.h"

namespace qor {

const char* const kBarGroupOpenAtStart = "Homophonic Tools";
const char* const kWindowShownAtStart = "Simple Homophonic Worksheet";

const std::vector<BarGroup>& analysisBar() {
    static const std::vector<BarGroup> bar = {
        {"Simple Analysis",
         {{"AnalysisBarOutlookList1Items0Click", "Shift Cipher Analysis"},
          {"AnalysisBarOutlookList1Items1Click", "Multiliteral Analysis"},
          {"AnalysisBarOutlookList1Items2Click", "Affine Analysis"}}},
        {"Basic Tools",
         {{"AnalysisBarBasicItems0Click", "Frequency Analysis"},
          {"AnalysisBarBasicItems1Click", "Index of Coincidence"}}},
        {"KeyWord Tools",
         {{"AnalysisBarKeywordItems0Click", "Keyword Worksheet"},
          {"AnalysisBarKeywordItems1Click", "Monoalphabetic Vowel ID"},
          {"AnalysisBarKeywordItems2Click", "Consonant Identification"},
          {"AnalysisBarKeywordItems3Click", "Word Patterns"},
          {"AnalysisBarKeywordItems4Click", "Known Words"}}},
        {"Homophonic Tools",
         {{"HomophonicItems0Click", "Homophonic Possible Word"},
          {"HomophonicItems1Click", "Simple Homophonic Worksheet"}}},
        {"Polyalphabetic Tools",
         {{"AnalysisBarOutlookList4Items0Click", "Keyword Length"},
          {"AnalysisBarOutlookList4Items1Click", "Low Frequency Analysis"},
          {"AnalysisBarOutlookList4Items2Click", "Subdivide Ciphertext"},
          {"AutoKeyAnaItems3Click", "AutoKey Analysis"},
          {"AutoKeyAnaItems4Click", "Autokey Block Length Analysis"},
          {"AutoKeyAnaItems5Click", "Autokey - plaintext Solution 1"},
          {"AutoKeyAnaItems6Click", "Brute Force Attack on Enigma"}}},
        {"Transposition",
         {{"AnalysisBarOutlookList5Items0Click", " Column Size Analysis"},
          {"AnalysisBarOutlookList5Items1Click", "Anagram"},
          {"AnalysisBarOutlookList5Items2Click", "Permutation Cipher Analysis"},
          {"AnalysisBarOutlookList5Items3Click", "Permuation Worksheet"},
          {"AnalysisBarOutlookList5Items4Click", "Double Column Analysis"}}},
        {"Genetic Algorithms",
         {{"GAAnalysisItems0Click", "Genetic Algorithm Attack on the Knapsack Cipher"},
          {"GAAnalysisItems1Click", "Genetic Algorithm for the Vigenere Cipher"},
          {"GAAnalysisItems2Click", "Genetic Algorithm for Keyword Systems"}}},
        {"Polygraphic Tools",
         {{"AnalysisBarOutlookList2Items0Click", "Playfair Identification"},
          {"AnalysisBarOutlookList2Items1Click", "Playfair Worksheet"},
          {"AnalysisBarOutlookList2Items2Click", "Playfair Known Word Attack"},
          {"AnalysisBarOutlookList2Items3Click", "Playfair Ciphertext Only Attack"},
          {"AnalysisBarOutlookList2Items4Click", "Known Plaintext Attack on a Hill"},
          {"AnalysisBarOutlookList2Items5Click", "THillMatrixForm"}}},
        {"Stream Tools",
         {{"AnalysisBarOutlookList3Items0Click", "Simple Stream Analysis"},
          {"AnalysisBarOutlookList3Items1Click", "LFSR Known Plaintext Attack"}}},
        {"Cylinder Tools",
         {{"CylPW", "Cylinder Analysis Tool"}, {"cylwks", "Cylinder Work Sheet"}}},
        {"Block Cipher Tools",
         {{"AnalysisBarOutlookList6Items0Click", "Breaking S-DES"},
          {"AnalysisBarOutlookList6Items1Click", "Meet in the Middle Attack"}}},
        {"Public Key Systems", {{"AnalysisBarOutlookList7Items0Click", "Factoring"}}},
        {"Automatic Solving", {{"AutomaticSolverItemClick", "Automatic Solver"}}},
    };
    return bar;
}

namespace {
std::vector<MainCommand>& mainCommands() {
    static std::vector<MainCommand> list;
    return list;
}

struct ShowRow {
    const char* menu;
    const char* label;
    const char* handler;
    const char* target;
};

// Items that only show a window, in menu order.
const ShowRow kShowRows[] = {
    {"Ciphers", "ADFGVX", "ADFGVX1Click", "ADFGVX Cipher"},
    {"Ciphers", "Affine", "Affine1Click", "Affine Cipher"},
    {"Ciphers", "AutoKey", "AutoKey1Click", "Auto Key Cipher"},
    {"Ciphers", "Bazeries Cylinder", "BazeriesCylilnder1Click", "Bazeries Cylinder"},
    {"Ciphers", "Cellular Automata 1d", "CellularAutomata1d1Click", "1d Cellular Automata"},
    {"Ciphers", "Cellular Automata 2d", "CellularAutomata2d1Click", "2d Cellular Automata"},
    {"Ciphers", "Column Transposition", "ColumnTransposition1Click", "Column Transposition Cipher"},
    {"Ciphers", "DES", "DES1Click", "Data Encryption Standard  DES"},
    {"Ciphers", "DES Stream", "DESStream1Click", "DES OBF Mode (Stream)"},
    {"Ciphers", "Double Column", "DoubleColumn1Click", "Double Column Transposition"},
    {"Ciphers", "Double Playfair", "DoublePlayfair1Click", "Double Playfair Cipher"},
    {"Ciphers", "ElGamal", "ElGamal1Click", "ElGamal Public Key System"},
    {"Ciphers", "Four Square", "FourSquare1Click", "Four Square Cipher"},
    {"Ciphers", "Hill", "Hill1Click", "Hill Cipher"},
    {"Ciphers", "KeyWord", "KeyWord1Click", "Keyword Cipher"},
    {"Ciphers", "Knapsack", "Knapsack1Click", "Knapsack Public Key Cipher"},
    {"Ciphers", "MultiLiteral", "MultiLiteral1Click", "Multiliteral Cipher"},
    {"Ciphers", "Nihilist", "NihilistClick", "Nihilist Cipher"},
    {"Ciphers", "Permutation", "Permutation1Click", "Permutation Cipher"},
    {"Ciphers", "Playfair", "Playfair1Click", "Playfair Cipher"},
    {"Ciphers", "RC4", "RC41Click", "RC4 Stream Cipher"},
    {"Ciphers", "Rotor", "Rotor1Click", "Rotor Cipher"},
    {"Ciphers", "RSA", "RSA1Click", "RSA Cipher"},
    {"Ciphers", "S-DES (double)", "SDESdouble1Click", "Double S-DES"},
    {"Ciphers", "S-DES (single)", "SDES1Click", "S-DES"},
    {"Ciphers", "S-DES Stream", "SDESStream1Click", "S-DES Stream Cipher (OBF)"},
    {"Ciphers", "Simple Homophonic", "SimpleHomophonic1Click", "Simple Homophonic"},
    {"Ciphers", "Simple Shift", "SimpleShift1Click", "Simple Shift Cipher"},
    {"Ciphers", "Simple SP Network", "SimpleSPNetwork1Click", "Simple SP Network"},
    {"Ciphers", "Stream", "Stream1Click", "Stream Cipher"},
    {"Ciphers", "Turning Grille", "TurningGrille1Click", "Turning Grille"},
    {"Ciphers", "Vigenere", "Vigenere1Click", "Vigenere Cipher"},
};
}  // namespace

RegisterMainCommand::RegisterMainCommand(std::string handler, std::function<void(Workbench&)> run) {
    mainCommands().push_back(MainCommand{std::move(handler), std::move(run)});
}

const MainCommand* findMainCommand(const std::string& handler) {
    for (const auto& m : mainCommands())
        if (m.handler == handler) return &m;
    return nullptr;
}

void TForm1::addShowItem(MenuItem& parent, const std::string& label, const std::string& handler,
                         const std::string& target) {
    MenuItem m{label, handler};
    m.enabled = Registry::find(target) != nullptr;
    parent.items.push_back(m);
    on(handler, [this, target] { wb.show(target); });
    windowTargets_[handler] = target;
}

TForm1::TForm1(Workbench& w) : Tool(w, "TForm1", "QOR  Tessarin v4") {
    add(Kind::Label, "Status_PlainFN", "PlainText Addr", "none");
    add(Kind::Label, "Status_PlainSize", "Size", "0");
    add(Kind::Label, "Status_CipherFN", "CipherText Addr", "none");
    add(Kind::Label, "Status_CipherSize", "Size", "0");
    add(Kind::Label, "DisplayHints", {}, "Try the Game mode");

    auto paneMenu = [&](const std::string& title, PaneId id, const char* open, const char* neu,
                        const char* save, const char* print) {
        MenuItem m{title, ""};
        m.items = {{"Open", open}, {"New", neu}, {"Save", save}, {"Print", print}};
        on(open, [this, id] { return openPane(id); });
        on(neu, [this, id] { wb.NewPane(id); });
        on(save, [this, id] { return savePane(id); });
        on(print, [this, id] { wb.PrintPane(id); });
        return m;
    };
    auto mainCommand = [&](MenuItem& parent, const std::string& label, const std::string& handler,
                           const std::string& hint = {}) {
        MenuItem m{label, handler};
        m.hint = hint;
        m.enabled = findMainCommand(handler) != nullptr;
        parent.items.push_back(m);
        on(handler, [this, handler] {
            const MainCommand* mc = findMainCommand(handler);
            if (mc) mc->run(wb);
        });
    };

    // The main window's Stop, beside the progress of a pane's file being read or written.
    on("PaneStopClick", Action::stopRun());

    MenuItem plain = paneMenu("Plaintext", PaneId::Plain, "OpenPlainClick", "NewPlainClick",
                              "SavePlainF", "PrintPlainClick");
    mainCommand(plain, "to Binary", "TexttoBinary1Click",
                "Change the plaintext to binary - it will appear in the ciphertext window");
    mainCommand(plain, "to Hex", "TexttoHex1Click",
                "Convert the plaintext into HEX values in the ciphertext window");
    addShowItem(plain, "to Numbers", "toNumbers1Click", "Text to Numbers");

    MenuItem cipher = paneMenu("Ciphertext", PaneId::Cipher, "Open2Click", "New2Click",
                               "SaveCipherF", "Print2Click");
    mainCommand(cipher, "Binary to Text", "BinarytoText1Click");
    addShowItem(cipher, "Numbers to Text", "NumberstoText1Click", "Numbers to Text");

    auto single = [&](const std::string& label, const std::string& handler,
                      const std::string& target) {
        MenuItem m{label, handler};
        m.enabled = Registry::find(target) != nullptr;
        on(handler, [this, target] { wb.show(target); });
        windowTargets_[handler] = target;
        return m;
    };

    MenuItem ciphers{"Ciphers", ""};
    for (const auto& r : kShowRows) addShowItem(ciphers, r.label, r.handler, r.target);

    MenuItem random{"Random", ""};
    addShowItem(random, "Test", "Test1Click", "Randomness Tests");
    addShowItem(random, "SHA-1 Generator", "SHA1Generator1Click", "SHA-1 Random Number Generator");

    MenuItem monitor{"Monitor", ""};
    monitor.items = {{"Show", "Show1Click",
                      [this] {
                          wb.show("TMonitorForm");
                          wb.MonitorShown = true;
                      }},
                     {"Hide", "Hide1Click", [this] { wb.hide(wb.monitor()); }}};

    MenuItem signatures{"Signatures", ""};
    addShowItem(signatures, "Diffie-Hellman", "DiffieHellman1Click", "Diffie-Hellman Key Exchange");
    addShowItem(signatures, "XOR Hash", "XORHash1Click", "XOR Hash");
    addShowItem(signatures, "MD5", "MD51Click", "MD5");
    addShowItem(signatures, "SHA-1", "SHA11Click", "SHA-1");
    addShowItem(signatures, "Blind Signature", "BlindSignature1Click", "Blind Signature Form");
    addShowItem(signatures, "Digital Signature Standard", "DigitalSignatureStandard1Click",
                "Digital Signature Standard DSS");

    // The guide keeps its handler; the solver stands beside it.
    MenuItem autosolve{"Autosolve", ""};
    autosolve.items.push_back(single("Guide", "Autosolve1Click", "AutoSolve"));
    addShowItem(autosolve, "Automatic Solver", "AutomaticSolver1Click", "Automatic Solver");

    menu = {plain, cipher, single("Block", "Block1Click", "Blocking"), ciphers,
            single("Help", "Help1Click", "QOR HELP"), autosolve,
            single("Game", "Game1Click", "QOR Challenge Game"),
            single("Integers", "Integers1Click", "Long Integer Routines"), random, monitor,
            signatures, single("About", "About1Click", "About QOR"),
            // Usable while a pane's file is read or written: it asks before stopping.
            MenuItem{"Quit", "Quit1Click", Action([this] { Quit1Click(); }).anytime()}};

    for (const auto& g : analysisBar())
        for (const auto& it : g.items) {
            std::string target = it.target;
            on(it.handler, [this, target] { wb.show(target); });
            windowTargets_[it.handler] = target;
        }
    refreshStatus();
}

Work TForm1::openPane(PaneId id) {
    auto path = wb.ui().openFileName(wb.paneDialog(id, "Open "));
    if (!path) return {};
    wb.FileCheck(id, wb.pane(id).fileName());
    return [this, id, file = *path](RunContext& ctx) {
        struct Read {
            std::vector<std::string> lines;
            std::string note;
        };
        auto read = std::make_shared<Read>();
        read->lines = readTextFile(file, &read->note, [&ctx, &file](double f) {
            ctx.setProgress(f, "Reading " + baseName(file));
            return !ctx.stopRequested();
        });
        // A stopped read changes nothing.
        if (ctx.stopRequested()) return;
        ctx.post([this, id, file, read] {
            Pane& p = wb.pane(id);
            p.load(std::move(read->lines));
            p.setFileName(baseName(file));
            if (!read->note.empty()) wb.ui().message(read->note);
        });
    };
}

Work TForm1::savePane(PaneId id) {
    auto path = wb.ui().saveFileName(wb.paneDialog(id, "Save ", " as"));
    if (!path) return {};
    if (pathExists(*path) && wb.ui().confirm("OK to overwrite " + *path) != Answer::Yes) return {};
    // The text as it stands now: the student may go on typing while it is written.
    auto lines = std::make_shared<const std::vector<std::string>>(wb.pane(id).lines());
    return [this, id, file = *path, lines](RunContext& ctx) {
        bool done = writeRichFile(file, *lines, id == PaneId::Plain ? 12 : 10, [&](double f) {
            ctx.setProgress(f, "Saving " + baseName(file));
            return !ctx.stopRequested();
        });
        if (done) ctx.post([this, id, file] { wb.pane(id).setFileName(baseName(file)); });
    };
}

void TForm1::refreshStatus() {
    setText("Status_PlainFN", wb.plain.fileName());
    setText("Status_PlainSize", wb.plain.sizeText());
    setText("Status_CipherFN", wb.cipher.fileName());
    setText("Status_CipherSize", wb.cipher.sizeText());
}

void TForm1::FormActivate() {
    wb.MonitorWasOn = false;
    wb.MonitorShown = false;
}

void TForm1::Quit1Click() {
    std::vector<Tool*> runs = wb.runningTools();
    if (!runs.empty()) {
        if (wb.ui().confirm("Stop the run and quit?") != Answer::Yes) throw SilentAbort{};
        // The shell waits for them to end before the program does.
        for (Tool* t : runs)
            if (RunContext* run = t->activeRun()) run->requestStop();
    }
    // One question for all that would be lost: the monitor's entries, the changed panes.
    const bool log = wb.existing("TMonitorForm") && wb.monitor().unsaved();
    std::vector<PaneId> panes;
    for (PaneId id : {PaneId::Plain, PaneId::Cipher})
        if (wb.pane(id).changed()) panes.push_back(id);
    if (log || !panes.empty()) {
        std::string question;
        if (panes.empty()) {
            question = "Save Monitor Report?";
        } else if (!log && panes.size() == 1) {
            question = "Save changes to " + wb.pane(panes.front()).fileName() + "?";
        } else {
            std::vector<std::string> parts;
            for (PaneId id : panes)
                parts.push_back((id == PaneId::Plain ? "the plaintext (" : "the ciphertext (") +
                                wb.pane(id).fileName() + ")");
            if (log) parts.push_back("the monitor report");
            question = "Save changes to ";
            for (size_t i = 0; i < parts.size(); ++i)
                question += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
            question += "?";
        }
        switch (wb.ui().confirm(question)) {
            case Answer::Cancel: throw SilentAbort{};
            case Answer::No: break;
            case Answer::Yes:
                if (log) wb.monitor().saveReport();
                // A pane whose save dialog was cancelled keeps the program open.
                for (PaneId id : panes)
                    if (!wb.SavePane(id)) throw SilentAbort{};
                break;
        }
    }
    quitConfirmed = true;
}

QOR_REGISTER_TOOL(TForm1, "QOR  Tessarin v4");

}  // namespace qor
