#pragma once
// The model of one tool window, free of any toolkit: its components (fields, labels,
// reports, grids, charts, ...) with their text and enabled/visible state, a layout that
// arranges them, its menu bar, and its commands as plain methods. The desktop program
// renders any Tool generically; the command-line driver and the tests drive it directly.
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "workbench/Errors.h"
#include "workbench/Strings.h"

namespace qor {

class Workbench;
class RunContext;

enum class Kind {
    Label,   // text
    Edit,    // single-line field: text
    Spin,    // numeric spin field: text, minimum..maximum
    Check,   // check box: caption, checked
    Radio,   // radio group: caption, items, index
    Combo,   // drop-down list: caption, items, index (text holds an editable combo's text)
    List,    // list box: lines, index
    Memo,    // editable multi-line text: lines
    Report,  // read-only multi-line text: lines (saved as rich text when rich)
    Grid,    // string grid: grid
    Chart,   // bar chart: chart
    Button,  // push button: text, runs command
    Slider,  // horizontal slider: text holds the value, minimum..maximum
    Status,  // a panel of the window's status bar: text (placed there, not in the layout)
    Pages,   // chooses which page of a pages layout node shows: items, index
    Canvas,  // a picture: canvas; text holds what the tool draws it from
};
const char* kindName(Kind k);

// The long part of a long command. It runs off the user-interface thread in the desktop
// program, so it works only on the inputs its command read before it began and on its
// tool's private state; what its window shows goes through the RunContext.
using Work = std::function<void(RunContext&)>;

// What a command does: one declaration beside the menu item or button that runs it.
// A callable returning Work is a long command: it asks its questions and reads its
// inputs on the user-interface thread, then returns the long part (or nothing to do).
struct Action {
    std::function<void()> run;
    std::function<Work()> start;
    bool stop = false;       // stops its tool's run
    bool duringRun = false;  // stays usable while its tool runs (Stop, Help, Close)

    Action() = default;
    template <class F>
    requires std::is_invocable_v<F&> Action(
        F f) {  // NOLINT: implicit, so a lambda can stand where an action is expected
        if constexpr (std::is_convertible_v<std::invoke_result_t<F&>, Work>)
            start = std::move(f);
        else
            run = std::move(f);
    }
    static Action stopRun() {
        Action a;
        a.stop = true;
        a.duringRun = true;
        return a;
    }
    Action& anytime() {
        duringRun = true;
        return *this;
    }
    bool empty() const { return !run && !start && !stop; }
    bool isLong() const { return static_cast<bool>(start); }
};
using Handler = Action;

struct GridState {
    int rows = 0, cols = 0;
    int fixedRows = 0, fixedCols = 0;  // heading rows and columns
    std::vector<std::string> cells;    // row by row
    bool editable = false;
    void resize(int r, int c);
    std::string& at(int r, int c);
    const std::string& at(int r, int c) const;
};

struct ChartState {
    std::string title;
    std::string xTitle, yTitle;
    std::vector<std::string> labels;  // one per bar
    std::vector<double> values;
};

// A picture of lines, boxes, circles and texts in its own units; the view scales it to fit,
// keeping its proportions. A box with a command runs that handler when clicked.
struct CanvasShape {
    enum class Type { Line, Box, Text, Circle };
    Type type = Type::Line;
    // Line: the ends; Box: two corners; Text and Circle: the centre (x1, y1), Circle's
    // radius x2.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;     // Box, Text, Circle: written in the middle
    std::string color;    // lines and text; "" for the window's text colour
    std::string fill;     // Box, Circle; "" for none
    double width = 1;     // of the lines
    bool arrow = false;   // Line: an arrow head at (x2, y2)
    bool bold = false;    // the text
    std::string command;  // Box: the handler a click runs
    std::string hint;     // Box: tooltip
};

struct CanvasState {
    double width = 100, height = 100;  // the picture's size at scale 1
    std::vector<CanvasShape> shapes;
};

// A count that a copy of its component takes along; atomic, since a view may read it while
// a long run's thread works.
class Version {
public:
    Version() = default;
    Version(const Version& o) : value_(o.get()) {}
    Version& operator=(const Version& o) {
        value_.store(o.get(), std::memory_order_relaxed);
        return *this;
    }
    std::uint64_t get() const { return value_.load(std::memory_order_relaxed); }
    void bump() { value_.fetch_add(1, std::memory_order_relaxed); }

private:
    std::atomic<std::uint64_t> value_{0};
};

struct Component {
    std::string name;
    Kind kind = Kind::Label;
    std::string caption;             // text beside the widget; a radio group's title
    std::string text;                // Edit/Spin value, Label/Button text
    std::vector<std::string> lines;  // Memo, Report, List
    std::vector<std::string> items;  // Radio, Combo
    int index = -1;                  // chosen item of Radio, Combo, List
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    bool rich = false;               // a Report saved as a rich-text document
    bool monospace = false;          // show in a fixed-width font
    std::string color;               // "" for the default, else a name such as "red" or "green"
    std::string background;          // "" for the default, else a colour name or "#rrggbb"
    int minimum = 0, maximum = 100;  // Spin
    int width = 0;                   // preferred width in characters, 0 for the default
    int height = 0;                  // preferred number of lines, 0 for the default
    std::string command;             // Button: the handler it runs
    std::string onChange;            // handler run after the user changes the value
    std::string hint;                // tooltip
    GridState grid;
    ChartState chart;
    CanvasState canvas;

private:
    Version version_;

public:
    // Bumped whenever the lines may have changed, so that a view rebuilds a long report only
    // then. setLines() and appendLines() bump it, and so does every look-up of the component
    // for change (Tool::c() and find() on a non-const tool): code that changes lines in
    // place needs no further step, and a needless bump costs only one redraw.
    std::uint64_t version() const { return version_.get(); }
    void touch() { version_.bump(); }
    void setLines(std::vector<std::string> l) {
        lines = std::move(l);
        touch();
    }
    void appendLines(std::vector<std::string> more);

    // One text form of the content, as the command-line driver shows it.
    std::vector<std::string> show() const;
    // Sets the content from a text ("1"/"0" for a check box, an item or its number for
    // a choice, "\n"-separated lines for a memo). Throws UserError on a bad value.
    void set(const std::string& value);
};

struct Layout {
    enum class Type { Item, Row, Column, Group, Stretch, Pages };
    Type type = Type::Item;
    std::string text;              // component name, a group's title, or the Pages component
    std::vector<Layout> children;  // a Pages node: one child per page, in item order
};
Layout item(std::string name);
Layout row(std::vector<Layout> children);
Layout column(std::vector<Layout> children);
Layout group(std::string title, std::vector<Layout> children);
Layout stretch();
// Shows one child at a time: the one the Pages component `chooser` has chosen.
Layout pages(std::string chooser, std::vector<Layout> pageLayouts);

struct MenuItem {
    MenuItem() = default;
    // A submenu, or an item with no action (handler empty), or an item whose action is
    // declared elsewhere (by a button or another item with the same handler).
    MenuItem(std::string l, std::string h = {}, std::vector<MenuItem> sub = {})
        : label(std::move(l)), handler(std::move(h)), items(std::move(sub)) {}
    MenuItem(std::string l, std::string h, Action a)
        : label(std::move(l)), handler(std::move(h)), action(std::move(a)) {}
    std::string label;    // shown label, trailing blanks removed
    std::string handler;  // empty: a submenu or an item with no action
    Action action;
    std::vector<MenuItem> items;
    bool enabled = true;
    bool visible = true;
    std::string hint;
};

class Tool {
public:
    Tool(Workbench& wb, std::string className, std::string title);
    virtual ~Tool();
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;

    const std::string& className() const { return className_; }
    const std::string& title() const { return title_; }
    Workbench& workbench() { return wb; }

    // Components, declared once with their names; references stay valid.
    Component& add(Kind kind, const std::string& name, const std::string& caption = {},
                   const std::string& text = {});
    Component& c(const std::string& name);  // std::out_of_range for an unknown name
    const Component& c(const std::string& name) const;
    Component* find(const std::string& name);
    const Component* find(const std::string& name) const;
    const std::deque<Component>& components() const { return components_; }

    const std::string& text(const std::string& name) const { return c(name).text; }
    void setText(const std::string& name, std::string t) { c(name).text = std::move(t); }
    // The field's text as a whole number, or "<label>: '%s' is not a valid integer value".
    long long intValue(const std::string& name) const;
    // intValue from lo to hi, or "<what> must be from <lo> to <hi>.".
    int intInRange(const std::string& name, int lo, int hi, const std::string& what) const;
    // Runs fn, a conversion of the field's text; a number it refuses is reported with the
    // field's label.
    template <class F>
    auto parseField(const std::string& name, F fn) const -> decltype(fn()) {
        try {
            return fn();
        } catch (const NotInteger& e) {
            throw NotInteger(e.text(), fieldLabel(name));
        }
    }
    // The caption of a field as messages name it, without its colon.
    std::string fieldLabel(const std::string& name) const;
    // A refused number that names no field yet: labelled with the one shown field that
    // holds that text, if exactly one does.
    NotInteger labelled(const NotInteger& e) const;
    void setVisible(const std::string& name, bool v) { c(name).visible = v; }
    // Visible, and not on a page that its Pages component hides.
    bool isShown(const std::string& name) const;

    Layout layout;
    std::vector<MenuItem> menu;
    std::string printTitle;  // title of printed reports
    std::string helpClass;   // the help window that "Help" shows
    // The command that Enter runs in the window; empty: the window's one command, if it
    // has exactly one besides Help, Close and Stop.
    std::string defaultCommand;
    std::string enterCommand() const;
    // The handler of the window's "Help" item, or empty.
    std::string helpCommand() const;

    // Menu items and buttons with this handler (or label path) get the state.
    void enableCommand(const std::string& handler, bool enabled);
    bool commandEnabled(const std::string& handler) const;
    const MenuItem* menuItem(const std::string& path) const;

    // Buttons declare their action with them.
    Component& button(const std::string& name, const std::string& caption,
                      const std::string& handler, Action action = {});
    // The handler runs after the user changes the component.
    void whenChanged(const std::string& component, const std::string& handler, Action action);
    // A handler that no single menu item or button owns (several share it, or it is
    // generated in a loop).
    void on(const std::string& handler, Action action);
    // Declared by a menu item, a button or on(); nullptr when none.
    const Action* handler(const std::string& name) const;
    std::vector<std::string> handlerNames() const;  // every declared command, sorted
    // Common actions.
    Action help();   // shows helpClass
    Action close();  // hides the window

    // A Pages component and the page it shows.
    Component& addPages(const std::string& name, std::vector<std::string> pageNames);
    void showPage(const std::string& chooser, const std::string& page);
    const std::string& pageShown(const std::string& chooser) const;
    // A menu path ("Run > Single"), a unique label, a button's name or caption, or a
    // handler name -> the handler name; empty when nothing matches.
    std::string resolveCommand(const std::string& spec) const;
    // Runs a command to its end on the calling thread (long commands too, their
    // published values applied at once). stopAfterSeconds >= 0 stops a long part then,
    // as its Stop command would.
    void invoke(const std::string& handler, double stopAfterSeconds = -1);
    // While a long command of this tool runs, only actions marked duringRun may run.
    bool running() const { return activeRun_ != nullptr; }

    // Set by whoever runs a long command, so that its Stop command reaches it.
    RunContext* activeRun() const { return activeRun_; }
    void setActiveRun(RunContext* run) { activeRun_ = run; }

    // Brings derived display state up to date before a view or the driver reads it.
    virtual void refresh() {}

    // Window events.
    virtual void FormShow() {}
    virtual void FormActivate() {}
    bool shown = false;

    // Shared conventions of every tool window.
    void closeWindow();  // "Close" / "Quit": hide
    void showHelp();     // "Help": show helpClass
    // "Save" of a report area; the dialog adds defaultExt to a name typed without one
    // (nullptr: "rtf" for a rich report, "txt" otherwise; "": no extension).
    void saveReport(const std::string& name, const char* defaultExt = nullptr);
    void printReport(const std::string& name);  // "Print" of a report area
    // Appends the dated three-line monitor entry when the monitor is on.
    void monitorEntry(const std::string& entryText);

protected:
    Workbench& wb;

private:
    void invokeUnlabelled(const std::string& handler, double stopAfterSeconds);
    std::string className_, title_;
    std::deque<Component> components_;
    std::map<std::string, Component*> byName_;
    std::map<std::string, Action> handlers_;
    RunContext* activeRun_ = nullptr;
};

}  // namespace qor
