#include "solving/Identify.h"

#include <gtest/gtest.h>

#include "ScriptedInteraction.h"
#include "SolvingTexts.h"
#include "ciphers/classical/AutoKey.h"
#include "ciphers/classical/ColumnTransposition.h"
#include "ciphers/classical/Playfair.h"
#include "ciphers/classical/PlayfairSquare.h"
#include "ciphers/classical/Substitution.h"
#include "ciphers/classical/Vigenere.h"
#include "solving/NgramModel.h"
#include "workbench/Workbench.h"

namespace qor {
namespace {

// English letter frequencies, enough for the statistics.
std::array<double, 26> english() {
    return {0.082, 0.015, 0.028, 0.043, 0.127, 0.022, 0.020, 0.061, 0.070,
            0.002, 0.008, 0.040, 0.024, 0.067, 0.075, 0.019, 0.001, 0.060,
            0.063, 0.091, 0.028, 0.010, 0.024, 0.002, 0.020, 0.001};
}

const QuadgramModel& model() {
    return test::quadgramModel();
}

// A ciphertext of each kind the statistics can tell apart, and the kind ranked first, with
// the model (as the window runs it) and without (the columns' IC alone).
TEST(IdentifyTest, EachKindIsRankedFirstForItsCiphertext) {
    const std::string p = letterText(letterCodes(test::kSolverProse));
    const std::string q = p.substr(0, 200);
    struct Case {
        std::string name;
        std::string cipher;
        std::string kind;
        bool needsModel = false;
    };
    const std::vector<Case> cases = {
        {"keyword", substitute({p}, keywordTable("lighthouse", 'f'))[0],
         "Monoalphabetic substitution"},
        {"columns", columnEncipher(p, columnRanks("harbour"), 'q'), "Transposition"},
        {"vigenere", vigenereEncipher(p, "storm"), "Periodic polyalphabetic, period 5"},
        {"autokey ciphertext", autoKeyEncipher(p, "lemon", AutoKeySource::Ciphertext),
         "Autokey, ciphertext key of 5 letters"},
        {"autokey plaintext", autoKeyEncipher(p, "tiger", AutoKeySource::Plaintext),
         "Autokey, plaintext key"},
        {"playfair", playfairEncipher(p, PlayfairSquare::fromKeyword("island")), "Playfair"},
        {"bits", "01100001 01110100 01110100 01100001 01100011 01101011", "Bit string"},
        {"polybius digits", "11 24 43 15 33 22 45 13 21 34 52 41 14 23 35 51 12 44",
         "Polybius square form (digits 1 to 5)"},
        {"homophonic numbers", "17 83 05 62 94 28 71 39 40 56 13 88 67 02 91 34 76 25",
         "Homophonic numbers"},
        {"adfgvx", "ADFGVX GAXDF VVGDA XFADG FXAVD", "Polybius square form (ADFGVX letters)"},
        {"homophonic symbols", "#%& @!* +=? #<> ~^$ %&@", "Homophonic symbols"},
        // Long keys on 200 letters: the columns are short, a divisor of the period reads
        // nearly as well by IC, and a long period's few letters fit by chance.
        {"vigenere, key of 12", vigenereEncipher(q, "mountaineers"),
         "Periodic polyalphabetic, period 12", true},
        {"vigenere, key of 6", vigenereEncipher(q, "quartz"), "Periodic polyalphabetic, period 6",
         true},
        {"autokey plaintext, key of 8", autoKeyEncipher(q, "umbrella", AutoKeySource::Plaintext),
         "Autokey, plaintext key", true},
        // Eight pad letters in the last row of 18 columns.
        {"columns, 18 wide", columnEncipher(q, columnRanks("spbfhjikmcuahoyqol"), 'q'),
         "Transposition"},
    };
    for (const QuadgramModel* m : {&model(), static_cast<const QuadgramModel*>(nullptr)})
        for (const Case& c : cases) {
            if (c.needsModel && !m) continue;
            SCOPED_TRACE(m ? "with the model" : "without the model");
            const CipherStats s = cipherStats({c.cipher}, english(), m);
            const auto ranking = rankFamilies(s);
            ASSERT_FALSE(ranking.empty()) << c.name;
            EXPECT_EQ(ranking.front().kind, c.kind) << c.name << "\n"
                                                    <<
                [&] {
                    std::string all;
                    for (const auto& r : ranking)
                        all += r.kind + " " + std::to_string(r.likelihood) + " " + r.because + "\n";
                    for (const auto& l : statsReport(s)) all += l + "\n";
                    return all;
                }();
        }
}

}  // namespace
}  // namespace qor
