// Any bytes as a file that a window opens: key and parameter files, digest records, the
// monitor report, a pane's text, the word list, the digram table and the quadgram table.
// The first byte picks the reader; each must end with its result or a message.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "ScriptedInteraction.h"
#include "solving/NgramModel.h"
#include "workbench/Errors.h"
#include "workbench/TextFile.h"
#include "workbench/Workbench.h"

namespace {

struct Reader {
    const char* tool;     // "" for the workbench itself
    const char* command;  // run with the file given to its open dialog
};
const Reader kReaders[] = {
    {"Hill Cipher", "OpenHillKeyClick"},
    {"ElGamal Public Key System", "Open1Click"},
    {"ElGamal Public Key System", "Save1Click"},
    {"Blind Signature Form", "Load1Click"},
    {"Blind Signature Form", "Load2Click"},
    {"MD5", "Compare1Click"},
    {"TMonitorForm", "Open1Click"},
    {"", "pane"},
    {"", "word list"},
    {"", "digram table"},
    {"", "quadgram table"},
};

std::string scratchDir() {
    static const std::string dir = [] {
        auto d =
            std::filesystem::temp_directory_path() / ("qor-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d.string();
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Reader& r = kReaders[data[0] % (sizeof kReaders / sizeof kReaders[0])];
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string dir = scratchDir();
    const std::string file = dir + "/input.txt";
    qor::ScriptedInteraction ui;
    qor::Workbench wb(ui, dir);
    wb.setUserDir(dir);
    const std::string command = r.command;
    try {
        if (command == "quadgram table") {
            qor::QuadgramModel::fromLines(qor::splitPlainLines(bytes), file);
            return 0;
        }
        if (command == "word list" || command == "digram table") {
            auto lines = qor::splitPlainLines(bytes);
            if (command == "word list") {
                wb.data.WordData = lines;
                wb.show("Word Patterns");
            } else {
                wb.data.CentibanData = lines;
                wb.digramTable();
            }
            return 0;
        }
        qor::writeFileBytes(std::string(r.tool) == "TMonitorForm" ? dir + "/Mon.rpt" : file, bytes);
        ui.openNames.push_back(file);
        if (command == "pane") {
            wb.OpenPaneFile(qor::PaneId::Plain, file);
        } else {
            wb.show(r.tool);
            wb.tool(r.tool).invoke(command);
        }
    } catch (const qor::UserError&) {
    } catch (const qor::SilentAbort&) {
    }
    return 0;
}
