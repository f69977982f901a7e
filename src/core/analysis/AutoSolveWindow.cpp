#include "analysis/AutoSolveWindow.h"

#include <algorithm>
#include <map>
#include <set>

#include "workbench/Registry.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {

using T = CanvasShape::Type;

// Panels sit in a grid of four columns and five rows. The first question stands alone in
// its column, so it may reach down into the empty cells below it without making its row
// taller.
constexpr double kMargin = 10, kPanelW = 410, kColumnGap = 30, kRowGap = 40;
constexpr double kPad = 12, kLineH = 17, kAnswerH = 26, kOptionPitch = 32;

double panelHeight(const AutosolveStep& s) {
    double h = kPad + static_cast<double>(s.texts.size()) * kLineH + kPad;
    if (s.boxes.size() == 2) h += kAnswerH + 8;
    if (s.boxes.size() > 2) h += static_cast<double>(s.boxes.size()) * kOptionPitch;
    return h;
}

struct Geometry {
    std::vector<double> rowTop;
    double height = 0;
    static double left(int column) { return kMargin + column * (kPanelW + kColumnGap); }
};

const Geometry& geometry() {
    static const Geometry g = [] {
        std::vector<double> rowH(5, 0);
        for (const AutosolveStep& s : AutosolveChart::steps())
            if (s.name != "Panel1")
                rowH[static_cast<size_t>(s.row)] =
                    std::max(rowH[static_cast<size_t>(s.row)], panelHeight(s));
        Geometry out;
        double y = kMargin;
        for (double h : rowH) {
            out.rowTop.push_back(y);
            y += h + kRowGap;
        }
        out.height = y - kRowGap + kMargin;
        return out;
    }();
    return g;
}

struct Colors {
    const char* fill;
    const char* border;
};

Colors colorsOf(const AutosolveStep& s) {
    if (!s.boxes.empty()) return {"#fff8e1", "#a07d1c"};
    if (s.texts[0] == "CONGRATULATIONS!!!!") return {"#e6f4ea", "#2e7d32"};
    if (s.name == "NoPermW") return {"#eef3fb", "#3c5a99"};
    return {"#fdecea", "#c62828"};
}

class Drawing {
public:
    explicit Drawing(const AutosolveChart& chart) : chart_(chart) {
        d_.width = 2 * kMargin + 4 * kPanelW + 3 * kColumnGap;
        d_.height = geometry().height;
    }

    CanvasState draw() {
        std::set<std::string> drawn;
        for (const AutosolveStep& s : AutosolveChart::steps())
            if (!s.line.empty() && chart_.lineShown(s.line) && drawn.insert(s.line).second)
                connect(AutosolveChart::step(s.from), s);
        for (const AutosolveStep& s : AutosolveChart::steps())
            if (chart_.shown(s.name)) panel(s);
        // As large as the steps shown so far: the first question alone opens a small window
        // at full size, and the picture grows with the answers.
        double right = 0, bottom = 0;
        for (const CanvasShape& sh : d_.shapes) {
            right = std::max({right, sh.x1, sh.x2});
            bottom = std::max({bottom, sh.y1, sh.y2});
        }
        d_.width = std::min(d_.width, right + kMargin);
        d_.height = std::min(d_.height, bottom + kMargin);
        return d_;
    }

private:
    static double top(const AutosolveStep& s) {
        return geometry().rowTop[static_cast<size_t>(s.row)];
    }
    static double centre(const AutosolveStep& s) { return Geometry::left(s.column) + kPanelW / 2; }

    void line(double x1, double y1, double x2, double y2, bool arrow = false) {
        CanvasShape l;
        l.type = T::Line;
        l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2;
        l.color = "#555555";
        l.width = 2;
        l.arrow = arrow;
        d_.shapes.push_back(l);
    }

    // Right to a step in the same row, down to one in the same column, else down, across
    // and down again.
    void connect(const AutosolveStep& from, const AutosolveStep& to) {
        if (from.row == to.row) {
            const double y = top(to) + 24;
            line(Geometry::left(from.column) + kPanelW, y, Geometry::left(to.column), y, true);
        } else if (from.column == to.column) {
            line(centre(to), top(from) + panelHeight(from), centre(to), top(to), true);
        } else {
            const double mid = top(to) - kRowGap / 2;
            line(centre(from), top(from) + panelHeight(from), centre(from), mid);
            line(centre(from), mid, centre(to), mid);
            line(centre(to), mid, centre(to), top(to), true);
        }
    }

    void answer(const AutosolveBox& b, double x1, double y1, double x2) {
        const bool on = chart_.checked(b.name);
        CanvasShape box;
        box.type = T::Box;
        box.x1 = x1, box.y1 = y1, box.x2 = x2, box.y2 = y1 + kAnswerH;
        box.text = b.caption;
        box.fill = on ? "#dbe8fb" : "white";
        box.color = "#303030";
        box.command = b.name + "Click";
        box.hint = b.caption == "YES" || b.caption == "NO" ? "Answer " + b.caption
                                                           : "The ciphertext is " + b.caption;
        d_.shapes.push_back(box);
        CanvasShape mark;
        mark.type = T::Box;
        mark.x1 = x1 + 6, mark.y1 = y1 + 6, mark.x2 = x1 + 20, mark.y2 = y1 + 20;
        mark.fill = on ? "#1f5fbf" : "white";
        mark.color = on ? "#1f5fbf" : "#808080";
        d_.shapes.push_back(mark);
        if (on) {
            CanvasShape tick;
            tick.type = T::Line;
            tick.color = "white";
            tick.width = 2;
            tick.x1 = x1 + 9, tick.y1 = y1 + 13, tick.x2 = x1 + 12, tick.y2 = y1 + 17;
            d_.shapes.push_back(tick);
            tick.x1 = tick.x2, tick.y1 = tick.y2, tick.x2 = x1 + 18, tick.y2 = y1 + 9;
            d_.shapes.push_back(tick);
        }
    }

    void panel(const AutosolveStep& s) {
        const double x = Geometry::left(s.column), y = top(s);
        const Colors colors = colorsOf(s);
        CanvasShape p;
        p.type = T::Box;
        p.x1 = x, p.y1 = y, p.x2 = x + kPanelW, p.y2 = y + panelHeight(s);
        p.fill = colors.fill;
        p.color = colors.border;
        p.width = 1.5;
        d_.shapes.push_back(p);
        double ty = y + kPad + kLineH / 2;
        for (size_t i = 0; i < s.texts.size(); ++i, ty += kLineH) {
            CanvasShape t;
            t.type = T::Text;
            t.x1 = centre(s), t.y1 = ty;
            t.text = s.texts[i];
            t.bold = s.heading && i == 0;
            d_.shapes.push_back(t);
        }
        const double by = y + kPad + static_cast<double>(s.texts.size()) * kLineH + 6;
        if (s.boxes.size() == 2) {
            for (const AutosolveBox& b : AutosolveChart::boxes())
                if (b.step == s.name)
                    b.caption == "YES" ? answer(b, centre(s) - 110, by, centre(s) - 10)
                                       : answer(b, centre(s) + 10, by, centre(s) + 110);
        } else if (!s.boxes.empty()) {
            double oy = by;
            for (const AutosolveBox& b : AutosolveChart::boxes())
                if (b.step == s.name) {
                    answer(b, x + 25, oy, x + kPanelW - 25);
                    oy += kOptionPitch;
                }
        }
    }

    const AutosolveChart& chart_;
    CanvasState d_;
};

// What the chart shows, for the command-line driver: each shown step with its checked
// boxes in brackets.
std::string chartText(const AutosolveChart& chart) {
    std::string out;
    for (const AutosolveStep& s : AutosolveChart::steps()) {
        if (!chart.shown(s.name)) continue;
        if (!out.empty()) out += ' ';
        out += s.name;
        std::string marks;
        for (const std::string& b : s.boxes)
            if (chart.checked(b)) marks += (marks.empty() ? "" : ",") + b;
        if (!marks.empty()) out += "[" + marks + "]";
    }
    return out;
}

}  // namespace

Tautosolveform::Tautosolveform(Workbench& w) : Tool(w, "Tautosolveform", "AutoSolve") {
    add(Kind::Label, "Guide", {},
        "Answer each question by clicking its box: the answer opens the next step. The guide "
        "runs nothing itself; run the tools it names from the analysis bar.")
        .color = "gray";
    add(Kind::Canvas, "Chart");
    layout = column({item("Guide"), item("Chart")});
    menu = {{"New", "New1Click", [this] { New1Click(); }},
            {"Load"},  // no action
            {"Save"},  // no action
            {"Quit", "Quit1Click", close()}};
    for (const AutosolveBox& b : AutosolveChart::boxes())
        on(b.name + "Click", [this, name = b.name] {
            chart_.click(name);
            refresh();
        });
    refresh();
}

void Tautosolveform::New1Click() {
    chart_.restart();
    refresh();
}

void Tautosolveform::FormShow() {
    chart_.clearFlags();
}

void Tautosolveform::refresh() {
    Component& c = this->c("Chart");
    c.canvas = Drawing(chart_).draw();
    c.text = chartText(chart_);
}

QOR_REGISTER_TOOL(Tautosolveform, "AutoSolve");

}  // namespace qor
