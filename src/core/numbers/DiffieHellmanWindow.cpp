#include "numbers/DiffieHellmanWindow.h"

#include "numbers/DiffieHellman.h"
#include "numbers/NumberField.h"
#include "numbers/RSA.h"
#include "workbench/Registry.h"

namespace qor {

namespace {
constexpr int kNumberWidth = 52;  // P may have 200 digits; the field scrolls
constexpr const char* kInfo = "#ffffe1";
}  // namespace

TDHkeyform::TDHkeyform(Workbench& w) : NumberTool(w, "TDHkeyform", "Diffie-Hellman Key Exchange") {
    auto field = [this](const std::string& name, const std::string& caption,
                        bool computed = false) {
        Component& f = numberField(*this, name, caption, kNumberWidth);
        if (computed) f.background = kInfo;
    };
    field("prime", "P");
    field("gvalue", "g");
    field("xvalue", "X");
    field("SendValue", "Send to Bob", true);
    field("RecValue", "Received from Bob");
    field("keyvalue", "KEY", true);
    field("Bxvalue", "Y");
    field("BSendValue", "Send to Alice", true);
    field("BRecValue", "Received from Alice");
    field("BKeyValue", "KEY", true);
    Component& error = add(Kind::Label, "errnokey", {}, "Enter a key value first");
    error.color = "red";
    error.visible = false;
    Component& hint = add(Kind::Label, "hint", {},
                          "Copy Alice's \"Send to Bob\" into Bob's \"Received from Alice\" and "
                          "Bob's \"Send to Alice\" into Alice's \"Received from Bob\".");
    hint.color = "gray";
    hint.width = 100;

    layout = column(
        {group("  Public Values  ", {item("prime"), item("gvalue")}),
         row({column({group("  Alice's Secret Value  ", {item("xvalue")}),
                      group("  Alice's Shared Values  ", {item("SendValue"), item("RecValue")}),
                      group("  Alice's Key Value  ", {item("keyvalue"), item("errnokey")})}),
              column({group("  Bob's Secret Value  ", {item("Bxvalue")}),
                      group("  Bob's Shared Values  ", {item("BSendValue"), item("BRecValue")}),
                      group("  Bob's Key Value  ", {item("BKeyValue")})})}),
         row({item("hint"), stretch()}), stretch()});

    menu = {{"Run (Alice)",
             {},
             {{"Find Send Value", "FindSendValue1Click", [this] { FindSendValue1Click(); }},
              {"Find Key Value", "FindKeyValue1Click", [this] { FindKeyValue1Click(); }}}},
            {"Run (Bob)",
             {},
             {{"Find Send Value", "FindSendValue2Click", [this] { FindSendValue2Click(); }},
              {"Find Key Value", "FindKeyValue2Click", [this] { FindKeyValue2Click(); }}}},
            {"Convert Key", "ConvertKeytoHex1Click", [this] { ConvertKeytoHex1Click(); }},
            {"Help"},  // no action
            {"Quit", "Quit1Click", close()}};
}

void TDHkeyform::power(const std::string& target, const std::string& base,
                       const std::string& secret) {
    const std::string p = number("prime");
    const std::string b = number(base);
    const std::string s = number(secret);
    setText(target, dhPower(b, s, p));
}

void TDHkeyform::FindSendValue1Click() {
    power("SendValue", "gvalue", "xvalue");
}

void TDHkeyform::FindKeyValue1Click() {
    power("keyvalue", "RecValue", "xvalue");
    hexShown_.clear();
}

void TDHkeyform::FindSendValue2Click() {
    power("BSendValue", "gvalue", "Bxvalue");
}

void TDHkeyform::FindKeyValue2Click() {
    power("BKeyValue", "BRecValue", "Bxvalue");
}

void TDHkeyform::ConvertKeytoHex1Click() {
    setVisible("errnokey", false);
    const std::string& alice = text("keyvalue");
    if (!alice.empty() && alice == hexShown_) return;  // already in hexadecimal
    const std::string source = alice.empty() ? "BKeyValue" : "keyvalue";
    if (text(source).empty()) {
        setVisible("errnokey", true);
        return;
    }
    hexShown_ = decimalToHex(number(source));
    setText("keyvalue", hexShown_);
}

QOR_REGISTER_TOOL(TDHkeyform, "Diffie-Hellman Key Exchange");

}  // namespace qor
