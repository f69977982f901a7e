#include "cli/cli.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ciphers/classical/Vigenere.h"
#include "workbench/Pane.h"

namespace qor {
namespace {

struct Result {
    int status;
    std::string out, err;
};

Result cli(std::vector<std::string> args) {
    std::ostringstream out, err;
    int status = runCli(args, out, err);
    return {status, out.str(), err.str()};
}

class CliTest : public ::testing::Test {
protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("qor-cli-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         std::to_string(reinterpret_cast<uintptr_t>(this)));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    }
};

TEST_F(CliTest, KeywordExampleThroughTheRealExecutable) {
    std::string msg = write("msg.txt", "Meet me at the old mill\nat noon.\n");
    std::string cmd = std::string(QOR_CLI_PATH) + " run \"Keyword Cipher\" --plain " + msg +
                      " --set EdKeyWord=crypto --set EdStartPos=x --do \"Set Key\" --do "
                      "Encipher --show lblKW --show cipher";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    std::array<char, 256> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
    int status = pclose(p);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out,
              "p t o a b d e f g h i j k l m n q s u v w x z c r y \n"
              "kbbvkbpvvfbmjakgjj\npvlmml\n");
}

TEST_F(CliTest, PanesPersistAcrossStepsAndAnswersApplyToLaterSteps) {
    std::string msg = write("msg.txt", "Hello World");
    auto r = cli({"run", "Simple Shift Cipher", "--plain", msg, "--set", "ShiftKey=29", "--do",
                  "Encipher", "--show", "cipher"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "khoorzruog\n");

    // Enciphering twice: the second output asks about the changed pane; cancel keeps it.
    r = cli({"run", "TShiftCipher", "--plain", msg, "--do", "Encipher", "--answer", "cancel",
             "--set", "ShiftKey=1", "--do", "Encipher", "--set", "ShiftKey=3", "--do", "Decipher",
             "--show", "plain"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "helloworld\n");
}

// A guess typed in capitals goes through the field's change handler before the run.
TEST_F(CliTest, AnalysisToolsTakeTheirGuessesFromTheCommandLine) {
    std::string cipher =
        write("aff.txt", "FMXVEDKAPHFERBNDKRXRSREFMORUDSDKDVSHVUFEDKAPRKDLYEVLRHHRH\n");
    auto r = cli({"run", "Affine Analysis", "--cipher", cipher, "--set", "PE=R", "--set", "PT=k",
                  "--do", "Run", "--show", "PE", "--show", "Decoded"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "r\n  5    3    algorithmsarequitegeneraldefinitionsofarithmeticprocesses\n");

    r = cli({"run", "Autokey - plaintext Solution 1", "--cipher", cipher, "--set", "KWL=none",
             "--do", "Run"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("'none' is not a valid integer value"), std::string::npos) << r.err;
}

TEST_F(CliTest, MainWindowConversionsRoundTripThroughBinary) {
    std::string msg = write("msg.txt", "Hi {x}\n");
    auto r = cli({"run", "TForm1", "--plain", msg, "--do", "Plaintext > to Binary", "--show",
                  "cipher", "--do", "Ciphertext > Binary to Text", "--show", "plain", "--show",
                  "Status_CipherFN"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "01001000   01101001   00100000   01111011   01111000   01111101   \n"
              "Hi {x}\n"
              "msg.bin\n");
}

TEST_F(CliTest, ListsDescribesAndReportsErrorsWithStatus) {
    auto r = cli({"list"});
    EXPECT_NE(r.out.find("Keyword Cipher\tTKeyWordForm\n"), std::string::npos);
    EXPECT_NE(r.out.find("QOR  Tessarin v4\tTForm1\n"), std::string::npos);

    r = cli({"describe", "Affine Cipher"});
    EXPECT_NE(r.out.find("component\ta\tfield\t5\n"), std::string::npos);
    EXPECT_NE(r.out.find("command\tCreate Key\tAFKeyCreateClick\tenabled\n"), std::string::npos);

    r = cli({"describe", "TForm1"});
    EXPECT_NE(r.out.find("command\tPlaintext > to Binary\tTexttoBinary1Click\tenabled\n"),
              std::string::npos);
    EXPECT_NE(r.out.find("command\tGame\tGame1Click\tenabled\n"), std::string::npos);

    // Commands disabled until a key exists, and a menu item that has no action.
    r = cli({"describe", "Keyword Cipher"});
    EXPECT_NE(r.out.find("command\tEncipher\tEncipher1Click\tdisabled\n"), std::string::npos);
    r = cli({"describe", "Long Integer Routines"});
    EXPECT_NE(r.out.find("inert\tHelp\n"), std::string::npos);

    EXPECT_EQ(cli({"run", "No Such Tool"}).status, 2);
    EXPECT_EQ(cli({"run", "Affine Cipher", "--do", "Explode"}).status, 2);
    EXPECT_EQ(cli({"run", "Affine Cipher", "--set", "zz=1"}).status, 2);
    EXPECT_EQ(cli({"bogus"}).status, 2);

    r = cli({"run", "Affine Cipher", "--set", "a=x", "--do", "Create Key"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "a: 'x' is not a valid integer value\n");

    // A hidden component prints nothing.
    r = cli({"run", "Affine Cipher", "--set", "a=3", "--do", "Create Key", "--show",
             "AffineKeyError", "--show", "lblAFKeyWord"});
    EXPECT_EQ(r.out, "i l o r u x a d g j m p s v y b e h k n q t w z c f \n");
}

TEST_F(CliTest, StopsALongRunAfterAGivenTime) {
    // 2^127 - 1 by trial division would outlast the machine.
    auto r = cli({"run", "Long Integer Routines", "--do",
                  "Special Functions > Prime Test - Trial Division", "--set",
                  "testnum=170141183460469231731687303715884105727", "--stop-after", "0.3", "--do",
                  "runprimeTD", "--show", "stopbefore", "--show", "isprime"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Stopped before done\n");
    EXPECT_EQ(cli({"run", "Long Integer Routines", "--stop-after", "soon"}).status, 2);
}

TEST_F(CliTest, ShowsAComponentNamedLikeAPane) {
    // The matrix tool has a field "plain"; --show plain means the pane (empty here).
    auto r = cli({"run", "THillMatrixForm", "--set", "plain=hello", "--show-component", "plain",
                  "--show", "plain"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "hello\n");
}

}  // namespace
}  // namespace qor

namespace qor {
namespace {

// Each run is a new program: the game lives in the files of the data folder between runs.
TEST_F(CliTest, ChallengeGamePlayedOverSeveralRuns) {
    const std::string data = dir.string();
    auto r = cli({"run", "QOR Challenge Game", "--data", data, "--set", "ent_NewPlayer=Ann", "--do",
                  "ent_PlayerNameKeyPress", "--do", "New Game", "--show", "rptGames"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind(" Game_1      B       ", 0), 0u) << r.out;

    r = cli({"run", "Game Clues", "--data", data, "--set", "Clues=Complete Solution  (all)", "--do",
             "Report Clue", "--show", "mClue"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string type = r.out.substr(13, r.out.find('\n') - 13);
    const size_t k = r.out.find("Key: ") + 5;
    const std::string key = r.out.substr(k, r.out.find('\n', k) - k);

    r = cli({"run", " Game Solution", "--data", data, "--set", "entCT=" + type, "--set",
             "entKey=" + key, "--do", "Enter", "--show", "mResult"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("  Congradulations!\n", 0), 0u) << r.out;

    r = cli({"run", "Game Statistics", "--data", data, "--show", "mStats"});
    EXPECT_NE(r.out.find("Ann                        Beginner       1       0        0\n"),
              std::string::npos)
        << r.out;
}

}  // namespace
}  // namespace qor

namespace qor {
namespace {

// The solver identifies, solves and prints family, key and plaintext; a family chosen with
// --set is used as chosen.
TEST_F(CliTest, AutomaticSolverIdentifiesAndSolvesAVigenereText) {
    const std::string plain =
        "the harbour master kept a logbook of every ship that came in and every storm that "
        "kept them out and in the long winter he read it again to find the patterns of the sea";
    const std::string c = write("c.txt", vigenereEncipher(letterStream({plain}), "anchor") + "\n");
    auto r = cli({"run", "Automatic Solver", "--data", QOR_DATA_DIR, "--cipher", c, "--do", "Solve",
                  "--show", "family", "--show", "key", "--show", "plain"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("Vigenere\nanchor\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("theharbourmasterkeptalogbook"), std::string::npos) << r.out;

    r = cli({"run", "Automatic Solver", "--data", QOR_DATA_DIR, "--cipher", c, "--set",
             "family=Beaufort", "--do", "Solve", "--show", "family", "--show", "Message"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("Beaufort\nNo key made the text read as English", 0), 0u) << r.out;
}

}  // namespace
}  // namespace qor
