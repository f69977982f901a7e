#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "TestWorkbench.h"
#include "analysis/KeywordGAWindow.h"
#include "analysis/VigenereGAWindow.h"
#include "ciphers/classical/Substitution.h"
#include "ciphers/classical/Vigenere.h"
#include "workbench/Errors.h"
#include "workbench/Monitor.h"
#include "workbench/TextFile.h"

namespace qor {
namespace {

using Lines = std::vector<std::string>;

std::string prose() {
    return letterStream(readTextFile(std::string(QOR_TEST_VECTORS) + "/english_prose.txt"))
        .substr(0, 300);
}

class KeyGAWindowTest : public test::WorkbenchTest {
protected:
    TGA_KWform& kw = static_cast<TGA_KWform&>(wb.tool("Genetic Algorithm for Keyword Systems"));
    TGA_Vform& v = static_cast<TGA_Vform&>(wb.tool("Genetic Algorithm for the Vigenere Cipher"));

    KeyGAWindowTest() {
        wb.random.setCounter([] { return uint64_t{20261213}; });
        std::filesystem::copy_file(std::string(QOR_DATA_DIR) + "/Centiban.txt",
                                   dir.file("Centiban.txt"));
    }
    void cipherText(const std::string& letters) { wb.cipher.setLines({letters}); }
    // The fitness at the end of a population line.
    static double fitnessOf(const std::string& line) { return std::atof(line.substr(17).c_str()); }
    void expectSortedPopulation(const Tool& t, size_t size) {
        const Lines& pop = t.c("ListPop").lines;
        ASSERT_EQ(pop.size(), size);
        for (size_t i = 1; i < pop.size(); ++i) EXPECT_GE(fitnessOf(pop[i - 1]), fitnessOf(pop[i]));
        EXPECT_EQ(t.text("Fitness"), pop[0].substr(17));
        EXPECT_EQ(pop[0].substr(0, 15).find_first_of(' ') == std::string::npos
                      ? pop[0].substr(0, 15)
                      : pop[0].substr(0, pop[0].find(' ')),
                  t.text("BestWord"));
    }
};

TEST_F(KeyGAWindowTest, KeywordRunShowsTheLastGenerationAndItsAlphabet) {
    cipherText(substitute({prose()}, keywordTable("harbour", 'k'))[0]);
    wb.MonitorOn = true;
    kw.invoke("Run1Click");
    expectSortedPopulation(kw, 10);
    EXPECT_EQ(kw.text("Generation"), "10");
    // The alphabet of the best keyword from one of the 26 cells.
    bool matches = false;
    for (char start = 'a'; start <= 'z'; ++start)
        matches |= kw.text("BestKey") == spacedAlphabet(keywordTable(kw.text("BestWord"), start));
    EXPECT_TRUE(matches) << kw.text("BestKey");
    EXPECT_NE(wb.monitor().c("Report").lines.size(), 0u);
}

TEST_F(KeyGAWindowTest, VigenereRunKeepsAHistoryOfImprovements) {
    cipherText(vigenereEncipher(prose(), "quartz"));
    wb.MonitorOn = true;
    v.invoke("Run1Click");
    expectSortedPopulation(v, 10);
    const Lines history = v.c("BestGen").lines;
    ASSERT_FALSE(history.empty());
    double last = -1e9;
    int lastGen = 0;
    for (const std::string& line : history) {
        // "%4d", two blanks, the keyword in 15, two blanks, "%7.3f"
        ASSERT_EQ(line.size(), 4u + 2 + 15 + 2 + 7) << line;
        const int gen = std::atoi(line.substr(0, 4).c_str());
        const double fit = std::atof(line.substr(23).c_str());
        EXPECT_GT(gen, lastGen);
        EXPECT_GT(fit, last);
        lastGen = gen;
        last = fit;
    }
    EXPECT_EQ(history.back().substr(6, v.text("BestWord").size()), v.text("BestWord"));
    EXPECT_EQ(v.text("BestFit"), format("%7.2f", last));
    const Lines& log = wb.monitor().c("Report").lines;
    bool guessed = false;
    for (const std::string& l : log)
        guessed |= l.find("Best Guess for GA - " + v.text("BestWord")) != std::string::npos;
    EXPECT_TRUE(guessed);

    // A second run adds to the history; Clear empties it.
    v.invoke("Run1Click");
    EXPECT_GE(v.c("BestGen").lines.size(), history.size());
    v.invoke("Clear1Click");
    EXPECT_TRUE(v.c("BestGen").lines.empty());
    EXPECT_TRUE(v.c("ListPop").lines.empty());
    EXPECT_EQ(v.text("BestWord"), "");
    EXPECT_EQ(v.text("BestFit"), "");
}

TEST_F(KeyGAWindowTest, StopEndsTheRunWithItsPopulationShown) {
    cipherText(prose());
    for (Tool* t : {static_cast<Tool*>(&kw), static_cast<Tool*>(&v)}) {
        SCOPED_TRACE(t->title());
        t->invoke("Run1Click", 0);
        EXPECT_EQ(t->text("Generation"), "0");
        expectSortedPopulation(*t, 10);
    }
}

TEST_F(KeyGAWindowTest, ChoicesSurviveShowingTheWindowAgain) {
    v.invoke("AutoKeyPlain1Click");
    v.invoke("RadioButton3Click");
    wb.show(v);
    v.FormActivate();
    wb.hide(v);
    wb.show(v);
    EXPECT_EQ(v.c("CipherType").index, 2);
    EXPECT_EQ(v.c("Options").index, 2);
}

TEST_F(KeyGAWindowTest, RefusedInputChangesNothing) {
    cipherText(prose());
    struct Case {
        const char* field;
        const char* value;
        const char* message;
    };
    const Case cases[] = {
        {"PopSize", "3", "Population Size must be from 10 to 1000, not 3"},  // parents need 4
        {"PopSize", "1001", "Population Size must be from 10 to 1000, not 1001"},
        {"MaxGen", "5", "Maximum Generations must be from 10 to 1000, not 5"},
        {"MutRate", "1.5", "Mutation Rate must be from 0 to 1"},
        {"CrossRate", "0,9", "Crossover Rate: '0,9' is not a valid floating point value"},
    };
    for (Tool* t : {static_cast<Tool*>(&kw), static_cast<Tool*>(&v)}) {
        t->c("ListPop").setLines({"kept"});
        for (const Case& k : cases) {
            SCOPED_TRACE(k.value);
            const std::string old = t->text(k.field);
            t->setText(k.field, k.value);
            try {
                t->invoke("Run1Click");
                ADD_FAILURE() << "accepted";
            } catch (const UserError& e) {
                EXPECT_EQ(std::string(e.what()), k.message);
            }
            t->setText(k.field, old);
        }
        cipherText("a");
        EXPECT_THROW(t->invoke("Run1Click"), UserError);
        cipherText(prose());
        EXPECT_EQ(t->c("ListPop").lines, Lines{"kept"});
    }
}

TEST_F(KeyGAWindowTest, DigramTableComesFromStartDirAtEachRun) {
    cipherText(prose());
    // Another folder as the working directory (as a file dialog may leave it) changes
    // nothing: the table is StartDir's.
    const auto cwd = std::filesystem::current_path();
    test::TempDir elsewhere;
    std::filesystem::copy_file(dir.file("Centiban.txt"), elsewhere.file("Centiban.txt"));
    std::filesystem::current_path(elsewhere.path);
    Lines table(676, "0");
    table[26 * ('t' - 'a') + ('h' - 'a')] = "x1";
    writePlainFile(dir.file("Centiban.txt"), table);
    for (Tool* t : {static_cast<Tool*>(&kw), static_cast<Tool*>(&v)}) {
        t->c("ListPop").setLines({"kept"});
        EXPECT_THROW(t->invoke("Run1Click"), NotInteger);
        EXPECT_EQ(t->c("ListPop").lines, Lines{"kept"});
    }
    std::filesystem::remove(dir.file("Centiban.txt"));
    EXPECT_THROW(kw.invoke("Run1Click"), UserError);
    std::filesystem::current_path(cwd);
}

}  // namespace
}  // namespace qor
