#include "analysis/Pattern.h"

#include <algorithm>
#include <unordered_map>

#include "workbench/Errors.h"
#include "workbench/Pane.h"
#include "workbench/Registry.h"
#include "workbench/TextFile.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {

constexpr std::size_t kMinWindow = 3;
constexpr std::size_t kMaxWindow = 10;
constexpr int kMinSensitivity = 1;
constexpr int kMaxSensitivity = 7;

unsigned char lowerByte(unsigned char ch) {
    return static_cast<unsigned char>(ch >= 'A' && ch <= 'Z' ? ch + 32 : ch);
}

bool allLetters(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char ch) { return ch >= 'a' && ch <= 'z'; });
}

std::string cut(const std::string& s) {
    return s.substr(0, kDictFieldLength);
}

// Number of first appearance (from 1) of each byte of the word, case folded.
std::vector<int> patternNumbers(const std::string& word) {
    std::array<int, 256> number{};
    int next = 0;
    std::vector<int> out;
    out.reserve(word.size());
    for (unsigned char raw : word) {
        unsigned char ch = lowerByte(raw);
        if (number[ch] == 0) number[ch] = ++next;
        out.push_back(number[ch]);
    }
    return out;
}

const char* const kLetterNames = "abcdefghijklmnopqrstuvwxyz";

}  // namespace

std::string letterPattern(const std::string& word) {
    std::string out;
    for (int n : patternNumbers(word)) out += std::to_string(n);
    return out;
}

std::string patternKey(const std::string& word) {
    std::string out;
    // At most 256 distinct bytes, so number - 1 always fits one byte.
    for (int n : patternNumbers(word)) out.push_back(static_cast<char>(n - 1));
    return out;
}

std::vector<DictEntry> dictionaryFromLines(const std::vector<std::string>& lines) {
    std::vector<DictEntry> dict;
    // A missing word list was reported at start-up; the window still works without it.
    if (lines.empty()) return dict;
    long long n = toInteger(trim(lines[0]));
    for (long long k = 1; k <= n && static_cast<std::size_t>(2 * k - 1) < lines.size(); ++k) {
        auto w = static_cast<std::size_t>(2 * k - 1);
        dict.push_back({cut(lines[w]), w + 1 < lines.size() ? cut(lines[w + 1]) : ""});
    }
    return dict;
}

std::vector<std::string> dictionaryLines(const std::vector<DictEntry>& dict) {
    std::vector<std::string> lines;
    lines.reserve(2 * dict.size() + 1);
    lines.push_back(std::to_string(dict.size()));
    for (const auto& e : dict) {
        lines.push_back(e.word);
        lines.push_back(e.pattern);
    }
    return lines;
}

std::size_t insertWord(std::vector<DictEntry>& dict, const std::string& word) {
    std::string stored = cut(word);
    DictEntry e{stored, cut(letterPattern(stored))};
    auto at = std::find_if(dict.begin(), dict.end(),
                           [&e](const DictEntry& d) { return e.word < d.word; });
    auto pos = static_cast<std::size_t>(at - dict.begin());
    dict.insert(at, std::move(e));
    return pos;
}

bool deleteWord(std::vector<DictEntry>& dict, const std::string& word) {
    std::string wanted = toLower(word);
    for (auto it = dict.rbegin(); it != dict.rend(); ++it)
        if (toLower(it->word) == wanted) {
            dict.erase(std::next(it).base());
            return true;
        }
    return false;
}

int fitScore(const std::string& window, const std::string& word, const KnownSubs& known) {
    const std::size_t n = window.size();
    if (word.size() != n) return -1;
    int score = n > 7 ? 2 : 1;
    for (std::size_t c = 0; c < n; ++c) {
        if (word[c] < 'a' || word[c] > 'z') return -1;
        auto p = static_cast<std::size_t>(word[c] - 'a');
        char x = window[c];
        if (known[p] != 0 && known[p] != x) return -1;
        // When two fields hold the same letter, the later one in the alphabet decides.
        for (std::size_t q = 26; q-- > 0;)
            if (known[q] == x) {
                if (q != p) return -1;
                break;
            }
        if (known[p] == x) score += 3;
    }
    for (std::size_t d = 0; d < n; ++d)
        for (std::size_t f = d + 1; f < n; ++f)
            if (window[d] == window[f]) score += 2;
    return score;
}

PatternResult patternSearch(const std::string& target, const std::vector<DictEntry>& dict,
                            const KnownSubs& known) {
    // Words by the pattern of their own letters, in dictionary order. The stored pattern
    // is not trusted: cut to ten characters it cannot tell a ten-letter word of distinct
    // letters from one whose last letter repeats its first.
    std::unordered_map<std::string, std::vector<std::string>> byPattern;
    for (const auto& e : dict) {
        std::string w;
        for (unsigned char ch : e.word) w.push_back(static_cast<char>(lowerByte(ch)));
        if (w.size() < kMinWindow || w.size() > kMaxWindow || !allLetters(w)) continue;
        byPattern[patternKey(w)].push_back(w);
    }
    PatternResult result;
    for (std::size_t n = kMinWindow; n <= kMaxWindow; ++n) {
        for (std::size_t s = 0; s + n <= target.size(); ++s) {
            std::string window = target.substr(s, n);
            auto hit = byPattern.find(patternKey(window));
            if (hit == byPattern.end()) continue;
            for (const auto& word : hit->second) {
                int score = fitScore(window, word, known);
                if (score <= 1) continue;
                result.fits.push_back({window, word});
                for (std::size_t c = 0; c < n; ++c)
                    result.score[static_cast<std::size_t>(window[c] - 'a')]
                                [static_cast<std::size_t>(word[c] - 'a')] += score;
            }
        }
    }
    return result;
}

std::vector<std::string> substitutionLines(const PatternResult& result, int sensitivity) {
    std::vector<std::string> lines{"Plain   Cipher"};
    for (std::size_t p = 0; p < 26; ++p) {
        std::string line = std::string("  ") + kLetterNames[p] + "      ";
        for (std::size_t x = 0; x < 26; ++x)
            if (result.score[x][p] > sensitivity) line += std::string(1, kLetterNames[x]) + "  ";
        lines.push_back(line);
    }
    return lines;
}

TPatternForm::TPatternForm(Workbench& w) : Tool(w, "TPatternForm", "Word Patterns") {
    auto& target = add(Kind::Radio, "MatchingTarget");
    target.items = {"All", "Selected"};
    target.index = 0;
    add(Kind::Edit, "txtSelected", "Selected ciphertext:").width = 30;
    auto& sens = add(Kind::Spin, "tr_PatternSen", "Sensitivity", "1");
    sens.minimum = kMinSensitivity;
    sens.maximum = kMaxSensitivity;
    add(Kind::Button, "Button1", {}, "RUN").command = "Button1Click";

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
    letterColumns.push_back(stretch());

    add(Kind::Label, "rptMatchCount", "Number of Matches:", "0");
    auto& pw = add(Kind::Report, "rptPW", "Possible Words:");
    pw.monospace = true;
    pw.width = 40;
    pw.height = 18;
    auto& subs = add(Kind::Report, "rptPSubs", "Possible Substitutions");
    subs.monospace = true;
    subs.width = 70;
    subs.height = 18;

    add(Kind::Label, "txtDictSize", "Current Size:", "0");
    auto& dictMemo = add(Kind::Report, "memDict");
    dictMemo.monospace = true;
    dictMemo.width = 14;
    dictMemo.height = 18;
    add(Kind::Edit, "ent_DW", "Enter word to add or delete").width = 12;
    add(Kind::Button, "btnAddDW", {}, "ADD").command = "btnAddDWClick";
    add(Kind::Button, "btnDeleteDW", {}, "DELETE").command = "btnDeleteDWClick";
    add(Kind::Label, "dspPattern");

    layout = column(
        {row({group("  Matching Target  ", {item("MatchingTarget"), item("txtSelected")}),
              item("tr_PatternSen"), item("Button1"), stretch()}),
         row(letterColumns),
         row({column({row({item("rptMatchCount"), stretch()}), item("rptPW")}), item("rptPSubs"),
              group("  Dictionary  ",
                    {item("txtDictSize"), item("memDict"), item("ent_DW"),
                     row({item("btnAddDW"), item("btnDeleteDW")}), item("dspPattern")})})});

    menu = {{"Quit", "Quit1Click"}};
    printTitle = " Word Patterns ";

    on("btn_alltextClick", [this] { btn_alltextClick(); });
    on("btn_SelectedClick", [this] { btn_SelectedClick(); });
    on("Button1Click", [this] { Button1Click(); });
    on("btnAddDWClick", [this] { btnAddDWClick(); });
    on("btnDeleteDWClick", [this] { btnDeleteDWClick(); });
    on("FormActivate", [this] { FormActivate(); });
    on("Quit1Click", [this] { closeWindow(); });
}

// Showing the window activates it; the driver and the tests see no separate activation.
void TPatternForm::FormShow() {
    FormActivate();
}

void TPatternForm::FormActivate() {
    btn_alltextClick();
    for (std::size_t p = 0; p < 26; ++p) setText(std::string("PC") + kLetterNames[p], "-");
    setText("dspPattern", "");
    setText("ent_DW", "");
    dict_ = dictionaryFromLines(wb.data.WordData);
    showDictionary();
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
            throw UserError("'" + text(name) + "' is not a ciphertext letter (plaintext " +
                            kLetterNames[p] + "): type one letter, or - when unknown");
        known[p] = v[0];
    }
    return known;
}

void TPatternForm::Button1Click() {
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
    result_ = patternSearch(target, dict_, known);

    auto& words = c("rptPW").lines;
    for (const auto& f : result_.fits)
        words.push_back(" cipher:  " + f.window + "  word:  " + f.word);
    setText("rptMatchCount", std::to_string(result_.fits.size()));
    c("rptPSubs").lines = substitutionLines(result_, static_cast<int>(sensitivity));
}

void TPatternForm::btnAddDWClick() {
    setText("dspPattern", "");
    std::string word = toLower(trim(text("ent_DW")));
    if (word.empty()) throw UserError("Enter a word to add");
    if (!allLetters(word))
        throw UserError("'" + trim(text("ent_DW")) +
                        "' is not a word: use the letters a to z only");
    if (dict_.size() >= kMaxDictionary)
        throw UserError(
            format("The dictionary is full (%zu words): delete a word first", kMaxDictionary));
    std::vector<DictEntry> changed = dict_;
    std::size_t pos = insertWord(changed, word);
    saveDictionary(changed);
    setText("dspPattern", changed[pos].pattern);
    showDictionary();
}

void TPatternForm::btnDeleteDWClick() {
    setText("dspPattern", "");
    // Stored words are lower case and cut, so the typed text is taken the same way.
    std::string word = cut(toLower(trim(text("ent_DW"))));
    std::vector<DictEntry> changed = dict_;
    if (!deleteWord(changed, word)) {
        setText("dspPattern", "Word Not Found");
        return;
    }
    saveDictionary(changed);
    showDictionary();
}

void TPatternForm::saveDictionary(const std::vector<DictEntry>& dict) {
    // Written first: when the file cannot be written, the dictionary stays as it was.
    std::vector<std::string> lines = dictionaryLines(dict);
    writePlainFile(wb.resolve("Words.txt"), lines);
    dict_ = dict;
    // The change lasts for this session: the next activation rebuilds from these lines.
    wb.data.WordData = std::move(lines);
}

void TPatternForm::showDictionary() {
    setText("txtDictSize", std::to_string(dict_.size()));
    auto& lines = c("memDict").lines;
    lines.clear();
    for (const auto& e : dict_) lines.push_back(e.word);
}

QOR_REGISTER_TOOL(TPatternForm, "Word Patterns");

}  // namespace qor
