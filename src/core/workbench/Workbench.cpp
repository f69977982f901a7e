#include "workbench/Workbench.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <new>

#include "solving/NgramModel.h"
#include "solving/WordModel.h"
#include "workbench/Errors.h"
#include "workbench/Monitor.h"
#include "workbench/Registry.h"
#include "workbench/Strings.h"
#include "workbench/TextFile.h"
#include "workbench/Tool.h"

namespace qor {

namespace {
std::string localStamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, "%Y-%m-%d  %H:%M:%S", &tm);
    return buf;
}
}  // namespace

std::string personalDataDir() {
    namespace fs = std::filesystem;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && fs::path(xdg).is_absolute()) return (fs::path(xdg) / "qor").string();
    const char* home = std::getenv("HOME");
    if (home && fs::path(home).is_absolute())
        return (fs::path(home) / ".local" / "share" / "qor").string();
    return {};
}

std::string defaultUserDir(const std::string& startDir) {
    // An installed program's folder is read-only: the user's files then go to the per-user
    // folder, and the shipped files stay as they were installed.
    if (::access(startDir.c_str(), W_OK) == 0) return startDir;
    std::string personal = personalDataDir();
    return personal.empty() ? startDir : personal;
}

std::string defaultStartDir() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    if (!ec && fs::exists(cwd / "QORdata", ec)) return cwd.string();
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // A build tree keeps the data beside the programs; an installation in share/qor.
        fs::path bin = exe.parent_path();
        for (const fs::path& dir : {bin, bin.parent_path() / "share" / "qor"})
            if (fs::exists(dir / "QORdata", ec)) return dir.string();
    }
    return cwd.string();
}

Workbench::Workbench(Interaction& ui, std::string startDir)
    : clock(localStamp), ui_(&ui), startDir_(std::move(startDir)) {
    if (startDir_.empty()) startDir_ = std::filesystem::current_path().string();
    userDir_ = defaultUserDir(startDir_);
}

Workbench::~Workbench() = default;

std::string Workbench::resolve(const std::string& rel) const {
    std::string r = rel;
    for (char& ch : r)
        if (ch == '\\') ch = '/';
    return (std::filesystem::path(startDir_) / r).string();
}

std::string Workbench::userFile(const std::string& rel) const {
    return (std::filesystem::path(userDir_) / rel).string();
}

namespace {

// Why the folder cannot be looked into, or "" when it can (or does not exist yet).
std::string folderProblem(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::file_status st = fs::status(dir, ec);
    if (ec) return ec == std::errc::no_such_file_or_directory ? "" : ec.message();
    if (!fs::exists(st)) return {};
    if (!fs::is_directory(st)) return "It is not a folder";
    if (::access(dir.c_str(), X_OK) != 0) return std::strerror(errno);
    return {};
}

// "" when the digram table's lines hold 676 whole numbers, else what is wrong.
std::string digramTableProblem(const std::vector<std::string>& lines) {
    if (lines.size() < 676)
        return format("It holds %zu lines; the digram table needs 676.", lines.size());
    for (size_t k = 0; k < 676; ++k) {
        long long v = 0;
        try {
            v = toInteger(trim(lines[k]));
        } catch (const UserError&) {
            return format("Line %zu holds '%s', not a whole number.", k + 1,
                          visibleText(lines[k]).c_str());
        }
        if (v < -1000000000LL || v > 1000000000LL)
            return format("Line %zu holds %lld, far outside any digram score.", k + 1, v);
    }
    return {};
}

// A solver model from its file, parsed once a process for the same file unchanged: every
// workbench of a test run (and of the command-line driver) shares the model instead of
// rebuilding it. A file that cannot be read or is refused leaves the model empty, the reason
// in problem and in problems.
template <class Model>
void loadModel(const std::string& path, std::shared_ptr<const Model>& model, std::string& problem,
               std::vector<std::string>& problems) {
    static std::mutex cacheMutex;
    static std::string cachedKey;
    static std::shared_ptr<const Model> cached;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    const auto stamp = std::filesystem::last_write_time(path, ec);
    const std::string key = ec ? std::string()
                               : path + "|" + std::to_string(size) + "|" +
                                     std::to_string(stamp.time_since_epoch().count());
    {
        std::lock_guard lock(cacheMutex);
        if (!key.empty() && key == cachedKey && cached) {
            model = cached;
            return;
        }
    }
    model.reset();
    try {
        auto loaded = std::make_shared<const Model>(
            Model::fromLines(readTextFile(path, nullptr, {}, kMaxReferenceFileBytes), path));
        model = loaded;
        std::lock_guard lock(cacheMutex);
        cachedKey = key;
        cached = std::move(loaded);
    } catch (const UserError& e) {
        problem = e.what();
        problems.push_back(e.what());
    } catch (const std::bad_alloc&) {
        problem = "Cannot open file \"" + path + "\". Out of memory.";
        problems.push_back(problem);
    }
}

}  // namespace

std::vector<std::string> Workbench::loadReferenceData() {
    std::vector<std::string> problems;
    auto load = [&](const char* rel, std::vector<std::string>& into) {
        try {
            into = readTextFile(resolve(rel), nullptr, {}, kMaxReferenceFileBytes);
        } catch (const UserError& e) {
            into.clear();
            problems.push_back(e.what());
        } catch (const std::bad_alloc&) {
            into.clear();
            problems.push_back("Cannot open file \"" + resolve(rel) + "\". Out of memory.");
        }
    };
    load("QORdata/centiban.txt", data.CentibanData);
    if (!data.CentibanData.empty()) {
        const std::string wrong = digramTableProblem(data.CentibanData);
        if (!wrong.empty()) {
            data.CentibanData.clear();
            problems.push_back("The digram table \"" + resolve("QORdata/centiban.txt") +
                               "\" is damaged. " + wrong +
                               " The table is left empty, as if the file were "
                               "missing.");
        }
    }
    loadModel<QuadgramModel>(resolve("QORdata/quadgrams.txt"), quadgrams_, quadgramProblem_,
                             problems);
    // The word list as the student changed it comes before the shipped one.
    const std::string own = userFile("Words.txt");
    const std::string unusable = folderProblem(userDir_);
    if (!unusable.empty()) {
        problems.push_back("Cannot look into the folder \"" + userDir_ + "\". " + unusable +
                           ". The shipped word list is used; the files kept there (the changed "
                           "word list, Mon.rpt, the game files) cannot be used until it is "
                           "mended.");
    } else if (pathExists(own)) {
        try {
            data.WordData = readTextFile(own, nullptr, {}, kMaxReferenceFileBytes);
            data.WordFile = own;
            return problems;
        } catch (const UserError& e) {
            problems.push_back(std::string(e.what()) + " The shipped word list is used instead.");
        }
    }
    load("QORdata/Words.txt", data.WordData);
    data.WordFile = resolve("QORdata/Words.txt");
    return problems;
}

std::vector<std::string> Workbench::currentWordList(std::string* source) {
    const std::string own = userFile("Words.txt");
    if (pathExists(own)) {
        if (source) *source = own;
        return readTextFile(own, nullptr, {}, kMaxReferenceFileBytes);
    }
    if (source) *source = data.WordFile;
    return data.WordData;
}

std::shared_ptr<const WordModel> Workbench::words(std::string* problem) {
    std::lock_guard lock(wordsMutex_);
    if (!wordsTried_) {
        wordsTried_ = true;
        std::vector<std::string> problems;
        loadModel<WordModel>(resolve("QORdata/wordcounts.txt"), words_, wordProblem_, problems);
    }
    if (problem) *problem = words_ ? std::string() : wordProblem_;
    return words_;
}

std::shared_ptr<const QuadgramModel> Workbench::quadgrams() const {
    if (!quadgrams_) throw UserError(quadgramProblem_);
    return quadgrams_;
}

std::vector<std::vector<int>> Workbench::digramTable() {
    std::vector<std::vector<int>> t(26, std::vector<int>(26, 0));
    for (size_t i = 0; i < 26; ++i)
        for (size_t j = 0; j < 26; ++j) {
            size_t k = 26 * i + j;
            std::string line = k < data.CentibanData.size() ? data.CentibanData[k] : std::string();
            t[i][j] = static_cast<int>(toInteger(trim(line)));
        }
    return t;
}

TMonitorForm& Workbench::monitor() {
    return static_cast<TMonitorForm&>(tool("TMonitorForm"));
}

void Workbench::monitorEntry(const std::string& entryText) {
    if (MonitorOn) monitor().entry(entryText);
}

void Workbench::monitorDetail(const std::string& text) {
    if (MonitorOn) monitor().detail(text);
}

Tool* Workbench::existing(const std::string& key) {
    const ToolInfo* info = Registry::find(key);
    if (!info) return nullptr;
    auto it = tools_.find(info->className);
    return it == tools_.end() ? nullptr : it->second.get();
}

Tool& Workbench::tool(const std::string& key) {
    const ToolInfo* info = Registry::find(key);
    if (!info) throw UserError("No tool " + key);
    auto& slot = tools_[info->className];
    if (!slot) slot = info->make(*this);
    return *slot;
}

std::vector<Tool*> Workbench::runningTools() const {
    std::vector<Tool*> out;
    for (const auto& [name, t] : tools_)
        if (t->running()) out.push_back(t.get());
    return out;
}

void Workbench::show(const std::string& key) {
    show(tool(key));
}

void Workbench::show(Tool& t) {
    if (!t.shown) {
        t.shown = true;
        t.FormShow();
    }
    if (onWindow) onWindow(t, true);
}

void Workbench::hide(Tool& t) {
    t.shown = false;
    if (onWindow) onWindow(t, false);
}

void Workbench::FileCheck(PaneId id, const std::string& name) {
    if (!pane(id).changed()) return;
    switch (ui().confirm("Save changes to " + name + "?")) {
        case Answer::Cancel: throw SilentAbort{};
        case Answer::No: return;
        case Answer::Yes:
            // A save that did not happen must not let the caller wipe the pane.
            if (!SavePane(id)) throw SilentAbort{};
            return;
    }
}

FileDialog Workbench::paneDialog(PaneId id, const std::string& verb, const std::string& tail) {
    // Titled by the pane, starting with its file name ("none" is no file).
    const std::string& name = pane(id).fileName();
    return {verb + (id == PaneId::Plain ? "plaintext" : "ciphertext") + tail,
            name == "none" ? std::string() : name, "txt"};
}

void Workbench::OpenPane(PaneId id) {
    auto path = ui().openFileName(paneDialog(id, "Open "));
    if (!path) return;
    Pane& p = pane(id);
    FileCheck(id, p.fileName());
    std::string note;
    p.load(readTextFile(*path, &note));
    p.setFileName(baseName(*path));
    if (!note.empty()) ui().message(note);
}

void Workbench::OpenPaneFile(PaneId id, const std::string& path) {
    Pane& p = pane(id);
    std::vector<std::string> lines = readTextFile(path);  // a bad file changes nothing
    FileCheck(id, p.fileName());
    p.load(std::move(lines));
    p.setFileName(baseName(path));
}

void Workbench::NewPane(PaneId id) {
    Pane& p = pane(id);
    FileCheck(id, p.fileName());
    p.load({});
    p.setFileName("none");
}

bool Workbench::SavePane(PaneId id) {
    auto path = ui().saveFileName(paneDialog(id, "Save ", " as"));
    if (!path) return false;
    if (pathExists(*path) && ui().confirm("OK to overwrite " + *path) != Answer::Yes) return false;
    Pane& p = pane(id);
    writeRichFile(*path, p.lines(), id == PaneId::Plain ? 12 : 10);
    p.setFileName(baseName(*path));
    return true;
}

void Workbench::PrintPane(PaneId id) {
    ui().print(id == PaneId::Plain ? "PlainText" : "CipherText", pane(id).lines());
}

Pane& Workbench::beginOutput(PaneId target, const std::string& ext) {
    Pane& t = pane(target);
    Pane& other = pane(target == PaneId::Plain ? PaneId::Cipher : PaneId::Plain);
    FileCheck(target, t.fileName());
    t.clear();
    if (!ext.empty()) t.setFileName(changeExtension(other.fileName(), ext));
    return t;
}

void Workbench::putOutputAsked(PaneId target, const std::string& ext,
                               std::vector<std::string> lines) {
    Pane& t = pane(target);
    t.clear();
    if (!ext.empty())
        t.setFileName(changeExtension(
            pane(target == PaneId::Plain ? PaneId::Cipher : PaneId::Plain).fileName(), ext));
    t.appendLines(std::move(lines));
}

void Workbench::putOutput(PaneId target, const std::string& ext, std::vector<std::string> lines) {
    beginOutput(target, ext).appendLines(std::move(lines));
}

}  // namespace qor
