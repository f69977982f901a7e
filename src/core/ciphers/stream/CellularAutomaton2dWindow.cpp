#include "ciphers/stream/CellularAutomaton2dWindow.h"

#include <vector>

#include "ciphers/stream/CellularAutomata.h"
#include "workbench/Errors.h"
#include "workbench/Registry.h"

namespace qor {

namespace {

std::string at(const char* prefix, int r, int col) {
    return prefix + std::to_string(r) + std::to_string(col);
}

}  // namespace

TCA2dForm::TCA2dForm(Workbench& w) : CellularAutomatonTool(w, "TCA2dForm", "2d Cellular Automata") {
    add(Kind::Edit, "CAsize", "Size", "7").width = 4;
    add(Kind::Label, "SizeHint", {}, "1 to 7: the side of the square, whose edges wrap around")
        .color = "gray";
    std::vector<Layout> valueRows, ruleRows, pictureRows;
    ruleRows.push_back(item("TapHint"));
    add(Kind::Label, "TapHint", {}, "Double Click on the cell that will be tapped");
    for (int r = 1; r <= kMaxSide; ++r) {
        std::vector<Layout> values, rules, pictures;
        for (int col = 1; col <= kMaxSide; ++col) {
            Component& v = add(Kind::Edit, at("c", r, col), {}, "0");
            v.width = 1;
            v.monospace = true;
            v.hint = format("Row %d, column %d: 0 or 1", r, col);
            values.push_back(item(v.name));
            Component& rule = add(Kind::Edit, at("cr", r, col), {}, "0");
            rule.width = 2;
            rule.monospace = true;
            rule.hint = format(
                "Rule of row %d, column %d: add 32 for the constant 1, 16 for the cell itself, "
                "8 above, 4 left, 2 below, 1 right. Double-click to tap this cell.",
                r, col);
            rules.push_back(item(rule.name));
            on(rule.name + "DblClick", [this, r, col] { chooseTap(r, col); });
            Component& p = add(Kind::Label, at("p", r, col), {}, "  ");
            p.monospace = true;
            p.width = 2;
            pictures.push_back(item(p.name));
        }
        values.push_back(stretch());
        rules.push_back(stretch());
        pictures.push_back(stretch());
        valueRows.push_back(row(values));
        ruleRows.push_back(row(rules));
        pictureRows.push_back(row(pictures));
    }
    add(Kind::Edit, "FixedRule", "Set every cell to rule:", "1").width = 4;
    button("Button1", "OK", "Button1Click", [this] { Button1Click(); });
    ruleRows.push_back(row({item("FixedRule"), item("Button1"), stretch()}));
    add(Kind::Label, "PictureHint", {},
        "Dark is 1, light is 0; the yellow square is the tapped cell, read out before every "
        "step.")
        .color = "gray";
    pictureRows.push_back(item("PictureHint"));
    // The squares keep their size; the group's spare height goes below them.
    pictureRows.push_back(stretch());
    c("PictureHint").width = 24;
    whenChanged("CAsize", "CAsizeChange", [this] { CAsizeChange(); });
    c("CAReport").height = 7;  // under the three squares: the window fits a small screen
    layout =
        column({row({item("CAsize"), item("SizeHint"), stretch()}),
                row({group("  CA Values  ", valueRows), group("Cell Rule Assignments  ", ruleRows),
                     group("  Picture  ", pictureRows)}),
                randomGroup()});
    addMenu();
    whitecells();
}

void TCA2dForm::CAsizeChange() {
    // Runs on every keystroke: a half-typed size changes nothing, the commands refuse it.
    long long l = 0;
    try {
        l = toInteger(text("CAsize"));
    } catch (const UserError&) {
        return;
    }
    if (l < 1) return;
    if (l > kMaxSide) {
        l = kMaxSide;
        setText("CAsize", std::to_string(kMaxSide));
    }
    for (int r = 1; r <= kMaxSide; ++r)
        for (int col = 1; col <= kMaxSide; ++col)
            for (const char* p : {"c", "cr", "p"}) setVisible(at(p, r, col), r <= l && col <= l);
}

void TCA2dForm::Button1Click() {
    const long long rule = intValue("FixedRule");
    if (rule < 0)
        throw UserError(format("A rule may not be negative, but the rule given is %lld.", rule));
    for (int r = 1; r <= kMaxSide; ++r)
        for (int col = 1; col <= kMaxSide; ++col) setText(at("cr", r, col), std::to_string(rule));
}

void TCA2dForm::chooseTap(int r, int col) {
    tapRow_ = r;
    tapCol_ = col;
    whitecells();
}

void TCA2dForm::whitecells() {
    for (int r = 1; r <= kMaxSide; ++r)
        for (int col = 1; col <= kMaxSide; ++col) {
            const char* bg = r == tapRow_ && col == tapCol_ ? kHighlight : kPlain;
            c(at("c", r, col)).background = bg;
            c(at("cr", r, col)).background = bg;
        }
    refresh();
}

void TCA2dForm::refresh() {
    for (int r = 1; r <= kMaxSide; ++r)
        for (int col = 1; col <= kMaxSide; ++col)
            c(at("p", r, col)).background =
                pictureColour(text(at("c", r, col)), r == tapRow_ && col == tapCol_);
}

std::string TCA2dForm::generate(std::size_t n, bool advance) {
    const long long l = intValue("CAsize");
    if (l < 1 || l > kMaxSide)
        throw UserError(format("Size must lie between 1 and %d, but is %lld.", kMaxSide, l));
    if (tapRow_ == 0)
        throw UserError(
            "No cell is tapped yet: double-click the rule field of the cell to read out.");
    if (tapRow_ > l || tapCol_ > l)
        throw UserError(
            format("The tapped cell in row %d, column %d lies outside the %lld x "
                   "%lld square; double-click a cell inside it.",
                   tapRow_, tapCol_, l, l));
    const int side = static_cast<int>(l);
    CaCells cells;
    std::vector<int> rules;
    for (int r = 1; r <= side; ++r)
        for (int col = 1; col <= side; ++col) {
            const long long v = number(at("c", r, col), format("Row %d, column %d", r, col));
            if (v != 0 && v != 1)
                throw UserError(
                    format("The cell in row %d, column %d must hold 0 or 1, but "
                           "holds %lld.",
                           r, col, v));
            const long long rule =
                number(at("cr", r, col), format("Rule of row %d, column %d", r, col));
            if (rule < 0)
                throw UserError(
                    format("The rule of row %d, column %d may not be negative, but "
                           "is %lld.",
                           r, col, rule));
            cells.push_back(static_cast<std::uint8_t>(v));
            rules.push_back(static_cast<int>(rule & 63));  // higher bits select nothing
        }
    const auto tap = static_cast<std::size_t>((tapRow_ - 1) * side + tapCol_ - 1);
    std::string bits = ca2dBits(cells, rules, side, tap, n);
    if (advance) {
        std::size_t k = 0;
        for (int r = 1; r <= side; ++r)
            for (int col = 1; col <= side; ++col) setText(at("c", r, col), cells[k++] ? "1" : "0");
        refresh();
    }
    return bits;
}

QOR_REGISTER_TOOL(TCA2dForm, "2d Cellular Automata");

}  // namespace qor
