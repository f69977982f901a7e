#pragma once
// Reading and writing the text files of panes, reports, keys and logs. Text is bytes:
// nothing is converted, so every byte 0..255 survives a save and a reopen. The one
// exception is a plain-text file in UTF-8, read as the 8-bit characters it stands for.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qor {

// Rich-text document holding the lines in one monospaced font.
std::string writeRichText(const std::vector<std::string>& lines, int pointSize = 10);
// The plain text of a rich-text document, one line per paragraph. Reads our own
// documents exactly and recovers the text of documents written by word processors. When
// complete is given, it says whether the document ended where it should (every group
// closed), rather than cut off.
std::vector<std::string> readRichText(const std::string& document, bool* complete = nullptr);
bool isRichText(const std::string& content);

// Plain text lines split on LF, a CR before the LF dropped.
std::vector<std::string> splitPlainLines(const std::string& content);

// Long reads and writes report the fraction done; a false answer asks them to stop.
using FileProgress = std::function<bool(double)>;

// The largest file opened as text (a pane, a key, a report): far beyond any real text,
// and small enough that a pane holding it stays workable.
constexpr std::uintmax_t kMaxTextFileBytes = std::uintmax_t{128} << 20;

// UserError naming the path: for a folder, a pipe, a device or anything else that is not
// a regular file (opened without waiting, so a pipe never hangs the program), and for a
// file over maxBytes. Stopped, it returns what it read so far.
std::string readFileBytes(const std::string& path, const FileProgress& progress = {},
                          std::uintmax_t maxBytes = kMaxTextFileBytes);

// Who may read a file written anew.
enum class FileAccess {
    Usual,      // as a new file (0666 less the umask); a replaced file keeps its permissions
    OwnerOnly,  // 0600 from the moment it exists: private keys never show to others
};

// Writes a new file beside the old one and renames it over it, so a write that fails
// (a full disk, a stop) leaves the old file whole. Where the folder takes no new file the
// save is refused, never written in place. A symbolic link at the path is replaced, not
// written through. Temporaries that a killed save of the same file left behind are removed.
// Returns false when stopped.
bool writeFileBytes(const std::string& path, const std::string& bytes,
                    const FileProgress& progress = {}, FileAccess access = FileAccess::Usual);

// The two halves of writeFileBytes, for a change that replaces several files at once: the
// new bytes written and flushed to a temporary beside the target ("" when stopped), then
// renamed over it, or thrown away.
std::string stageFile(const std::string& path, const std::string& bytes,
                      const FileProgress& progress = {}, FileAccess access = FileAccess::Usual);
void commitStagedFile(const std::string& temp, const std::string& path);
void discardStagedFile(const std::string& temp);

// Removes the temporaries of this program's naming (".NAME.PID.N.new") that were left
// beside path by a process that no longer runs.
void removeStaleTemporaries(const std::string& path);

// Whether anything stands at path; true as well where the path cannot be examined (no
// permission, a loop of links), so that a later open or write says what is wrong.
bool pathExists(const std::string& path);

// Plain text written in UTF-8, as the 8-bit (Latin-1) characters it stands for. Bytes that
// are not valid UTF-8, or hold no character beyond ASCII, are returned as they are. In a
// valid UTF-8 text every character from U+0080 to U+00FF becomes its one byte and a byte
// order mark is dropped; a character beyond U+00FF keeps its UTF-8 bytes and is counted.
struct Utf8Decoded {
    std::string text;
    bool decoded = false;                 // the text was UTF-8 and was converted
    std::size_t unrepresentable = 0;      // characters beyond U+00FF, kept as their bytes
    std::vector<unsigned long> examples;  // the first few of them, as code points
};
Utf8Decoded decodeUtf8ToLatin1(const std::string& bytes);
// The same, taking the bytes: a text returned as it is is moved, not copied.
Utf8Decoded decodeUtf8ToLatin1(std::string&& bytes);

// A UTF-16 text (by its byte order mark, or by the zero bytes between the letters of an
// English text without one) as UTF-8; "" for anything else. An unpaired surrogate becomes
// U+FFFD.
bool looksLikeUtf16(const std::string& bytes);
std::string utf16ToUtf8(const std::string& bytes);

// A file's lines, read as rich text when it is a rich-text document, else as plain text.
// When note is given, it receives the one message to show about the file (characters that
// the 8-bit character set cannot hold, a rich-text document cut off), or "" when there is
// nothing to say. A file over maxBytes is refused unread.
std::vector<std::string> readTextFile(const std::string& path, std::string* note = nullptr,
                                      const FileProgress& progress = {},
                                      std::uintmax_t maxBytes = kMaxTextFileBytes);
void writePlainFile(const std::string& path, const std::vector<std::string>& lines,
                    FileAccess access = FileAccess::Usual);
// The same, creating the folder when it is missing.
void replacePlainFile(const std::string& path, const std::vector<std::string>& lines);
bool writeRichFile(const std::string& path, const std::vector<std::string>& lines,
                   int pointSize = 10, const FileProgress& progress = {});

std::string baseName(const std::string& path);  // file name without directory
// "a.b.c" + ".cip" -> "a.b.cip"; "none" + ".cip" -> "none.cip"
std::string changeExtension(const std::string& name, const std::string& ext);

}  // namespace qor
