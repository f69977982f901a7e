#pragma once
#include <string>
#include <vector>

class QPrinter;

namespace qor::gui {

// The lines as one document: its title on top, the text in a fixed-width font.
void printLines(QPrinter& printer, const std::string& title, const std::vector<std::string>& lines);

}  // namespace qor::gui
