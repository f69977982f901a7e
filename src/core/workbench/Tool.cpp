/*
 * A Tool is a window's model: components_ holds its named components, byName_ finds them by name,
 * menu is a tree of MenuItems, and handlers_ maps handler names to Actions. A command given by
 * menu path, label, button name or caption is resolved to a handler name, and invoke runs that
 * handler. A stop handler asks the active run to stop, a run handler is called directly, and a
 * start handler returns Work that runs inline under a RunContext held in activeRun_. Each
 * Component keeps its value according to its kind; set parses text into that value and show turns
 * it back into lines. isShown walks the layout tree built by item, row, column, group and pages.
 */
#include "workbench/Tool.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "workbench/Errors.h"
#include "workbench/RunContext.h"
#include "workbench/TextFile.h"
#include "workbench/Workbench.h"

namespace qor {

// Gives each kind its lowercase name; Edit is named "field". A value outside the listed kinds
// gives "?".
const char* kindName(Kind k) {
    switch (k) {
        case Kind::Label: return "label";
        case Kind::Edit: return "field";
        case Kind::Spin: return "spin";
        case Kind::Check: return "check";
        case Kind::Radio: return "radio";
        case Kind::Combo: return "combo";
        case Kind::List: return "list";
        case Kind::Memo: return "memo";
        case Kind::Report: return "report";
        case Kind::Grid: return "grid";
        case Kind::Chart: return "chart";
        case Kind::Button: return "button";
        case Kind::Slider: return "slider";
        case Kind::Status: return "status";
        case Kind::Pages: return "pages";
        case Kind::Canvas: return "canvas";
    }
    return "?";
}

// Builds a new r by c vector and moves across the cells that fit in both shapes, keeping the same
// row and column. rows and cols change only afterwards, because at(i, j) must still read with the
// old stride. Example: 2x3 to 3x2 keeps (0,0), (0,1), (1,0) and (1,1), drops column 2 and leaves
// row 2 empty.
void GridState::resize(int r, int c) {
    std::vector<std::string> next(static_cast<size_t>(r) * static_cast<size_t>(c));
    for (int i = 0; i < std::min(r, rows); ++i)
        for (int j = 0; j < std::min(c, cols); ++j)
            next[static_cast<size_t>(i) * c + j] = std::move(at(i, j));
    rows = r;
    cols = c;
    cells = std::move(next);
}

// Cells are row-major, so with cols 3 the cell (1,2) is cells[5]. An index outside the grid throws
// std::out_of_range instead of reading past the vector.
std::string& GridState::at(int r, int c) {
    if (r < 0 || c < 0 || r >= rows || c >= cols) throw std::out_of_range("grid cell");
    return cells[static_cast<size_t>(r) * cols + c];
}

const std::string& GridState::at(int r, int c) const {
    if (r < 0 || c < 0 || r >= rows || c >= cols) throw std::out_of_range("grid cell");
    return cells[static_cast<size_t>(r) * cols + c];
}

// A Radio, Pages or Combo shows its chosen item, or its text when index is -1 or out of range. A
// Grid row is its cells joined by tabs. A Chart is its title followed by one "label<TAB>value"
// line per value, with three decimals and an empty label where labels run short.
std::vector<std::string> Component::show() const {
    switch (kind) {
        case Kind::Label:
        case Kind::Edit:
        case Kind::Spin:
        case Kind::Slider:
        case Kind::Status:
        case Kind::Canvas:
        case Kind::Button: return {text};
        case Kind::Check: return {checked ? "1" : "0"};
        case Kind::Radio:
        case Kind::Pages:
        case Kind::Combo:
            if (index >= 0 && index < static_cast<int>(items.size())) return {items[index]};
            return {text};
        case Kind::List:
        case Kind::Memo:
        case Kind::Report: return lines;
        case Kind::Grid: {
            std::vector<std::string> out;
            for (int r = 0; r < grid.rows; ++r) {
                std::string line;
                for (int col = 0; col < grid.cols; ++col) {
                    if (col) line.push_back('\t');
                    line += grid.at(r, col);
                }
                out.push_back(line);
            }
            return out;
        }
        case Kind::Chart: {
            std::vector<std::string> out{chart.title};
            for (size_t i = 0; i < chart.values.size(); ++i)
                out.push_back((i < chart.labels.size() ? chart.labels[i] : std::string()) + "\t" +
                              format("%.3f", chart.values[i]));
            return out;
        }
    }
    return {};
}

// The lines are moved onto the end, and touch() is called as it is in set.
void Component::appendLines(std::vector<std::string> more) {
    lines.insert(lines.end(), std::make_move_iterator(more.begin()),
                 std::make_move_iterator(more.end()));
    touch();
}

// touch() runs before the switch, so it runs even when the value is then refused with a UserError.
void Component::set(const std::string& value) {
    touch();
    switch (kind) {
        case Kind::Label:
        case Kind::Edit:
        case Kind::Spin:
        case Kind::Status:
        case Kind::Canvas:
        case Kind::Button: text = value; return;
        // The value must lie in minimum..maximum, both ends included. It is stored through
        // std::to_string, so text holds the parsed number's plain decimal form.
        case Kind::Slider: {
            long long v = toInteger(value);
            if (v < minimum || v > maximum)
                throw UserError(
                    format("%s: %lld is outside %d to %d", name.c_str(), v, minimum, maximum));
            text = std::to_string(v);
            return;
        }
        case Kind::Check: {
            // The comparison ignores case, so "ON", "Yes" and "1" all tick the box. Any other word
            // throws.
            std::string v = toLower(value);
            if (v == "1" || v == "true" || v == "yes" || v == "on")
                checked = true;
            else if (v == "0" || v == "false" || v == "no" || v == "off")
                checked = false;
            else
                throw UserError("'" + visibleText(value) + "' is not a check box state for " +
                                name);
            return;
        }
        case Kind::Radio:
        case Kind::Pages:
        case Kind::Combo:
        case Kind::List: {
            // A List chooses among its lines, the other kinds among items. The first exact or
            // trim-equal match wins, so a choice spelled like a number is found by its text before
            // the number fallback below.
            const auto& choices = kind == Kind::List ? lines : items;
            for (size_t i = 0; i < choices.size(); ++i)
                if (choices[i] == value || trim(choices[i]) == trim(value)) {
                    index = static_cast<int>(i);
                    if (kind == Kind::Combo) text = choices[i];
                    return;
                }
            if (kind == Kind::Combo) {  // an editable combo takes any text
                text = value;
                index = -1;
                return;
            }
            // For Radio, Pages and List, unmatched text is read as a zero-based index. With items
            // {"A","B"}, "1" selects "B" and "2" throws.
            long long n = toInteger(value);
            if (n < 0 || n >= static_cast<long long>(choices.size()))
                throw UserError("'" + visibleText(value) + "' is not a choice of " + name);
            index = static_cast<int>(n);
            return;
        }
        case Kind::Memo:
        case Kind::Report: {
            // The value is split on '\n' and any CR is kept. "a\nb" gives {"a","b"}, "a\n" gives
            // {"a",""}, and "" gives one empty line.
            lines.clear();
            size_t start = 0;
            for (;;) {
                size_t nl = value.find('\n', start);
                lines.push_back(value.substr(start, nl == std::string::npos ? nl : nl - start));
                if (nl == std::string::npos) break;
                start = nl + 1;
            }
            return;
        }
        case Kind::Grid:
        // A grid or chart has no single value to set, so the message points to setting it cell by
        // cell.
        case Kind::Chart: throw UserError(name + " is set cell by cell as " + name + "[row,col]");
    }
}

// For Item, Group and Pages the name, title or chooser goes into Layout.text. The children of a
// Pages node are its pages, in the order of the chooser's items.
Layout item(std::string name) {
    return Layout{Layout::Type::Item, std::move(name), {}};
}
Layout row(std::vector<Layout> children) {
    return Layout{Layout::Type::Row, {}, std::move(children)};
}
Layout column(std::vector<Layout> children) {
    return Layout{Layout::Type::Column, {}, std::move(children)};
}
Layout group(std::string title, std::vector<Layout> children) {
    return Layout{Layout::Type::Group, std::move(title), std::move(children)};
}
Layout stretch() {
    return Layout{Layout::Type::Stretch, {}, {}};
}
Layout pages(std::string chooser, std::vector<Layout> pageLayouts) {
    return Layout{Layout::Type::Pages, std::move(chooser), std::move(pageLayouts)};
}

// The root layout is a column, and children are added to it later.
Tool::Tool(Workbench& w, std::string className, std::string title)
    : wb(w), className_(std::move(className)), title_(std::move(title)) {
    layout.type = Layout::Type::Column;
}

Tool::~Tool() = default;

// A duplicate name is a logic_error, a program mistake rather than a user error. byName_ keeps the
// address of the new element, and reports start out monospaced.
Component& Tool::add(Kind kind, const std::string& name, const std::string& caption,
                     const std::string& text) {
    if (byName_.count(name)) throw std::logic_error("component declared twice: " + name);
    Component& comp = components_.emplace_back();
    comp.name = name;
    comp.kind = kind;
    comp.caption = caption;
    comp.text = text;
    if (kind == Kind::Report) comp.monospace = true;
    byName_[name] = &comp;
    return comp;
}

// The non-const lookup calls touch() and throws for an unknown name. The const overload below does
// neither touch nor change anything.
Component& Tool::c(const std::string& name) {
    auto it = byName_.find(name);
    if (it == byName_.end()) throw std::out_of_range("no component " + name + " in " + className_);
    it->second->touch();  // taken for change
    return *it->second;
}

const Component& Tool::c(const std::string& name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) throw std::out_of_range("no component " + name + " in " + className_);
    return *it->second;
}

// Behaves like c() but returns nullptr instead of throwing when the name is unknown.
Component* Tool::find(const std::string& name) {
    auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    it->second->touch();  // taken for change
    return it->second;
}

const Component* Tool::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

namespace {
// Whether the layout below node shows the item `name`; nullopt when it does not hold it.
std::optional<bool> shownIn(const Tool& tool, const Layout& node, const std::string& name) {
    if (node.type == Layout::Type::Item) {
        if (node.text != name) return std::nullopt;
        return true;
    }
    // The first child that holds the item decides. Under a Pages node the item is shown only while
    // its page's position equals the chooser's index. A missing chooser hides it. Rows, columns
    // and groups pass the answer through unchanged.
    for (size_t i = 0; i < node.children.size(); ++i) {
        auto r = shownIn(tool, node.children[i], name);
        if (!r) continue;
        if (node.type == Layout::Type::Pages) {
            const Component* chooser = tool.find(node.text);
            return *r && chooser && chooser->index == static_cast<int>(i);
        }
        return r;
    }
    return std::nullopt;
}
}  // namespace

bool Tool::isShown(const std::string& name) const {
    // The component's own visible flag is checked first. A component that appears nowhere in the
    // layout counts as shown, while c() throws for a name that is not declared at all.
    if (!c(name).visible) return false;
    return shownIn(*this, layout, name).value_or(true);
}

long long Tool::intValue(const std::string& name) const {
    return parseField(name, [&] { return toInteger(c(name).text); });
}

// Both bounds are inclusive. The message names what, not the field.
int Tool::intInRange(const std::string& name, int lo, int hi, const std::string& what) const {
    const long long n = intValue(name);
    if (n < lo || n > hi)
        throw UserError(format("%s must be from %d to %d.", what.c_str(), lo, hi));
    return static_cast<int>(n);
}

// Check boxes and radio buttons give "". Trailing ':', '=' and spaces are stripped, so "Key
// length: " becomes "Key length". A caption with no letter, such as "=", gives "".
std::string Tool::fieldLabel(const std::string& name) const {
    const Component* comp = find(name);
    if (!comp || comp->kind == Kind::Check || comp->kind == Kind::Radio) return {};
    std::string label = trim(comp->caption);
    while (!label.empty() && (label.back() == ':' || label.back() == '=' || label.back() == ' '))
        label.pop_back();
    // A caption that is only a sign ("=") names nothing.
    bool named =
        std::any_of(label.begin(), label.end(), [](unsigned char ch) { return std::isalpha(ch); });
    return named ? label : std::string();
}

// An error that already has a label is returned unchanged. Otherwise the refused text is matched
// against the text of shown Edit, Spin and Combo fields. Only a single match lends its label; no
// match or several leave the error as it was.
NotInteger Tool::labelled(const NotInteger& e) const {
    if (!e.label().empty()) return e;
    // The one field that holds the refused text, when exactly one does.
    const Component* hit = nullptr;
    int hits = 0;
    for (const auto& comp : components_)
        if ((comp.kind == Kind::Edit || comp.kind == Kind::Spin || comp.kind == Kind::Combo) &&
            comp.text == e.text() && isShown(comp.name)) {
            hit = &comp;
            ++hits;
        }
    if (hits != 1) return e;
    return NotInteger(e.text(), fieldLabel(hit->name));
}

namespace {

// Walks depth first, each item before its submenu.
void forEachItem(std::vector<MenuItem>& items, const std::function<void(MenuItem&)>& fn) {
    for (auto& m : items) {
        fn(m);
        forEachItem(m.items, fn);
    }
}

// Builds each item's full path as it descends, for example "File > Save As".
void forEachItem(const std::vector<MenuItem>& items, const std::string& prefix,
                 const std::function<void(const MenuItem&, const std::string&)>& fn) {
    for (const auto& m : items) {
        std::string path = prefix.empty() ? m.label : prefix + " > " + m.label;
        fn(m, path);
        forEachItem(m.items, path, fn);
    }
}

// Splits on '>', trims each part and joins the parts with " > ", so "Run>Single " becomes "Run >
// Single". This is the form the path walker produces.
std::string normalizePath(const std::string& p) {
    // "Run>Single", "Run > Single " and "Run  >  Single" name the same item.
    std::string out;
    size_t start = 0;
    for (;;) {
        size_t gt = p.find('>', start);
        std::string part = trim(p.substr(start, gt == std::string::npos ? gt : gt - start));
        if (!out.empty()) out += " > ";
        out += part;
        if (gt == std::string::npos) break;
        start = gt + 1;
    }
    return out;
}

}  // namespace

// Changes every match, not just the first. A menu item matches by handler, or by label when it has
// no handler; a button matches by command or by name.
void Tool::enableCommand(const std::string& handlerName, bool enabled) {
    forEachItem(menu, [&](MenuItem& m) {
        if (m.handler == handlerName || (m.handler.empty() && m.label == handlerName))
            m.enabled = enabled;
    });
    for (auto& comp : components_)
        if (comp.kind == Kind::Button && (comp.command == handlerName || comp.name == handlerName))
            comp.enabled = enabled;
}

// The command counts as enabled when any matching menu item is enabled, or any matching button is
// enabled and shown. A name that matches nothing counts as enabled. Buttons match here by command
// only.
bool Tool::commandEnabled(const std::string& handlerName) const {
    bool found = false, enabled = false;
    forEachItem(menu, "", [&](const MenuItem& m, const std::string&) {
        if (m.handler == handlerName) {
            found = true;
            enabled = enabled || m.enabled;
        }
    });
    for (const auto& comp : components_)
        if (comp.kind == Kind::Button && comp.command == handlerName) {
            found = true;
            enabled = enabled || (comp.enabled && isShown(comp.name));
        }
    return !found || enabled;
}

// The path is compared after normalizing, and the first match in depth-first order wins. Returns
// nullptr when nothing matches.
const MenuItem* Tool::menuItem(const std::string& path) const {
    const MenuItem* hit = nullptr;
    std::string want = normalizePath(path);
    forEachItem(menu, "", [&](const MenuItem& m, const std::string& p) {
        if (!hit && p == want) hit = &m;
    });
    return hit;
}

// The action is registered only when it is non-empty, so several buttons can share one handler
// registered elsewhere.
Component& Tool::button(const std::string& name, const std::string& caption,
                        const std::string& handlerName, Action action) {
    Component& b = add(Kind::Button, name, {}, caption);
    b.command = handlerName;
    if (!action.empty()) on(handlerName, std::move(action));
    return b;
}

// c() throws for an unknown component. Only the handler name is stored in the component; the
// action goes into handlers_.
void Tool::whenChanged(const std::string& component, const std::string& handlerName,
                       Action action) {
    c(component).onChange = handlerName;
    on(handlerName, std::move(action));
}

// A second registration under the same name replaces the first.
void Tool::on(const std::string& name, Action action) {
    handlers_[name] = std::move(action);
}

// Registered handlers come first, then menu-item actions in depth-first order. An empty name gives
// nullptr.
const Action* Tool::handler(const std::string& name) const {
    if (name.empty()) return nullptr;
    auto it = handlers_.find(name);
    if (it != handlers_.end()) return &it->second;
    const Action* found = nullptr;
    forEachItem(menu, "", [&](const MenuItem& m, const std::string&) {
        if (!found && m.handler == name && !m.action.empty()) found = &m.action;
    });
    return found;
}

// An explicit defaultCommand wins. Otherwise the candidates are the distinct handlers of leaf menu
// items and buttons that have an action marked neither duringRun nor stop, and a single candidate
// is returned. Failing that, a top-level leaf labelled Set Key, Set Keys or Create Key among the
// candidates is chosen, or "" is returned.
std::string Tool::enterCommand() const {
    if (!defaultCommand.empty()) return defaultCommand;
    std::vector<std::string> found;
    auto consider = [&](const std::string& h) {
        const Action* a = handler(h);
        // Help, Close and Stop may run during a run: none of them is the window's work.
        if (!a || a->duringRun || a->stop) return;
        if (std::find(found.begin(), found.end(), h) == found.end()) found.push_back(h);
    };
    forEachItem(menu, "", [&](const MenuItem& m, const std::string&) {
        if (m.items.empty()) consider(m.handler);
    });
    for (const auto& comp : components_)
        if (comp.kind == Kind::Button) consider(comp.command);
    if (found.size() == 1) return found.front();
    // A cipher window's first step takes the key just typed; Encipher waits for it.
    std::string setKey;
    for (const auto& m : menu)
        if (setKey.empty() && m.items.empty() &&
            (m.label == "Set Key" || m.label == "Set Keys" || m.label == "Create Key") &&
            std::find(found.begin(), found.end(), m.handler) != found.end())
            setKey = m.handler;
    return setKey;
}

// Returns the first item labelled "help", in any case, whose handler resolves to an action.
std::string Tool::helpCommand() const {
    std::string found;
    forEachItem(menu, "", [&](const MenuItem& m, const std::string&) {
        if (found.empty() && toLower(m.label) == "help" && handler(m.handler)) found = m.handler;
    });
    return found;
}

Action Tool::help() {
    return Action([this] { showHelp(); }).anytime();
}

Action Tool::close() {
    return Action([this] { closeWindow(); }).anytime();
}

// The index starts at 0, so the first page is shown until showPage or set picks another.
Component& Tool::addPages(const std::string& name, std::vector<std::string> pageNames) {
    Component& p = add(Kind::Pages, name);
    p.items = std::move(pageNames);
    p.index = 0;
    return p;
}

// Only an exact page name matches. Anything else throws out_of_range.
void Tool::showPage(const std::string& chooser, const std::string& page) {
    Component& p = c(chooser);
    for (size_t i = 0; i < p.items.size(); ++i)
        if (p.items[i] == page) {
            p.index = static_cast<int>(i);
            return;
        }
    throw std::out_of_range("no page " + page + " in " + chooser);
}

// items.at throws std::out_of_range when index is outside items, including -1.
const std::string& Tool::pageShown(const std::string& chooser) const {
    const Component& p = c(chooser);
    return p.items.at(static_cast<size_t>(p.index));
}

// Tries, in order: the full menu path; a bare label whose handler is unique; a button name; a
// button caption; the handler name itself. It returns "" when none of these match. An item whose
// handler equals the last one counted is not counted again. The path is tried untrimmed but
// normalized, and the later steps use the trimmed spec.
std::string Tool::resolveCommand(const std::string& spec) const {
    if (const MenuItem* m = menuItem(spec); m && !m->handler.empty()) return m->handler;
    // A label alone, when exactly one item carries it.
    std::string found;
    int hits = 0;
    std::string want = trim(spec);
    forEachItem(menu, "", [&](const MenuItem& m, const std::string&) {
        if (!m.handler.empty() && m.label == want && found != m.handler) {
            found = m.handler;
            ++hits;
        }
    });
    if (hits == 1) return found;
    // A button by name, else by caption; of several buttons with one caption the one
    // the user can see and press wins.
    for (const auto& comp : components_)
        if (comp.kind == Kind::Button && comp.name == want) return comp.command;
    const Component* byCaption = nullptr;
    for (const auto& comp : components_)
        if (comp.kind == Kind::Button && trim(comp.text) == want) {
            if (comp.visible && comp.enabled) return comp.command;
            if (!byCaption) byCaption = &comp;
        }
    if (byCaption) return byCaption->command;
    if (handler(want)) return want;
    return {};
}

// Lists only handlers registered with on(), not actions held by menu items, in the map's iteration
// order.
std::vector<std::string> Tool::handlerNames() const {
    std::vector<std::string> out;
    out.reserve(handlers_.size());
    for (const auto& [name, action] : handlers_) out.push_back(name);
    return out;
}

// A NotInteger escaping the command is rethrown with the label of the field that held the text,
// where one can be found.
void Tool::invoke(const std::string& name, double stopAfterSeconds) {
    try {
        invokeUnlabelled(name, stopAfterSeconds);
    } catch (const NotInteger& e) {
        throw labelled(e);
    }
}

// A stop handler only asks the active run to stop and does nothing when none is running. A start
// handler whose Work is empty ends there. A negative stopAfterSeconds sets no time limit.
// activeRun_ is restored on both the normal and the exception path, because ctx lives on this
// stack frame and must never stay reachable after it.
void Tool::invokeUnlabelled(const std::string& name, double stopAfterSeconds) {
    const Action* h = handler(name);
    if (!h) throw UserError("No command " + name + " in " + title_);
    if (h->stop) {
        if (activeRun_) activeRun_->requestStop();
        return;
    }
    if (h->run) {
        h->run();
        return;
    }
    if (h->start) {
        Work work = h->start();
        if (!work) return;
        // Inline: what the long part publishes reaches the components at once.
        RunContext ctx(*this, RunContext::Mode::Inline);
        if (stopAfterSeconds >= 0) ctx.stopAfter(stopAfterSeconds);
        RunContext* before = activeRun_;
        activeRun_ = &ctx;
        try {
            work(ctx);
        } catch (...) {
            activeRun_ = before;
            throw;
        }
        activeRun_ = before;
    }
}

// The window is only hidden through the workbench.
void Tool::closeWindow() {
    wb.hide(*this);
}

// A tool with no helpClass shows nothing.
void Tool::showHelp() {
    if (!helpClass.empty()) wb.show(helpClass);
}

// The extension is defaultExt when given, else "rtf" for a rich component and "txt" otherwise. A
// cancelled dialog, or any answer but Yes to the overwrite question, saves nothing. The
// component's show() lines are what get written.
void Tool::saveReport(const std::string& name, const char* defaultExt) {
    const Component& comp = c(name);
    auto path = wb.ui().saveFileName({"Save report as", "",
                                      defaultExt  ? defaultExt
                                      : comp.rich ? "rtf"
                                                  : "txt"});
    if (!path) return;
    if (pathExists(*path) && wb.ui().confirm("OK to overwrite " + *path) != Answer::Yes) return;
    if (comp.rich)
        writeRichFile(*path, comp.show());
    else
        writePlainFile(*path, comp.show());
}

// printTitle, when set, replaces the window title on the printout.
void Tool::printReport(const std::string& name) {
    wb.ui().print(printTitle.empty() ? title_ : printTitle, c(name).show());
}

void Tool::monitorEntry(const std::string& entryText) {
    wb.monitorEntry(entryText);
}

}  // namespace qor
