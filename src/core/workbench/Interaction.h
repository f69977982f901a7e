#pragma once
// Everything that asks the user something. The desktop program answers with dialogs,
// the command-line driver with its options, tests with scripted answers.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "workbench/Tool.h"

namespace qor {

enum class Answer { Yes, No, Cancel };

class Interaction {
public:
    virtual ~Interaction() = default;
    // A confirmation with the buttons Yes, No and Cancel.
    virtual Answer confirm(const std::string& question) = 0;
    virtual void message(const std::string& text) = 0;
    // Dialogs return nothing when cancelled. defaultExt is added to a name typed without one.
    virtual std::optional<std::string> openFileName(const std::string& defaultExt) = 0;
    virtual std::optional<std::string> saveFileName(const std::string& defaultExt) = 0;
    // Prints the lines as one document; false when the print dialog was cancelled.
    virtual bool print(const std::string& title, const std::vector<std::string>& lines) = 0;
    // Asks the system to open a document with its viewer.
    virtual void openDocument(const std::string& path) = 0;
    // Prints a bar chart as one page; false when cancelled or where nothing can draw it.
    virtual bool printChart(const ChartState& chart) {
        (void)chart;
        return false;
    }
};

// Answers from queues, falling back to defaults; records what was asked.
class ScriptedInteraction : public Interaction {
public:
    Answer defaultAnswer = Answer::No;
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> openNames, saveNames;
    bool printResult = true;

    std::vector<std::string> questions, messages, opened;
    std::vector<std::pair<std::string, std::vector<std::string>>> printed;
    std::vector<ChartState> printedCharts;

    Answer confirm(const std::string& question) override {
        questions.push_back(question);
        if (answers.empty()) return defaultAnswer;
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    void message(const std::string& text) override { messages.push_back(text); }
    std::optional<std::string> openFileName(const std::string&) override {
        if (openNames.empty()) return std::nullopt;
        auto n = openNames.front();
        openNames.pop_front();
        return n;
    }
    std::optional<std::string> saveFileName(const std::string&) override {
        if (saveNames.empty()) return std::nullopt;
        auto n = saveNames.front();
        saveNames.pop_front();
        return n;
    }
    bool print(const std::string& title, const std::vector<std::string>& lines) override {
        if (printResult) printed.emplace_back(title, lines);
        return printResult;
    }
    void openDocument(const std::string& path) override { opened.push_back(path); }
    bool printChart(const ChartState& chart) override {
        if (printResult) printedCharts.push_back(chart);
        return printResult;
    }
};

}  // namespace qor
