#pragma once
// Reading and writing the text files of panes, reports, keys and logs. Text is bytes:
// nothing is converted, so every byte 0..255 survives a save and a reopen.
#include <string>
#include <vector>

namespace qor {

// Rich-text document holding the lines in one monospaced font.
std::string writeRichText(const std::vector<std::string>& lines, int pointSize = 10);
// The plain text of a rich-text document, one line per paragraph. Reads our own
// documents exactly and recovers the text of documents written by word processors.
std::vector<std::string> readRichText(const std::string& document);
bool isRichText(const std::string& content);

// Plain text lines split on LF, a CR before the LF dropped.
std::vector<std::string> splitPlainLines(const std::string& content);

std::string readFileBytes(const std::string& path);  // UserError naming the path
void writeFileBytes(const std::string& path, const std::string& bytes);

// A file's lines, read as rich text when it is a rich-text document, else as plain text.
std::vector<std::string> readTextFile(const std::string& path);
void writePlainFile(const std::string& path, const std::vector<std::string>& lines);
void writeRichFile(const std::string& path, const std::vector<std::string>& lines,
                   int pointSize = 10);

std::string baseName(const std::string& path);  // file name without directory
// "a.b.c" + ".cip" -> "a.b.cip"; "none" + ".cip" -> "none.cip"
std::string changeExtension(const std::string& name, const std::string& ext);

}  // namespace qor
