#pragma once
// What the number windows share: the entry field of a long decimal number, reading such a
// field, and checking that the fields a command needs are filled in.
#include <initializer_list>
#include <string>

#include "workbench/Tool.h"

namespace qor {

// A long decimal number in a monospaced field that shows `width` characters and scrolls
// beyond them.
inline Component& numberField(Tool& tool, const std::string& name, const std::string& caption,
                              int width, const std::string& text = {}) {
    Component& f = tool.add(Kind::Edit, name, caption, text);
    f.width = width;
    f.monospace = true;
    return f;
}

class NumberTool : public Tool {
public:
    using Tool::Tool;

protected:
    // The field as a decimal number; one it refuses is reported with the field's label.
    std::string number(const std::string& field) const;

    struct Check {
        const char* message;
        bool missing;
    };
    bool missing(const std::string& field) const { return text(field).empty(); }
    // Writes the message of each missing input into the field `status`, a later one
    // replacing an earlier one; true when none is missing.
    bool inputsPresent(const std::string& status, std::initializer_list<Check> checks);
};

}  // namespace qor
