#include "cli/cli.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>

#include "workbench/Errors.h"
#include "workbench/Interaction.h"
#include "workbench/Presentation.h"
#include "workbench/Registry.h"
#include "workbench/TextFile.h"
#include "workbench/Tool.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {

const char* kUsage =
    "usage: qor-cli list\n"
    "       qor-cli describe TOOL\n"
    "       qor-cli run TOOL [--plain FILE | --cipher FILE] [--set NAME=VALUE]...\n"
    "                        [--do COMMAND]... [--answer yes|no|cancel] [--stop-after SECONDS]\n"
    "                        [--show NAME|plain|cipher]... [--show-component NAME]...\n"
    "                        [--data DIR]\n";

struct BadCommandLine : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class CliInteraction : public Interaction {
public:
    CliInteraction(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
    Answer answer = Answer::No;
    Answer confirm(const std::string&) override { return answer; }
    void message(const std::string& text) override { err_ << text << "\n"; }
    // No dialogs on the command line: they count as cancelled.
    std::optional<std::string> openFileName(const FileDialog&) override { return {}; }
    std::optional<std::string> saveFileName(const FileDialog&) override { return {}; }
    bool print(const std::string&, const std::vector<std::string>&) override { return false; }
    // A help presentation is printed slide by slide, the way the viewer pages it.
    void openDocument(const std::string& path) override {
        Deck deck = parseDeck(readFileBytes(path));
        out_ << path << "\n";
        for (size_t i = 0; i < deck.slides.size(); ++i)
            out_ << "\n--- Slide " << i + 1 << " of " << deck.slides.size() << " ---\n"
                 << deck.slides[i].markdown;
    }

private:
    std::ostream& out_;
    std::ostream& err_;
};

std::string defaultValue(const Component& c) {
    switch (c.kind) {
        case Kind::Label:
        case Kind::Edit:
        case Kind::Spin:
        case Kind::Button:
        case Kind::Check:
        case Kind::Radio:
        case Kind::Combo: {
            auto v = c.show();
            return v.empty() ? std::string() : v.front();
        }
        default: return {};
    }
}

void describeMenu(const Tool& tool, const std::vector<MenuItem>& items, const std::string& prefix,
                  std::ostream& out) {
    for (const auto& m : items) {
        std::string path = prefix.empty() ? m.label : prefix + " > " + m.label;
        if (!m.handler.empty())
            out << "command\t" << path << "\t" << m.handler << "\t"
                << (m.enabled && m.visible ? "enabled" : "disabled") << "\n";
        else if (m.items.empty())
            out << "inert\t" << path << "\n";  // a menu item without an action
        describeMenu(tool, m.items, path, out);
    }
}

Tool& findTool(Workbench& wb, const std::string& key) {
    if (!Registry::find(key)) throw BadCommandLine("unknown tool: " + key);
    return wb.tool(key);
}

void setComponent(Tool& tool, const std::string& assignment) {
    size_t eq = assignment.find('=');
    if (eq == std::string::npos) throw BadCommandLine("--set needs NAME=VALUE: " + assignment);
    std::string name = assignment.substr(0, eq);
    std::string value = assignment.substr(eq + 1);
    size_t br = name.find('[');
    if (br != std::string::npos && name.back() == ']') {
        std::string base = name.substr(0, br);
        std::string rc = name.substr(br + 1, name.size() - br - 2);
        size_t comma = rc.find(',');
        Component* comp = tool.find(base);
        if (!comp || comp->kind != Kind::Grid || comma == std::string::npos)
            throw BadCommandLine("no grid cell " + name + " in " + tool.title());
        long long r = toInteger(rc.substr(0, comma));
        long long col = toInteger(rc.substr(comma + 1));
        if (r < 0 || col < 0 || r >= comp->grid.rows || col >= comp->grid.cols)
            throw UserError("no cell " + name + " in " + tool.title());
        comp->grid.at(static_cast<int>(r), static_cast<int>(col)) = value;
        return;
    }
    Component* comp = tool.find(name);
    if (!comp) throw BadCommandLine("no component " + name + " in " + tool.title());
    comp->set(value);
    if (!comp->onChange.empty()) tool.invoke(comp->onChange);
}

// A menu item that exists but has no action does nothing, as in the window.
bool isInertItem(const Tool& tool, const std::string& spec) {
    const MenuItem* m = tool.menuItem(spec);
    return m && m->handler.empty() && m->items.empty();
}

void doCommand(Tool& tool, const std::string& spec, double stopAfter) {
    if (isInertItem(tool, spec)) return;
    std::string handler = tool.resolveCommand(spec);
    if (handler.empty()) throw BadCommandLine("no command " + spec + " in " + tool.title());
    if (!tool.commandEnabled(handler)) throw UserError("The command " + spec + " is disabled.");
    try {
        tool.invoke(handler, stopAfter);
    } catch (const SilentAbort&) {
        // A cancelled confirmation ends the command and nothing else.
    }
}

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() < 2) throw BadCommandLine("run needs a tool");
    const std::string& toolName = args[1];
    // --data may stand anywhere; it decides StartDir before anything else happens.
    std::string dataDir;
    for (size_t i = 2; i + 1 < args.size(); ++i)
        if (args[i] == "--data") dataDir = args[i + 1];
    if (dataDir.empty()) dataDir = defaultStartDir();

    CliInteraction ui(out, err);
    Workbench wb(ui, std::filesystem::absolute(dataDir).string());
    for (const auto& problem : wb.loadReferenceData()) err << problem << "\n";
    Tool& tool = findTool(wb, toolName);
    wb.show(tool);

    std::vector<std::function<void()>> steps;
    struct Show {
        std::string name;
        bool pane;
    };
    std::vector<Show> shows;
    double stopAfter = -1;
    for (size_t i = 2; i < args.size(); ++i) {
        const std::string& opt = args[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size()) throw BadCommandLine(opt + " needs a value");
            return args[++i];
        };
        if (opt == "--plain" || opt == "--cipher") {
            std::string file = value();
            PaneId id = opt == "--plain" ? PaneId::Plain : PaneId::Cipher;
            steps.push_back([&wb, id, file] {
                wb.pane(id).load(readTextFile(file));
                wb.pane(id).setFileName(baseName(file));
            });
        } else if (opt == "--set") {
            std::string v = value();
            steps.push_back([&tool, v] { setComponent(tool, v); });
        } else if (opt == "--do") {
            std::string v = value();
            if (tool.resolveCommand(v).empty() && !isInertItem(tool, v))
                throw BadCommandLine("no command " + v + " in " + tool.title());
            steps.push_back([&tool, v, &stopAfter] { doCommand(tool, v, stopAfter); });
        } else if (opt == "--stop-after") {
            std::string v = value();
            char* end = nullptr;
            double seconds = std::strtod(v.c_str(), &end);
            if (v.empty() || *end || !(seconds >= 0))
                throw BadCommandLine("--stop-after takes a number of seconds");
            steps.push_back([&stopAfter, seconds] { stopAfter = seconds; });
        } else if (opt == "--answer") {
            std::string v = toLower(value());
            Answer a;
            if (v == "yes")
                a = Answer::Yes;
            else if (v == "no")
                a = Answer::No;
            else if (v == "cancel")
                a = Answer::Cancel;
            else
                throw BadCommandLine("--answer takes yes, no or cancel");
            steps.push_back([&ui, a] { ui.answer = a; });
        } else if (opt == "--show") {
            std::string v = value();
            bool pane = v == "plain" || v == "cipher";
            if (!pane && !tool.find(v))
                throw BadCommandLine("no component " + v + " in " + tool.title());
            shows.push_back({v, pane});
        } else if (opt == "--show-component") {
            // For a component named like a pane.
            std::string v = value();
            if (!tool.find(v)) throw BadCommandLine("no component " + v + " in " + tool.title());
            shows.push_back({v, false});
        } else if (opt == "--data") {
            value();
        } else {
            throw BadCommandLine("unknown option " + opt);
        }
    }
    for (auto& step : steps) step();
    tool.refresh();
    for (const auto& [name, pane] : shows) {
        std::vector<std::string> lines;
        if (pane)
            lines = wb.pane(name == "plain" ? PaneId::Plain : PaneId::Cipher).lines();
        else if (tool.isShown(name))
            lines = tool.c(name).show();
        for (const auto& l : lines) out << l << "\n";
    }
    return 0;
}

}  // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        if (args.empty()) throw BadCommandLine("no command");
        if (args[0] == "list") {
            for (const ToolInfo* info : Registry::all())
                out << info->title << "\t" << info->className << "\n";
            return 0;
        }
        if (args[0] == "describe") {
            if (args.size() != 2) throw BadCommandLine("describe needs one tool");
            CliInteraction ui(out, err);
            Workbench wb(ui, defaultStartDir());
            Tool& tool = findTool(wb, args[1]);
            for (const auto& c : tool.components())
                out << "component\t" << c.name << "\t" << kindName(c.kind) << "\t"
                    << defaultValue(c) << "\n";
            describeMenu(tool, tool.menu, "", out);
            for (const auto& c : tool.components())
                if (c.kind == Kind::Button)
                    out << "command\t" << c.name << "\t" << c.command << "\t"
                        << (c.enabled && c.visible ? "enabled" : "disabled") << "\n";
            return 0;
        }
        if (args[0] == "run") return run(args, out, err);
        if (args[0] == "--help" || args[0] == "help") {
            out << kUsage;
            return 0;
        }
        throw BadCommandLine("unknown command " + args[0]);
    } catch (const BadCommandLine& e) {
        err << "qor-cli: " << e.what() << "\n" << kUsage;
        return 2;
    } catch (const UserError& e) {
        err << e.what() << "\n";
        return 1;
    } catch (const SilentAbort&) {
        return 0;
    } catch (const std::exception& e) {
        err << "qor-cli: unexpected error: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace qor
