#include "workbench/TextFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "workbench/Errors.h"

namespace qor {

namespace {

const char* kHex = "0123456789abcdef";

void escapeInto(std::string& out, const std::string& line) {
    for (unsigned char c : line) {
        if (c == '\\' || c == '{' || c == '}') {
            out.push_back('\\');
            out.push_back(static_cast<char>(c));
        } else if (c < 32 || c >= 127) {
            out += "\\'";
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Groups whose text is not part of the document's body.
bool isSkippedDestination(const std::string& w) {
    static const char* names[] = {"fonttbl",
                                  "colortbl",
                                  "stylesheet",
                                  "info",
                                  "pict",
                                  "header",
                                  "headerl",
                                  "headerr",
                                  "headerf",
                                  "footer",
                                  "footerl",
                                  "footerr",
                                  "footerf",
                                  "object",
                                  "themedata",
                                  "colorschememapping",
                                  "datastore",
                                  "latentstyles",
                                  "listtable",
                                  "listoverridetable",
                                  "rsidtbl",
                                  "generator",
                                  "xmlnstbl",
                                  "mmathPr",
                                  "fldinst",
                                  "filetbl",
                                  "revtbl",
                                  "pgdsctbl",
                                  "footnote",
                                  "annotation",
                                  "bkmkstart",
                                  "bkmkend",
                                  "template",
                                  "userprops",
                                  "nonshppict",
                                  "shpinst",
                                  "field_instruction",
                                  "falt",
                                  "panose",
                                  "leveltext",
                                  "levelnumbers",
                                  "wgrffmtfilter",
                                  "docvar",
                                  "xe",
                                  "tc",
                                  "txe",
                                  "private"};
    for (const char* n : names)
        if (w == n) return true;
    return false;
}

// Unicode to the 8-bit code page of the panes; '?' where it has no place.
unsigned char toCodePage(long cp) {
    if (cp >= 0 && cp <= 255) return static_cast<unsigned char>(cp);
    static const std::pair<long, unsigned char> map[] = {
        {8364, 0x80}, {8218, 0x82}, {402, 0x83},  {8222, 0x84}, {8230, 0x85}, {8224, 0x86},
        {8225, 0x87}, {710, 0x88},  {8240, 0x89}, {352, 0x8A},  {8249, 0x8B}, {338, 0x8C},
        {381, 0x8E},  {8216, 0x91}, {8217, 0x92}, {8220, 0x93}, {8221, 0x94}, {8226, 0x95},
        {8211, 0x96}, {8212, 0x97}, {732, 0x98},  {8482, 0x99}, {353, 0x9A},  {8250, 0x9B},
        {339, 0x9C},  {382, 0x9E},  {376, 0x9F}};
    for (const auto& [u, b] : map)
        if (u == cp) return b;
    return '?';
}

struct GroupState {
    bool skip = false;
    int uc = 1;
};

}  // namespace

std::string writeRichText(const std::vector<std::string>& lines, int pointSize) {
    std::string out =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}}\n"
        "\\uc1\\pard\\f0\\fs" +
        std::to_string(pointSize * 2) + " ";
    for (const auto& l : lines) {
        escapeInto(out, l);
        out += "\\par\n";
    }
    out += "}\n";
    return out;
}

bool isRichText(const std::string& content) {
    size_t i = 0;
    if (content.compare(0, 3, "\xEF\xBB\xBF") == 0) i = 3;
    while (i < content.size() && (content[i] == ' ' || content[i] == '\r' || content[i] == '\n'))
        ++i;
    return content.compare(i, 5, "{\\rtf") == 0;
}

std::vector<std::string> readRichText(const std::string& doc, bool* complete) {
    std::vector<std::string> lines;
    std::string cur;
    bool pending = false;  // text after the last paragraph mark
    std::vector<GroupState> stack{GroupState{}};
    int skipChars = 0;  // fallback characters after a \u
    auto emit = [&](unsigned char c) {
        if (stack.back().skip) return;
        if (skipChars > 0) {
            --skipChars;
            return;
        }
        cur.push_back(static_cast<char>(c));
        pending = true;
    };
    auto newLine = [&] {
        if (stack.back().skip) return;
        lines.push_back(cur);
        cur.clear();
        pending = false;
    };
    // A byte order mark before the document is no text of it.
    size_t i = doc.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0, n = doc.size();
    bool firstInGroup = false;
    bool cutOff = false;
    while (i < n) {
        char c = doc[i];
        if (c == '{') {
            stack.push_back(stack.back());
            firstInGroup = true;
            ++i;
            continue;
        }
        if (c == '}') {
            if (stack.size() > 1) stack.pop_back();
            firstInGroup = false;
            skipChars = 0;
            ++i;
            continue;
        }
        bool groupStart = firstInGroup;
        firstInGroup = false;
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c != '\\') {
            emit(static_cast<unsigned char>(c));
            ++i;
            continue;
        }
        // Control symbol or word.
        ++i;
        if (i >= n) {
            cutOff = true;
            break;
        }
        char d = doc[i];
        if (d == '\'') {
            int h = i + 2 < n ? hexValue(doc[i + 1]) : -1;
            int l = i + 2 < n ? hexValue(doc[i + 2]) : -1;
            if (h >= 0 && l >= 0) {
                emit(static_cast<unsigned char>(h * 16 + l));
                i += 3;
            } else {
                ++i;
            }
            continue;
        }
        if (!std::isalpha(static_cast<unsigned char>(d))) {
            ++i;
            switch (d) {
                case '\\':
                case '{':
                case '}': emit(static_cast<unsigned char>(d)); break;
                case '~': emit(0xA0); break;
                case '_': emit('-'); break;
                // "Skip this group if you do not know it": only at a group's start, so a
                // stray one cannot hide the rest of the document.
                case '*':
                    if (groupStart && stack.size() > 1) stack.back().skip = true;
                    break;
                case '\r':
                case '\n': newLine(); break;
                default: break;  // optional hyphen and other symbols carry no text
            }
            continue;
        }
        size_t ws = i;
        while (i < n && std::isalpha(static_cast<unsigned char>(doc[i]))) ++i;
        std::string word = doc.substr(ws, i - ws);
        bool hasParam = false;
        long param = 0;
        size_t ps = i;
        if (i < n && (doc[i] == '-' || std::isdigit(static_cast<unsigned char>(doc[i])))) {
            ++i;
            while (i < n && std::isdigit(static_cast<unsigned char>(doc[i]))) ++i;
            std::string digits = doc.substr(ps, i - ps);
            if (digits != "-") {
                hasParam = true;
                param = std::strtol(digits.c_str(), nullptr, 10);
            }
        }
        if (i < n && doc[i] == ' ') ++i;
        if (groupStart && isSkippedDestination(word)) {
            stack.back().skip = true;
            continue;
        }
        if (word == "par" || word == "line" || word == "row") {
            newLine();
        } else if (word == "tab" || word == "cell") {
            emit('\t');
        } else if (word == "uc" && hasParam) {
            stack.back().uc = static_cast<int>(param);
        } else if (word == "u" && hasParam) {
            long cp = param < 0 ? param + 65536 : param;
            if (!stack.back().skip) {
                skipChars = 0;
                emit(toCodePage(cp));
                skipChars = stack.back().uc;
            }
        } else if (word == "bin" && hasParam) {
            i += static_cast<size_t>(param > 0 ? param : 0);
        } else if (word == "emdash") {
            emit(0x97);
        } else if (word == "endash") {
            emit(0x96);
        } else if (word == "bullet") {
            emit(0x95);
        } else if (word == "lquote") {
            emit(0x91);
        } else if (word == "rquote") {
            emit(0x92);
        } else if (word == "ldblquote") {
            emit(0x93);
        } else if (word == "rdblquote") {
            emit(0x94);
        }
        // Formatting words carry no text.
    }
    if (pending) lines.push_back(cur);
    if (complete) *complete = !cutOff && stack.size() == 1;
    return lines;
}

std::vector<std::string> splitPlainLines(const std::string& content) {
    std::vector<std::string> lines;
    // Counted first, so the list is built in place once rather than regrown.
    lines.reserve(static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n')) + 1);
    const char* const d = content.data();
    const std::size_t n = content.size();
    std::size_t start = 0;
    while (start < n) {
        const auto* nl = static_cast<const char*>(std::memchr(d + start, '\n', n - start));
        const std::size_t end = nl ? static_cast<std::size_t>(nl - d) : n;
        std::size_t len = end - start;
        if (len > 0 && nl && d[end - 1] == '\r') --len;
        lines.emplace_back(d + start, len);
        if (!nl) break;
        start = end + 1;
    }
    return lines;
}

namespace {
// Large files move in slices so that progress can be shown and a stop heard.
constexpr std::size_t kSlice = std::size_t{4} << 20;

std::string errnoText() {
    return std::strerror(errno);
}
}  // namespace

namespace {

// "128 MB" for a whole number of megabytes, else the bytes.
std::string limitText(std::uintmax_t bytes) {
    if (bytes >= (std::uintmax_t{1} << 20) && bytes % (std::uintmax_t{1} << 20) == 0)
        return format("%ju MB", bytes >> 20);
    return format("%ju bytes", bytes);
}

// Why a path that is no regular file cannot be opened as one.
std::string notAFile(mode_t mode) {
    if (S_ISDIR(mode)) return "It is a folder.";
    if (S_ISFIFO(mode)) return "It is a pipe (FIFO), not a file.";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "It is a device, not a file.";
    if (S_ISSOCK(mode)) return "It is a socket, not a file.";
    return "It is not a regular file.";
}

struct FdCloser {
    int fd;
    ~FdCloser() {
        if (fd >= 0) ::close(fd);
    }
};

// ".NAME.PID.N.new": the temporary of a save of NAME by process PID.
bool isTemporaryOf(const std::string& entry, const std::string& name, pid_t* pid) {
    const std::string head = "." + name + ".";
    const std::string tail = ".new";
    if (entry.size() <= head.size() + tail.size() || entry.compare(0, head.size(), head) != 0 ||
        entry.compare(entry.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    const std::string middle = entry.substr(head.size(), entry.size() - head.size() - tail.size());
    const std::size_t dot = middle.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == middle.size() || dot > 9) return false;
    for (std::size_t i = 0; i < middle.size(); ++i)
        if (i != dot && !std::isdigit(static_cast<unsigned char>(middle[i]))) return false;
    *pid = static_cast<pid_t>(std::stol(middle.substr(0, dot)));
    return true;
}

}  // namespace

std::string readFileBytes(const std::string& path, const FileProgress& progress,
                          std::uintmax_t maxBytes) {
    // Examined before it is opened: opening a pipe or a device can wait for ever.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        throw UserError("Cannot open file \"" + path + "\". " + notAFile(st.st_mode));
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw UserError("Cannot open file \"" + path + "\". " + errnoText());
    FdCloser closer{fd};
    // Swapped for something else since it was examined.
    if (::fstat(fd, &st) != 0) throw UserError("Cannot read file \"" + path + "\". " + errnoText());
    if (!S_ISREG(st.st_mode))
        throw UserError("Cannot open file \"" + path + "\". " + notAFile(st.st_mode));
    const auto size = static_cast<std::uintmax_t>(st.st_size);
    if (size > maxBytes)
        throw UserError(
            format("Cannot open file \"%s\". It holds %ju bytes; files of at most %s "
                   "are opened.",
                   path.c_str(), size, limitText(maxBytes).c_str()));
    // Read straight into the result, a slice at a time: no second copy. One byte beyond the
    // size shows a file that grew; a file that names no size (some system files) grows the
    // buffer as it goes.
    std::string out(size == 0 ? std::size_t{1} << 16 : static_cast<std::size_t>(size) + 1, '\0');
    std::size_t have = 0;
    for (;;) {
        if (have == out.size()) out.resize(out.size() * 2);
        ssize_t got = ::read(fd, out.data() + have, std::min(kSlice, out.size() - have));
        if (got < 0) {
            if (errno == EINTR) continue;
            throw UserError("Cannot read file \"" + path + "\". " + errnoText());
        }
        if (got == 0) break;
        have += static_cast<std::size_t>(got);
        // A file that grows while it is read.
        if (have > maxBytes)
            throw UserError(
                format("Cannot open file \"%s\". It holds more than %s; files of at "
                       "most %s are opened.",
                       path.c_str(), limitText(maxBytes).c_str(), limitText(maxBytes).c_str()));
        if (progress && size > 0 &&
            !progress(static_cast<double>(have) / static_cast<double>(size)))
            break;
    }
    out.resize(have);
    return out;
}

bool pathExists(const std::string& path) {
    std::error_code ec;
    std::filesystem::file_status st = std::filesystem::symlink_status(path, ec);
    if (ec) return ec != std::errc::no_such_file_or_directory;
    if (!std::filesystem::exists(st)) return false;
    if (!std::filesystem::is_symlink(st)) return true;
    // A link counts by what it points at; a loop or an unreadable target by itself.
    bool there = std::filesystem::exists(path, ec);
    return ec ? ec != std::errc::no_such_file_or_directory : there;
}

void removeStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path target(path);
    fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string name = target.filename().string();
    std::error_code ec;
    fs::directory_iterator it(dir, ec), end;
    std::vector<fs::path> stale;
    for (; !ec && it != end; it.increment(ec)) {
        pid_t pid = 0;
        if (!isTemporaryOf(it->path().filename().string(), name, &pid)) continue;
        // A process that still runs may be writing it; one that is gone never finishes it.
        if (pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH) stale.push_back(it->path());
    }
    for (const auto& p : stale) fs::remove(p, ec);
}

std::string stageFile(const std::string& path, const std::string& bytes,
                      const FileProgress& progress, FileAccess access) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A symbolic link at the target is replaced by the file, never written through: a link
    // planted in a shared folder cannot aim a save at another file.
    fs::path target(path);
    fs::file_status old = fs::symlink_status(target, ec);
    bool existed = !ec && fs::is_regular_file(old);
    fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    removeStaleTemporaries(path);
    static std::atomic<unsigned> counter{0};
    fs::path temp = dir / ("." + target.filename().string() + "." + std::to_string(::getpid()) +
                           "." + std::to_string(counter++) + ".new");
    // A secret is never readable by others, not even while it is written.
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        // Writing in place would leave a cut file behind on a full disk: refused instead.
        if (existed && (errno == EACCES || errno == EPERM || errno == EROFS))
            throw UserError("Cannot save file \"" + path + "\". " + errnoText() +
                            ": the folder takes no new file, and the file is replaced only "
                            "through a new one beside it, so that a failed write cannot "
                            "damage it. The file is unchanged.");
        throw UserError("Cannot create file \"" + path + "\". " + errnoText());
    }
    auto fail = [&](const std::string& what) {
        std::string reason = errnoText();
        ::close(fd);
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw UserError(what + " \"" + path + "\". " + reason);
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        std::size_t n = std::min(kSlice, bytes.size() - done);
        ssize_t w = ::write(fd, bytes.data() + done, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            fail("Cannot write file");
        }
        done += static_cast<std::size_t>(w);
        if (progress && !progress(static_cast<double>(done) / static_cast<double>(bytes.size()))) {
            ::close(fd);
            std::error_code ignored;
            fs::remove(temp, ignored);
            return {};
        }
    }
    if (access == FileAccess::OwnerOnly) {
        if (::fchmod(fd, 0600) != 0) fail("Cannot write file");
    } else if (existed && ::fchmod(fd, static_cast<mode_t>(old.permissions())) != 0) {
        fail("Cannot write file");
    }
    if (::fsync(fd) != 0) fail("Cannot write file");
    if (::close(fd) != 0) {
        std::string reason = errnoText();
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw UserError("Cannot write file \"" + path + "\". " + reason);
    }
    return temp.string();
}

void commitStagedFile(const std::string& temp, const std::string& path) {
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        discardStagedFile(temp);
        throw UserError("Cannot write file \"" + path + "\". " + ec.message());
    }
}

void discardStagedFile(const std::string& temp) {
    std::error_code ignored;
    if (!temp.empty()) std::filesystem::remove(temp, ignored);
}

bool writeFileBytes(const std::string& path, const std::string& bytes, const FileProgress& progress,
                    FileAccess access) {
    const std::string temp = stageFile(path, bytes, progress, access);
    if (temp.empty()) return false;
    commitStagedFile(temp, path);
    return true;
}

namespace {

// The first byte from `from` on that is not ASCII, or the size: eight bytes at a time.
std::size_t firstBeyondAscii(const std::string& s, std::size_t from) {
    const std::size_t n = s.size();
    const char* d = s.data();
    std::size_t i = from;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, d + i, 8);
        if (w & 0x8080808080808080u) break;
    }
    while (i < n && static_cast<unsigned char>(d[i]) < 0x80) ++i;
    return i;
}

}  // namespace

Utf8Decoded decodeUtf8ToLatin1(const std::string& bytes) {
    return decodeUtf8ToLatin1(std::string(bytes));
}

Utf8Decoded decodeUtf8ToLatin1(std::string&& bytes) {
    constexpr std::size_t kExamples = 5;
    auto asTheyAre = [&bytes] {
        Utf8Decoded d;
        d.text = std::move(bytes);
        return d;
    };
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    // A byte order mark says "UTF-8"; it is no character of the text.
    const bool mark = n >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
    if (mark) i = 3;
    // Most texts are ASCII through and through: they stay as they are, uncopied.
    std::size_t run = firstBeyondAscii(bytes, i);
    if (run == n && !mark) return asTheyAre();
    Utf8Decoded out;
    std::string text;
    text.reserve(n);
    auto cont = [&bytes](std::size_t k) {
        return (static_cast<unsigned char>(bytes[k]) & 0xC0) == 0x80;
    };
    for (;;) {
        text.append(bytes, i, run - i);
        i = run;
        if (i >= n) break;
        auto b = static_cast<unsigned char>(bytes[i]);
        // The length of the sequence and the least code point it may encode (shorter forms
        // and surrogates are not UTF-8).
        std::size_t len;
        unsigned long cp, least;
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2, cp = b & 0x1Fu, least = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3, cp = b & 0x0Fu, least = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4, cp = b & 0x07u, least = 0x10000;
        } else {
            return asTheyAre();
        }
        if (i + len > n) return asTheyAre();
        for (std::size_t k = 1; k < len; ++k) {
            if (!cont(i + k)) return asTheyAre();
            cp = (cp << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3Fu);
        }
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return asTheyAre();
        if (cp <= 0xFF) {
            text.push_back(static_cast<char>(cp));
        } else {
            text.append(bytes, i, len);
            if (out.examples.size() < kExamples) out.examples.push_back(cp);
            ++out.unrepresentable;
        }
        i += len;
        run = firstBeyondAscii(bytes, i);
    }
    out.text = std::move(text);
    out.decoded = true;
    return out;
}

bool looksLikeUtf16(const std::string& b) {
    if (b.size() < 2 || b.size() % 2 != 0) return false;
    if (b.compare(0, 2, "\xFF\xFE") == 0 || b.compare(0, 2, "\xFE\xFF") == 0) return true;
    // Without a mark: every other byte zero over the first letters, the others not.
    std::size_t n = std::min<std::size_t>(b.size(), 256);
    for (int zeroAt : {0, 1}) {
        bool all = true;
        for (std::size_t k = 0; k < n && all; k += 2)
            all = b[k + static_cast<std::size_t>(zeroAt)] == '\0' &&
                  b[k + 1 - static_cast<std::size_t>(zeroAt)] != '\0';
        if (all) return true;
    }
    return false;
}

std::string utf16ToUtf8(const std::string& b) {
    bool bigEndian = b.compare(0, 2, "\xFE\xFF") == 0 || (b.size() >= 2 && b[0] == '\0');
    std::size_t i = (b.compare(0, 2, "\xFF\xFE") == 0 || b.compare(0, 2, "\xFE\xFF") == 0) ? 2 : 0;
    auto unit = [&](std::size_t k) {
        auto hi = static_cast<unsigned char>(b[bigEndian ? k : k + 1]);
        auto lo = static_cast<unsigned char>(b[bigEndian ? k + 1 : k]);
        return static_cast<unsigned long>(hi << 8 | lo);
    };
    std::string out;
    out.reserve(b.size() / 2 + 3);
    auto put = [&out](unsigned long cp) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    };
    for (; i + 1 < b.size(); i += 2) {
        unsigned long u = unit(i);
        if (u >= 0xD800 && u < 0xDC00 && i + 3 < b.size()) {
            unsigned long low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                put(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        put(u >= 0xD800 && u < 0xE000 ? 0xFFFD : u);
    }
    return out;
}

std::vector<std::string> readTextFile(const std::string& path, std::string* note,
                                      const FileProgress& progress, std::uintmax_t maxBytes) {
    std::string content = readFileBytes(path, progress, maxBytes);
    if (note) note->clear();
    const char* encoding = "UTF-8";
    if (looksLikeUtf16(content)) {
        content = utf16ToUtf8(content);
        encoding = "UTF-16";
    }
    if (isRichText(content)) {
        bool complete = true;
        auto lines = readRichText(content, &complete);
        if (note && !complete)
            *note = baseName(path) +
                    " ends before its rich text is complete (the file may be cut off). The "
                    "text up to its end was loaded.";
        return lines;
    }
    Utf8Decoded d = decodeUtf8ToLatin1(std::move(content));
    if (note && d.unrepresentable > 0) {
        std::string codes;
        for (unsigned long cp : d.examples)
            codes += (codes.empty() ? "" : ", ") + format("U+%04lX", cp);
        if (d.unrepresentable > d.examples.size()) codes += ", ...";
        *note = format(
            "%s is %s text. %zu of its characters (%s) are not in the 8-bit "
            "character set and were kept as their UTF-8 bytes.",
            baseName(path).c_str(), encoding, d.unrepresentable, codes.c_str());
    }
    return splitPlainLines(d.text);
}

void writePlainFile(const std::string& path, const std::vector<std::string>& lines,
                    FileAccess access) {
    std::string out;
    for (const auto& l : lines) {
        out += l;
        out.push_back('\n');
    }
    writeFileBytes(path, out, {}, access);
}

void replacePlainFile(const std::string& path, const std::vector<std::string>& lines) {
    namespace fs = std::filesystem;
    fs::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    if (ec)
        throw UserError("Cannot create folder \"" + target.parent_path().string() + "\". " +
                        ec.message());
    writePlainFile(path, lines);
}

bool writeRichFile(const std::string& path, const std::vector<std::string>& lines, int pointSize,
                   const FileProgress& progress) {
    return writeFileBytes(path, writeRichText(lines, pointSize), progress);
}

std::string baseName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

std::string changeExtension(const std::string& name, const std::string& ext) {
    size_t dot = name.rfind('.');
    size_t slash = name.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name + ext;
    return name.substr(0, dot) + ext;
}

}  // namespace qor
