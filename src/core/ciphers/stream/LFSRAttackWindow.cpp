#include "ciphers/stream/LFSRAttackWindow.h"

#include <algorithm>

#include "ciphers/block/OutputFeedback.h"
#include "ciphers/stream/CellularAutomata.h"
#include "ciphers/stream/LFSRAttack.h"
#include "mainwindow/TextForms.h"
#include "workbench/Errors.h"
#include "workbench/Registry.h"

namespace qor {

Tstreamattack::Tstreamattack(Workbench& w)
    : Tool(w, "Tstreamattack", "LFSR Known Plaintext Attack") {
    for (const auto& [name, caption] : {std::pair{"plainstream", "Plaintext Bit Stream:"},
                                        std::pair{"cipherstream", "Ciphertext Bit Stream:"}}) {
        Component& m = add(Kind::Memo, name, caption);
        m.monospace = true;
        m.width = 66;
        m.height = 3;
        m.hint = "Binary digits; blanks and line breaks are ignored";
    }
    Component& key = add(Kind::Report, "Keystream", "Key Bit Stream:");
    key.monospace = true;
    key.width = 66;
    key.height = 3;
    add(Kind::Label, "error2", {}, "ERROR:  number of plaintext and ciphertext bits do not match");
    add(Kind::Edit, "ns", "Enter possible number of LFSR Stages:").width = 4;
    Component& ps = add(Kind::Label, "ps", "Possible Sizes (the largest is the most likely)");
    ps.monospace = true;
    add(Kind::Label, "error1", {}, "ERROR:  Not enough bits for this sized LFSR");
    add(Kind::Label, "error3", {},
        "ERROR:  The equations of this size have no single solution, so this size does not "
        "fit the key stream: try one of the possible sizes");
    for (const auto& [name, caption] :
         {std::pair{"Links", "Feedback links from cells:"}, std::pair{"FeedKey", "Feedback Key:"},
          std::pair{"StreamKey", "In the Stream Cipher window:"}}) {
        Component& l = add(Kind::Label, name, caption);
        l.monospace = true;
    }
    for (const auto& [name, caption] :
         {std::pair{"M", "LFSR Matrix"}, std::pair{"IM", "Inverse LFSR Matrix"}}) {
        Component& m = add(Kind::Report, name, caption);
        m.rich = true;
        m.monospace = true;
        m.width = 50;
        m.height = 10;
    }
    for (const char* e : {"error1", "error2", "error3"}) {
        c(e).color = "red";
        setVisible(e, false);
    }
    layout =
        column({group("  Find the Key Stream  ", {item("plainstream"), item("cipherstream"),
                                                  item("Keystream"), item("error2")}),
                row({group("  Find LFSR Size  ", {item("ps"), item("ns"), item("error1")}),
                     group("  Find the LFSR Structure  ",
                           {item("Links"), item("FeedKey"), item("StreamKey"), item("error3")})}),
                row({item("M"), item("IM")})});
    menu = {{"Run",
             {},
             {{"Find Key Stream", "FindKeyStream1Click", [this] { FindKeyStream1Click(); }},
              {"Find LFSR Size", "FindLFSRSize1Click", [this] { FindLFSRSize1Click(); }},
              {"Find LFSR Structure", "FindLFSRStructure1Click",
               [this] { FindLFSRStructure1Click(); }}}},
            {"Help"},  // no action
            {"Quit", "Quit1Click", close()}};
    enableCommand("FindLFSRSize1Click", false);
    enableCommand("FindLFSRStructure1Click", false);
}

std::string Tstreamattack::streamDigits(const std::string& field) const {
    std::string digits;
    const auto& lines = c(field).lines;
    for (std::size_t n = 0; n < lines.size(); ++n)
        for (std::size_t i = 0; i < lines[n].size(); ++i) {
            const char ch = lines[n][i];
            if (ch == ' ' || ch == '\t' || ch == '\r') continue;
            if (ch != '0' && ch != '1')
                throw UserError(format(
                    "The %s may hold only the binary digits 0 and 1, but "
                    "line %zu has %s at position %zu.",
                    toLower(fieldLabel(field)).c_str(), n + 1, shownCharacter(ch).c_str(), i + 1));
            digits += ch;
        }
    return digits;
}

void Tstreamattack::FindKeyStream1Click() {
    const std::string plain = streamDigits("plainstream");
    const std::string cipher = streamDigits("cipherstream");
    monitorEntry("Ran LFSR Known Plaintext Attack  - ");
    setVisible("error2", false);
    const bool match = plain.size() == cipher.size();
    enableCommand("FindLFSRSize1Click", match);
    enableCommand("FindLFSRStructure1Click", match);
    if (!match) {
        setVisible("error2", true);
        keyStream_.clear();
        c("Keystream").setLines({});
        return;
    }
    keyStream_ = xorDigits(plain, cipher);
    c("Keystream").setLines(digitLines(keyStream_, 64));
}

void Tstreamattack::FindLFSRSize1Click() {
    std::string sizes;
    for (int m : possibleSizes(keyStream_)) sizes += "  " + std::to_string(m);
    setText("ps", sizes);
}

void Tstreamattack::FindLFSRStructure1Click() {
    const long long n = intValue("ns");
    if (n < 1 || n > kMaxAttackSize)
        throw UserError(format("The number of LFSR stages must lie between 1 and %d, but is %lld.",
                               kMaxAttackSize, n));
    setVisible("error1", false);
    setVisible("error3", false);
    for (const char* name : {"Links", "FeedKey", "StreamKey"}) setText(name, "");
    if (keyStream_.size() < static_cast<std::size_t>(2 * n)) {
        setVisible("error1", true);
        return;
    }
    const int size = static_cast<int>(n);
    const FeedbackSolution sol = solveFeedback(keyStream_, size);
    c("M").setLines(matrixLines(sol.matrix, size));
    if (!sol.inverse) {
        // No inverse, so no feedback key: any key shown would be meaningless.
        c("IM").setLines({});
        setVisible("error3", true);
        return;
    }
    c("IM").setLines(matrixLines(*sol.inverse, size));
    setText("FeedKey", sol.feedKey);
    std::string links;
    for (int j : sol.links) links += "  " + std::to_string(j);
    setText("Links", links);
    // c(j) taps cell n - j there, so that window's feedback bits are these reversed.
    std::string taps(sol.feedKey.rbegin(), sol.feedKey.rend());
    setText("StreamKey", format("Size %d, Feedback Key %s", size, bitsToHex(taps).c_str()));
}

QOR_REGISTER_TOOL(Tstreamattack, "LFSR Known Plaintext Attack");

}  // namespace qor
