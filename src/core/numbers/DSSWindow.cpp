#include "numbers/DSSWindow.h"

#include "numbers/DSS.h"
#include "numbers/KeyFile.h"
#include "numbers/LongInt.h"
#include "numbers/NumberField.h"
#include "numbers/RSA.h"
#include "workbench/Errors.h"
#include "workbench/Registry.h"
#include "workbench/TextFile.h"
#include "workbench/Workbench.h"

namespace qor {

namespace {
constexpr int kNumberWidth = 64;  // p may have 193 digits; the field scrolls
constexpr const char* kInfo = "#ffffe1";

std::string joinNames(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
        out += names[i];
    }
    return out;
}
}  // namespace

Tdssform::Tdssform(Workbench& w) : NumberTool(w, "Tdssform", "Digital Signature Standard DSS") {
    auto field = [this](const std::string& name, const std::string& caption,
                        int width = kNumberWidth) -> Component& {
        return numberField(*this, name, caption, width);
    };
    field("pvalue", "p:");
    field("qvalue", "q:");
    field("gvalue", "g:");
    field("avalue", "a:");
    field("bvalue", "b:").background = kInfo;
    field("hash", "message hash (in Hex):");
    field("kvalue", "Enter Random Number (less than q):");
    field("k1value", "Inverse:").background = kInfo;
    field("rvalue", "r:");
    field("svalue", "s:");
    field("sts", {}, 40).background = kInfo;
    add(Kind::Memo, "SD").visible = false;
    Component& hint = add(Kind::Label, "hint", {},
                          "Load or create the global keys p, q, g; enter a and create b; "
                          "enter k, invert it and sign the hash. Test needs p, q, g, b, "
                          "the hash and r, s.");
    hint.color = "gray";
    hint.width = 90;

    layout = column(
        {group("  Global Public Key Numbers  ", {item("pvalue"), item("qvalue"), item("gvalue")}),
         group("  Local Keys  ", {item("avalue"), item("bvalue")}),
         group("  Prepare Message  ", {item("hash"), item("kvalue"), item("k1value")}),
         group("  Signature  ", {item("rvalue"), item("svalue")}),
         row({group("  Status", {item("sts")}), stretch()}), row({item("hint"), stretch()}),
         item("SD"), stretch()});

    menu = {{"Keys",
             {},
             {{"Create global keys", "Create1Click", [this] { Create1Click(); }},
              {"Create Public Local Key", "CreatePublicLocalKey1Click",
               [this] { CreatePublicLocalKey1Click(); }},
              {"Save Local Keys", "Save1Click", [this] { Save1Click(); }},
              {"Load Local Keys", "Load1Click", [this] { Load1Click(); }},
              {"Load Global Keys", "LoadGlobalKeys1Click", [this] { LoadGlobalKeys1Click(); }}}},
            {"Load Hash Value", "LoadHashValue1Click", [this] { LoadHashValue1Click(); }},
            {"Invert Random Number", "InvertRandomNumber1Click",
             [this] { InvertRandomNumber1Click(); }},
            {"Signature",
             {},
             {{"Create", "Create2Click", [this] { Create2Click(); }},
              {"Test", "Test1Click", [this] { Test1Click(); }},
              {"Save", "Save2Click", [this] { Save2Click(); }},
              {"Load", "Load2Click", [this] { Load2Click(); }}}},
            {"Help"},  // no action
            {"Quit", "quit1Click", close()}};
}

bool Tdssform::inputsPresent(std::initializer_list<Check> checks) {
    setText("sts", "");
    return NumberTool::inputsPresent("sts", checks);
}

std::string Tdssform::labels(const std::vector<const char*>& fields) const {
    std::vector<std::string> names;
    for (const char* f : fields) names.push_back(fieldLabel(f));
    return joinNames(names);
}

std::string Tdssform::hashNumber() const {
    return dssHashNumber(text("hash"));
}

void Tdssform::Create1Click() {
    wb.show("DSS Key Generation");
}

void Tdssform::CreatePublicLocalKey1Click() {
    if (!inputsPresent({{"Find a value for p", missing("pvalue")},
                        {"Find a value for a", missing("avalue")},
                        {"Find a value for g", missing("gvalue")}}))
        return;
    const std::string p = number("pvalue");
    const std::string a = number("avalue");
    const std::string g = number("gvalue");
    setText("bvalue", fastex(g, a, p));
}

void Tdssform::InvertRandomNumber1Click() {
    if (!inputsPresent({{"Enter a random number", missing("kvalue")},
                        {"Enter a value for q", missing("qvalue")}}))
        return;
    const std::string k = number("kvalue");
    const std::string q = number("qvalue");
    setText("k1value", exeuclid(k, q));
}

void Tdssform::Create2Click() {
    if (!inputsPresent({{"Enter a random number", missing("kvalue")},
                        {"Enter the message hash", missing("hash")},
                        {"Enter a value for q", missing("qvalue")},
                        {"Find the inverse random number", missing("k1value")},
                        {"Enter a value for p", missing("pvalue")},
                        {"Enter a value for a", missing("avalue")},
                        {"Enter a value for g", missing("gvalue")}}))
        return;
    const std::string k = number("kvalue");
    const std::string H = hashNumber();
    const std::string q = number("qvalue");
    if (text("k1value") == "none")
        throw UserError("k has no inverse modulo q: choose another random number");
    const std::string k1 = number("k1value");
    const std::string p = number("pvalue");
    const std::string a = number("avalue");
    const std::string g = number("gvalue");
    DssSignature sig = dssSign(H, p, q, g, a, k, k1);
    // No verifier accepts an r or s of 0.
    if (sig.r == "0" || sig.s == "0") setText("sts", "FAILED try a new random number");
    setText("rvalue", std::move(sig.r));
    setText("svalue", std::move(sig.s));
}

void Tdssform::Test1Click() {
    if (!inputsPresent({{"Enter the message hash", missing("hash")},
                        {"Enter a value for q", missing("qvalue")},
                        {"Enter a value for p", missing("pvalue")},
                        {"Enter a value for b", missing("bvalue")},
                        {"Enter a value for g", missing("gvalue")},
                        {"Enter a value for s", missing("svalue")},
                        {"Enter a value for r", missing("rvalue")}}))
        return;
    const std::string H = hashNumber();
    const std::string q = number("qvalue");
    const std::string p = number("pvalue");
    const std::string b = number("bvalue");
    const std::string g = number("gvalue");
    const std::string s = number("svalue");
    const std::string r = number("rvalue");
    setText("sts", dssVerify(H, p, q, g, b, r, s) ? "  MATCH FOUND " : "  NO MATCH ");
}

void Tdssform::saveFields(std::vector<const char*> fields, const char* what, bool secret) {
    std::vector<std::string> lines;
    for (const char* f : fields) {
        // An empty line would load back as a key or signature that is no number.
        if (text(f).empty())
            throw UserError(format("Enter %s before saving the %s", labels(fields).c_str(), what));
        lines.push_back(text(f));
    }
    c("SD").setLines(lines);
    saveKeyFile(wb, format("Save %s as", what), lines, secret);
}

void Tdssform::loadFields(std::vector<const char*> fields, const char* what) {
    c("SD").setLines({});
    auto path = wb.ui().openFileName({format("Open %s", what), "", "txt"});
    if (!path) return;
    std::vector<std::string> lines = readTextFile(*path);
    // A short file changes no field: half a key is worse than the old one.
    if (lines.size() < fields.size())
        throw UserError(format("%s holds %zu line(s); the %s are %zu lines: %s",
                               baseName(*path).c_str(), lines.size(), what, fields.size(),
                               labels(fields).c_str()));
    c("SD").setLines(lines);
    for (std::size_t i = 0; i < fields.size(); ++i) setText(fields[i], trim(lines[i]));
}

void Tdssform::Save1Click() {
    saveFields({"avalue", "bvalue"}, "local keys", true);
}

void Tdssform::Load1Click() {
    loadFields({"avalue", "bvalue"}, "local keys");
}

void Tdssform::LoadGlobalKeys1Click() {
    loadFields({"qvalue", "pvalue", "gvalue"}, "global keys");
}

void Tdssform::LoadHashValue1Click() {
    loadFields({"hash"}, "hash value");
}

void Tdssform::Save2Click() {
    saveFields({"rvalue", "svalue"}, "signature", false);
}

void Tdssform::Load2Click() {
    loadFields({"rvalue", "svalue"}, "signature");
}

QOR_REGISTER_TOOL(Tdssform, "Digital Signature Standard DSS");

}  // namespace qor
