#pragma once
// The autosolve guide: a flow chart of questions about an unknown ciphertext that sends the
// student from one analysis tool to the next. It runs no analysis and reads no pane.
//
// Every answer box keeps a flag beside its mark. A click flips both, and only a click that
// sets the flag carries out the box's action. Some actions clear the other answer's flag
// and leave its mark, so that box acts on its next click, whichever way that click turns
// it; unchecking a box from an action clears its flag and does nothing else.
#include <map>
#include <string>
#include <vector>

namespace qor {

struct AutosolveStep {
    std::string name;                // the panel
    std::vector<std::string> texts;  // its lines, in order
    bool heading = false;            // the first line is the step's heading
    std::string line;                // the connecting line drawn to it; empty for the first
    std::string from;                // the step that line starts at
    std::vector<std::string> boxes;  // its answer boxes
    int column = 0, row = 0;         // its place in the chart
};

struct AutosolveBox {
    std::string name;     // the box; its handler is the name with "Click" appended
    std::string caption;  // "YES", "NO", or one of the first question's descriptions
    std::string step;
};

class AutosolveChart {
public:
    // Only the first question shows.
    AutosolveChart();

    static const std::vector<AutosolveStep>& steps();
    static const std::vector<AutosolveBox>& boxes();
    static const AutosolveStep& step(const std::string& name);  // std::out_of_range

    // A click on an answer box (std::out_of_range for an unknown box).
    void click(const std::string& box);
    // "New": only the first question shows; every flag clear, every box unchecked.
    void restart();
    // The window is shown again: the flags clear, the marks stay.
    void clearFlags();

    bool shown(const std::string& step) const { return shown_.at(step); }
    bool lineShown(const std::string& line) const { return lines_.at(line); }
    bool checked(const std::string& box) const { return checked_.at(box); }
    bool flag(const std::string& box) const { return flags_.at(box); }

private:
    void act(const std::string& box);
    void show(const std::string& step, bool on);
    void uncheck(const std::string& box);
    std::map<std::string, bool> shown_, lines_, checked_, flags_;
};

}  // namespace qor
