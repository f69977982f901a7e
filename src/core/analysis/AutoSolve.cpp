#include "analysis/AutoSolve.h"

#include <stdexcept>

namespace qor {

namespace {

using Texts = std::vector<std::string>;

std::vector<AutosolveStep> makeSteps() {
    auto end = [](std::string name, Texts texts, std::string line, std::string from, int column,
                  int row) {
        const bool heading = texts[0] == "CONGRATULATIONS!!!!" || texts[0] == "I'm Sorry";
        return AutosolveStep{std::move(name), std::move(texts),
                             heading,         std::move(line),
                             std::move(from), {},
                             column,          row};
    };
    auto question = [](std::string name, Texts texts, bool heading, std::string line,
                       std::string from, std::string yes, std::string no, int column, int row) {
        return AutosolveStep{std::move(name), std::move(texts),
                             heading,         std::move(line),
                             std::move(from), {std::move(yes), std::move(no)},
                             column,          row};
    };
    const Texts review = {"I'm Sorry", "You might want to go back ", "and review your analysis."};
    return {
        {"Panel1",
         {"Which of these best describes the ciphertext?"},
         false,
         {},
         {},
         {"CheckLetters", "CheckNumbers", "CheckBits", "CheckBlocks"},
         0,
         0},
        question("LettersQ1", {"Does the text contain only 5 different letters?"}, false, "Line1",
                 "Panel1", "FiveCheckYes", "FiveCheckNo", 1, 0),
        question("RunML", {"Run MultiLiteral Analysis", "Key Found?"}, true, "Line2", "LettersQ1",
                 "MLKeyYes", "MLKeyNo", 2, 0),
        end("FoundML", {"CONGRATULATIONS!!!!", "You have found the key."}, "Line4", "RunML", 3, 0),
        end("MLFailed",
            {"Sorry but with only 5 different", "letters it has to be Multiliteral - try again."},
            "Line4", "RunML", 3, 0),
        question("SimpleShift",
                 {"Rule out a simple cipher", "Run a simple shift analysis",
                  "Run an Affine analysis", "Key Found?"},
                 true, "Line3", "LettersQ1", "SimpleFound", "SimpleNo", 1, 1),
        end("FoundSimple", {"CONGRATULATIONS!!!!", "It turned out to be a simple cipher"}, "Line5",
            "SimpleShift", 2, 1),
        question("FreqAna",
                 {"Frequency Analysis", "Run a single frequency analysis and",
                  "observe the results", "Does it have a standard ", "English distribution?"},
                 true, "Line6", "SimpleShift", "StandardFreqY", "StandardFreqN", 1, 2),
        question("Transposition1",
                 {"Transposition Cipher", "It is most likely a transposition cipher",
                  "First try a permuation cipher attack", "Do you know a word in the plaintext?"},
                 true, "Line7", "FreqAna", "knownwordY", "KnownWordN", 2, 2),
        end("NoPermW",
            {"To solve a permuation cipher a known word",
             "is necessary - make a good guess or two and try it"},
            "Line8", "Transposition1", 3, 2),
        question("PermTest",
                 {"Test for a Permutation Cipher",
                  "Use the known word (or several guesses for possible words)",
                  "and run the permutation attack", "Did you find a solution?"},
                 true, "Line9", "Transposition1", "PermFoundY", "PermFoundN", 2, 3),
        end("FoundPerm", {"CONGRATULATIONS!!!!", "It turned out to be a permutation cipher"},
            "Line10", "PermTest", 3, 3),
        question("Column1",
                 {"Column Transposition Cipher",
                  "It might be a column transposition so try the column tools",
                  "beginning with the column size and then moving to the ", "anagram tool",
                  "Did you find a solution?"},
                 true, "Line11", "PermTest", "ColumnYes", "ColumnN", 2, 4),
        end("ColumnFound", {"CONGRATULATIONS!!!!", "It turned out to be a column transposition "},
            "Line12", "Column1", 3, 4),
        end("ColumnFailed", review, "Line13", "Column1", 3, 4),
        question("Subtests1",
                 {"Substitution Possibilities ", "There are several possible ciphers so we need",
                  "to narrow them down by running some tests.",
                  "Does the frequency distribution have", "noticable hills and valleys?"},
                 true, "Line14", "FreqAna", "handvY", "handvN", 0, 3),
        question("Mono",
                 {"Monoalphabetic", "It is most likely a monoalphabetic cipher such as",
                  "a keyword so run the keyword tools including:", "vowel and consanant IDs",
                  "word search", "Keyword worksheet", "Did you solve the cipher?"},
                 true, "Line15", "Subtests1", "keywordY", "keywordN", 0, 4),
        end("FoundMono", {"CONGRATULATIONS!!!!", "It turned out to be a monoalphabetic cipher"},
            "Line16", "Mono", 1, 4),
        end("MonoFailed", review, "Line17", "Mono", 1, 4),
    };
}

std::vector<AutosolveBox> makeBoxes() {
    std::vector<AutosolveBox> out = {
        {"CheckLetters", "A collection of letters", "Panel1"},
        {"CheckNumbers", "A collection of numbers", "Panel1"},
        {"CheckBits", "A collection of binary bits", "Panel1"},
        {"CheckBlocks", "A collection of letters and strange symbols", "Panel1"},
    };
    for (const AutosolveStep& s : AutosolveChart::steps())
        if (s.boxes.size() == 2) {
            out.push_back({s.boxes[0], "YES", s.name});
            out.push_back({s.boxes[1], "NO", s.name});
        }
    return out;
}

}  // namespace

const std::vector<AutosolveStep>& AutosolveChart::steps() {
    static const std::vector<AutosolveStep> all = makeSteps();
    return all;
}

const std::vector<AutosolveBox>& AutosolveChart::boxes() {
    static const std::vector<AutosolveBox> all = makeBoxes();
    return all;
}

const AutosolveStep& AutosolveChart::step(const std::string& name) {
    for (const AutosolveStep& s : steps())
        if (s.name == name) return s;
    throw std::out_of_range("no step " + name);
}

AutosolveChart::AutosolveChart() {
    for (const AutosolveStep& s : steps()) {
        shown_[s.name] = false;
        if (!s.line.empty()) lines_[s.line] = false;
    }
    for (const AutosolveBox& b : boxes()) checked_[b.name] = flags_[b.name] = false;
    restart();
}

void AutosolveChart::restart() {
    for (auto& [name, on] : shown_) on = name == "Panel1";
    for (auto& [name, on] : lines_) on = false;
    for (auto& [name, on] : checked_) on = false;
    clearFlags();
}

void AutosolveChart::clearFlags() {
    for (auto& [name, on] : flags_) on = false;
}

void AutosolveChart::click(const std::string& box) {
    bool& f = flags_.at(box);
    checked_.at(box) = !checked_.at(box);
    f = !f;
    if (f) act(box);
}

void AutosolveChart::show(const std::string& name, bool on) {
    shown_.at(name) = on;
    const std::string& line = step(name).line;
    if (!line.empty()) lines_.at(line) = on;
}

void AutosolveChart::uncheck(const std::string& box) {
    checked_.at(box) = false;
    flags_.at(box) = false;
}

void AutosolveChart::act(const std::string& box) {
    auto clearFlag = [this](const char* b) { flags_.at(b) = false; };
    if (box == "CheckLetters") {
        show("LettersQ1", true);
    } else if (box == "FiveCheckYes") {
        uncheck("FiveCheckNo");
        show("RunML", true);
    } else if (box == "FiveCheckNo") {
        uncheck("FiveCheckYes");
        show("SimpleShift", true);
        show("RunML", false);
    } else if (box == "MLKeyYes") {
        uncheck("MLKeyNo");
        show("MLFailed", false);
        show("FoundML", true);
    } else if (box == "MLKeyNo") {
        uncheck("MLKeyYes");
        show("FoundML", false);
        show("MLFailed", true);
    } else if (box == "SimpleFound") {
        clearFlag("SimpleNo");
        show("FoundSimple", true);
    } else if (box == "SimpleNo") {
        clearFlag("SimpleFound");
        show("FreqAna", true);
    } else if (box == "StandardFreqY") {
        show("Transposition1", true);
    } else if (box == "StandardFreqN") {
        // A distribution unlike English's points to a substitution: the step that no other
        // answer reaches.
        show("Subtests1", true);
    } else if (box == "knownwordY") {
        clearFlag("KnownWordN");
        show("PermTest", true);
    } else if (box == "KnownWordN") {
        clearFlag("knownwordY");
        show("NoPermW", true);
    } else if (box == "PermFoundY") {
        clearFlag("PermFoundN");
        show("FoundPerm", true);
        show("Column1", false);
    } else if (box == "PermFoundN") {
        clearFlag("PermFoundY");
        show("FoundPerm", false);
        show("Column1", true);
    } else if (box == "ColumnYes") {
        clearFlag("ColumnN");
        show("ColumnFound", true);
        show("ColumnFailed", false);
    } else if (box == "ColumnN") {
        clearFlag("ColumnYes");
        show("ColumnFound", false);
        show("ColumnFailed", true);
    } else if (box == "handvY") {
        show("Mono", true);
    } else if (box == "keywordY") {
        clearFlag("keywordN");
        show("FoundMono", true);
        show("MonoFailed", false);
    } else if (box == "keywordN") {
        clearFlag("keywordY");
        show("FoundMono", false);
        show("MonoFailed", true);
    }
    // CheckNumbers, CheckBits, CheckBlocks and handvN lead nowhere.
}

}  // namespace qor
