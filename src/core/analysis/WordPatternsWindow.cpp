#include "analysis/WordPatternsWindow.h"

#include <algorithm>
#include <filesystem>

#include "workbench/Errors.h"
#include "workbench/FileLock.h"
#include "workbench/Pane.h"
#include "workbench/Registry.h"
#include "workbench/RunContext.h"
#include "workbench/TextFile.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {

constexpr int kMinSensitivity = 1;
constexpr int kMaxSensitivity = 7;

bool allLetters(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char ch) { return ch >= 'a' && ch <= 'z'; });
}

std::string cut(const std::string& s) {
    return s.substr(0, kDictFieldLength);
}

const char* const kLetterNames = "abcdefghijklmnopqrstuvwxyz";

}  // namespace

TPatternForm::TPatternForm(Workbench& w) : Tool(w, "TPatternForm", "Word Patterns") {
    auto& target = add(Kind::Radio, "MatchingTarget");
    target.items = {"All", "Selected"};
    target.index = 0;
    add(Kind::Edit, "txtSelected", "Selected ciphertext:").width = 30;
    auto& sens = add(Kind::Spin, "tr_PatternSen", "Sensitivity", "1");
    sens.minimum = kMinSensitivity;
    sens.maximum = kMaxSensitivity;
    button("Button1", "RUN", "Button1Click", [this] { return Button1Click(); });

    add(Kind::Label, "lblPlainRow", {}, "PlainText:");
    add(Kind::Label, "lblCipherRow", {}, "CipherText:");
    std::vector<Layout> letterColumns{column({item("lblPlainRow"), item("lblCipherRow")})};
    for (std::size_t p = 0; p < 26; ++p) {
        std::string letter(1, kLetterNames[p]);
        auto& head = add(Kind::Label, "lbl" + letter, {}, letter);
        head.monospace = true;
        auto& field = add(Kind::Edit, "PC" + letter, {}, "-");
        field.width = 2;
        field.monospace = true;
        letterColumns.push_back(column({item("lbl" + letter), item("PC" + letter)}));
    }
    button("btnClearKnown", "Clear", "btnClearKnownClick", [this] { btnClearKnownClick(); }).hint =
        "Set every known letter back to -";
    letterColumns.push_back(item("btnClearKnown"));
    letterColumns.push_back(stretch());

    add(Kind::Label, "rptMatchCount", "Number of Matches:", "0");
    auto& pw = add(Kind::Report, "rptPW", "Possible Words:");
    pw.monospace = true;
    pw.width = 32;
    pw.height = 13;
    auto& subs = add(Kind::Report, "rptPSubs", "Possible Substitutions");
    subs.monospace = true;
    subs.width = 56;
    subs.height = 13;

    add(Kind::Label, "txtDictSize", "Current Size:", "0");
    auto& dictMemo = add(Kind::Report, "memDict");
    dictMemo.monospace = true;
    dictMemo.width = 14;
    dictMemo.height = 13;
    add(Kind::Edit, "ent_DW", "Enter word to add or delete").width = 12;
    button("btnAddDW", "ADD", "btnAddDWClick", [this] { btnAddDWClick(); });
    button("btnDeleteDW", "DELETE", "btnDeleteDWClick", [this] { btnDeleteDWClick(); });
    add(Kind::Label, "dspPattern");

    layout = column(
        {row({group("  Matching Target  ", {item("MatchingTarget"), item("txtSelected")}),
              item("tr_PatternSen"), item("Button1"), stretch()}),
         row(letterColumns),
         row({column({row({item("rptMatchCount"), stretch()}), item("rptPW")}), item("rptPSubs"),
              group("  Dictionary  ",
                    {item("txtDictSize"), item("memDict"), item("ent_DW"),
                     row({item("btnAddDW"), item("btnDeleteDW")}), item("dspPattern")})})});

    menu = {{"Stop", "Stop1Click", Action::stopRun()}, {"Quit", "Quit1Click", close()}};
    printTitle = " Word Patterns ";

    on("btn_alltextClick", [this] { btn_alltextClick(); });
    on("btn_SelectedClick", [this] { btn_SelectedClick(); });
    on("FormActivate", [this] { FormActivate(); });
}

// Showing the window activates it; the driver and the tests see no separate activation.
void TPatternForm::FormShow() {
    FormActivate();
}

void TPatternForm::FormActivate() {
    // The known letters and the chosen target are the student's work: they stay until the
    // student changes them (Clear empties the letters), whichever window was used meanwhile.
    setText("dspPattern", "");
    setText("ent_DW", "");
    std::string problem;
    dict_ = dictionaryFromLines(wb.data.WordData, &problem, wb.data.WordFile);
    showDictionary();
    if (!problem.empty() && problem != toldProblem_) wb.ui().message(problem);
    toldProblem_ = problem;
}

void TPatternForm::btnClearKnownClick() {
    for (std::size_t p = 0; p < 26; ++p) setText(std::string("PC") + kLetterNames[p], "-");
}

void TPatternForm::btn_alltextClick() {
    c("MatchingTarget").index = 0;
}
void TPatternForm::btn_SelectedClick() {
    c("MatchingTarget").index = 1;
}

KnownSubs TPatternForm::knownSubs() const {
    KnownSubs known{};
    for (std::size_t p = 0; p < 26; ++p) {
        std::string name = std::string("PC") + kLetterNames[p];
        std::string v = toLower(trim(text(name)));
        if (v.empty() || v == "-") continue;  // unknown
        if (v.size() != 1 || !allLetters(v))
            throw UserError("'" + visibleText(text(name)) +
                            "' is not a ciphertext letter (plaintext " + kLetterNames[p] +
                            "): type one letter, or - when unknown");
        known[p] = v[0];
    }
    return known;
}

Work TPatternForm::Button1Click() {
    long long sensitivity = intValue("tr_PatternSen");
    if (sensitivity < kMinSensitivity || sensitivity > kMaxSensitivity)
        throw UserError(
            format("The sensitivity must be from %d to %d", kMinSensitivity, kMaxSensitivity));
    KnownSubs known = knownSubs();
    monitorEntry("Ran Word Pattern Analysis - ");

    c("rptPW").lines.clear();
    c("rptPSubs").lines.clear();
    setText("rptMatchCount", "0");
    // A selected text may hold blanks and punctuation; only its letters form windows.
    std::string target = c("MatchingTarget").index == 1 ? letterStream({text("txtSelected")})
                                                        : wb.cipher.letterStream();
    // The run works on its own copy of the dictionary: ADD and DELETE wait for it, but an
    // activation of the window would rebuild dict_ under it.
    return [this, known, sensitivity, target = std::move(target), dict = dict_](RunContext& ctx) {
        result_ = patternSearch(target, dict, known, kMaxListedFits,
                                [&ctx](double done, std::int64_t matches) {
                                    ctx.set("rptMatchCount", std::to_string(matches));
                                    ctx.setProgress(done, "fitting words");
                                    return !ctx.stopRequested();
                                });
        ctx.setLines("rptPW", possibleWordLines(result_));
        ctx.set("rptMatchCount", std::to_string(result_.matches));
        // Sums of a stopped search would rank the letters wrongly.
        if (!result_.stopped)
            ctx.setLines("rptPSubs", substitutionLines(result_, static_cast<int>(sensitivity)));
    };
}

void TPatternForm::btnAddDWClick() {
    setText("dspPattern", "");
    std::string word = toLower(trim(text("ent_DW")));
    if (word.empty()) throw UserError("Enter a word to add");
    if (!allLetters(word))
        throw UserError("'" + visibleText(trim(text("ent_DW"))) +
                        "' is not a word: use the letters a to z only");
    std::string pattern;
    changeDictionary([&](std::vector<DictEntry>& dict) {
        if (dict.size() >= kMaxDictionary)
            throw UserError(
                format("The dictionary is full (%zu words): delete a word first", kMaxDictionary));
        pattern = dict[insertWord(dict, word)].pattern;
        return true;
    });
    setText("dspPattern", pattern);
    showDictionary();
}

void TPatternForm::btnDeleteDWClick() {
    setText("dspPattern", "");
    // Stored words are lower case and cut, so the typed text is taken the same way.
    std::string word = cut(toLower(trim(text("ent_DW"))));
    if (!changeDictionary([&](std::vector<DictEntry>& dict) { return deleteWord(dict, word); })) {
        setText("dspPattern", "Word Not Found");
        return;
    }
    showDictionary();
}

bool TPatternForm::changeDictionary(const std::function<bool(std::vector<DictEntry>&)>& edit) {
    // The shipped list is never written; the user's own copy is read first at the next
    // start. Another copy of the program may have changed that copy since this window read
    // it: the change is made, under a lock, to the list as the file holds it now.
    const std::string path = wb.userFile("Words.txt");
    std::vector<DictEntry> dict;
    std::vector<std::string> lines;
    try {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        FileLock lock(lockFileFor(path), path);
        std::string source;
        dict = dictionaryFromLines(wb.currentWordList(&source), nullptr, source);
        if (!edit(dict)) return false;
        lines = dictionaryLines(dict);
        // Written first: when the file cannot be written, the dictionary stays as it was.
        replacePlainFile(path, lines);
    } catch (const UserError& e) {
        throw UserError(std::string(e.what()) + " The word list was not changed.");
    }
    dict_ = std::move(dict);
    wb.data.WordData = std::move(lines);
    wb.data.WordFile = path;
    return true;
}

void TPatternForm::showDictionary() {
    setText("txtDictSize", std::to_string(dict_.size()));
    auto& lines = c("memDict").lines;
    lines.clear();
    for (const auto& e : dict_) lines.push_back(e.word);
}

QOR_REGISTER_TOOL(TPatternForm, "Word Patterns");

}  // namespace qor
