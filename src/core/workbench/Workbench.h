#pragma once
// One per program: the two panes, the shared random generator, the reference tables, the
// analysis monitor, StartDir, and the tool windows (each created when first needed and
// kept to the end, so its fields survive hiding and showing).
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "workbench/Interaction.h"
#include "workbench/Pane.h"
#include "workbench/Random.h"

namespace qor {

class Tool;
class TMonitorForm;
class QuadgramModel;
class WordModel;

// The data-file holder: the lines of the two reference files.
struct TFileForm {
    std::vector<std::string> CentibanData;
    std::vector<std::string> WordData;
    std::string WordFile = "Words.txt";  // where WordData came from, for messages
};

// A reference file larger than this is refused at start-up, as if it were missing: the
// shipped ones hold a few kilobytes.
constexpr std::uintmax_t kMaxReferenceFileBytes = std::uintmax_t{16} << 20;

// The per-user data folder: $XDG_DATA_HOME/qor, else ~/.local/share/qor; "" when neither
// variable names an absolute folder.
std::string personalDataDir();
// StartDir when files can be written there, else the per-user data folder (created on
// demand), else StartDir all the same.
std::string defaultUserDir(const std::string& startDir);

// StartDir for a program started now: the working directory when it holds QORdata, else
// the program's own folder when that does (a build tree), else share/qor beside the
// program's bin folder when that does (an installation), else the working directory.
std::string defaultStartDir();

class Workbench {
public:
    explicit Workbench(Interaction& ui, std::string startDir = {});
    ~Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    Interaction& ui() { return *ui_; }
    void setInteraction(Interaction& ui) { ui_ = &ui; }

    Pane plain{"PlainEdit"};
    Pane cipher{"CipherEdit"};
    Pane& pane(PaneId id) { return id == PaneId::Plain ? plain : cipher; }

    Random random;

    // StartDir: the shipped data files and help files are found under it.
    const std::string& startDir() const { return startDir_; }
    // rel may use "\" as folder separator.
    std::string resolve(const std::string& rel) const;

    // Where the program keeps the files it writes for the user (the word list as the
    // student changed it, Mon.rpt): StartDir when it is writable, else the per-user data
    // folder. Such a file is read from here first, so the user's copy wins over the shipped
    // one. See data/README.md.
    const std::string& userDir() const { return userDir_; }
    void setUserDir(std::string dir) { userDir_ = std::move(dir); }
    std::string userFile(const std::string& rel) const;

    TFileForm data;
    // Loads QORdata/centiban.txt, QORdata/quadgrams.txt and QORdata/Words.txt (the user's
    // Words.txt first); returns one message per file that could not be read or is damaged
    // (that table stays empty), and one for a user folder that cannot be looked into (the
    // shipped list is used).
    std::vector<std::string> loadReferenceData();
    // The word list as it stands now: the user's own copy when there is one (another copy
    // of the program may have written it; UserError when it cannot be read), else the list
    // read at start-up. source receives where it came from.
    std::vector<std::string> currentWordList(std::string* source = nullptr);
    // The solver's quadgram model, read once at start-up and shared, read-only, by every
    // run; UserError saying why when it could not be loaded.
    std::shared_ptr<const QuadgramModel> quadgrams() const;
    // The solver's word table, loaded the first time it is asked for (only the solver needs
    // it, and building it would slow every start) and then shared the same way; empty when it
    // could not be, problem then saying why (the solver works from the quadgrams alone).
    std::shared_ptr<const WordModel> words(std::string* problem = nullptr);
    // The digram table as 26 x 26 whole numbers, first letter first.
    std::vector<std::vector<int>> digramTable();

    // Analysis monitor flags and log.
    bool MonitorOn = false;
    bool MonitorWasOn = false;
    bool MonitorShown = false;
    TMonitorForm& monitor();
    void monitorEntry(const std::string& entryText);  // only while MonitorOn
    void monitorDetail(const std::string& text);      // undated block, only while MonitorOn
    // Current date and time as "date  time"; replaceable in tests.
    std::function<std::string()> clock;

    // Tool windows by title or class name; UserError for an unknown tool.
    Tool& tool(const std::string& titleOrClass);
    Tool* existing(const std::string& titleOrClass);
    // The tools whose long command is running now.
    std::vector<Tool*> runningTools() const;
    void show(const std::string& titleOrClass);
    void show(Tool& t);
    void hide(Tool& t);
    // Called when a tool window is to be shown (true) or hidden (false).
    std::function<void(Tool&, bool)> onWindow;

    // Save-changes check: returns when the caller may go on; throws SilentAbort when the
    // user cancels, or said Yes and then did not save.
    void FileCheck(PaneId id, const std::string& name);
    void PlainFileCheck(const std::string& name) { FileCheck(PaneId::Plain, name); }
    void CipherFileCheck(const std::string& name) { FileCheck(PaneId::Cipher, name); }

    // The pane commands of the main window.
    void OpenPane(PaneId id);
    // Opens a named file into the pane (a file given at start or dropped on the pane).
    void OpenPaneFile(PaneId id, const std::string& path);
    void NewPane(PaneId id);
    bool SavePane(PaneId id);  // false when cancelled or refused
    // The open or save dialog of a pane: "Open plaintext", "Save ciphertext as".
    FileDialog paneDialog(PaneId id, const std::string& verb, const std::string& tail = {});
    void PrintPane(PaneId id);

    // The pane-output convention: ask to save the target pane, clear it, and name it after
    // the other pane with the extension (an empty extension keeps the name).
    Pane& beginOutput(PaneId target, const std::string& ext);
    Pane& beginEnciphering(const std::string& ext = ".cip") {
        return beginOutput(PaneId::Cipher, ext);
    }
    Pane& beginDeciphering(const std::string& ext = ".txt") {
        return beginOutput(PaneId::Plain, ext);
    }
    // The same in one call, for output computed in full before the pane is touched: a
    // command that refuses its input has changed nothing.
    void putOutput(PaneId target, const std::string& ext, std::vector<std::string> lines);
    void putEnciphered(std::vector<std::string> lines, const std::string& ext = ".cip") {
        putOutput(PaneId::Cipher, ext, std::move(lines));
    }
    void putDeciphered(std::vector<std::string> lines, const std::string& ext = ".txt") {
        putOutput(PaneId::Plain, ext, std::move(lines));
    }
    // The same for a long run whose command asked the save-changes question (FileCheck)
    // before the run began: clear, rename, append, without asking again.
    void putOutputAsked(PaneId target, const std::string& ext, std::vector<std::string> lines);

private:
    Interaction* ui_;
    std::string startDir_;
    std::string userDir_;
    std::shared_ptr<const QuadgramModel> quadgrams_;
    std::string quadgramProblem_ = "The quadgram table was not loaded.";
    std::shared_ptr<const WordModel> words_;
    std::string wordProblem_ = "The word table was not loaded.";
    std::mutex wordsMutex_;
    bool wordsTried_ = false;
    std::map<std::string, std::unique_ptr<Tool>> tools_;  // by class name
};

}  // namespace qor
