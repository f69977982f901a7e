#include "analysis/HillAttackWindow.h"

#include "analysis/HillAttack.h"
#include "ciphers/classical/Hill.h"
#include "workbench/Errors.h"
#include "workbench/Registry.h"
#include "workbench/RunContext.h"
#include "workbench/Workbench.h"

namespace qor {

THillAForm::THillAForm(Workbench& w) : Tool(w, "THillAForm", "Known Plaintext Attack on a Hill") {
    auto& word = add(Kind::Edit, "PossWord", "Possible Plaintext:");
    word.width = 40;
    word.hint = "Plaintext you believe the message holds: at least n x n letters";
    auto& size = add(Kind::Spin, "MSize", "Matrix Size:", "2");
    size.minimum = 1;
    size.maximum = kMaxHillSize;
    size.width = 3;
    auto& report = add(Kind::Report, "Report", "Result");
    report.monospace = true;
    report.width = 60;
    report.height = 26;
    layout = column({row({item("PossWord"), item("MSize"), stretch()}), item("Report")});
    menu = {{"Run", "Run1Click", [this] { return Run1Click(); }},
            {"Stop", "Stop1Click", Action::stopRun()},
            {"Save", "Save1Click", [this] { saveReport("Report"); }},
            {"Help"},  // no action
            {"Quit", "Quit1Click", close()}};
    printTitle = " Known Plaintext Attack on a Hill ";
}

Work THillAForm::Run1Click() {
    const int n = intInRange("MSize", 1, kMaxHillSize, "The matrix size");
    const auto square = static_cast<size_t>(n * n);
    const std::string known = hillCribLetters(text("PossWord"));
    std::vector<long long> numbers;
    try {
        numbers = readNumbers(wb.cipher.lines());
    } catch (const NotInteger& e) {
        throw UserError("The ciphertext pane must hold the numbers of a Hill ciphertext, but \"" +
                        e.text() + "\" is not a whole number.");
    }
    const size_t blocks = numbers.size() / square;
    // The sample deciphers the first two blocks, so a shorter text gives no sample to judge.
    if (known.size() >= square && blocks < 2)
        throw UserError(
            format("The ciphertext holds %zu numbers: the attack needs at least two "
                   "blocks of %zu numbers (matrix size %d).",
                   numbers.size(), square, n));

    monitorEntry("Ran Hill Cipher Analysis Tool - ");
    c("Report").setLines({});
    if (known.size() < square) {
        c("Report").setLines({"    *** Possible Word not long enough  ***",
                              "    ***   to create a full key matrix  ***"});
        return {};
    }
    const size_t trials = hillTrialCount(known.size(), n);
    std::vector<std::optional<Matrix257>> plainInverses;
    for (size_t j = 0; j < trials; ++j)
        plainInverses.push_back(invert(hillTextMatrix(known, j, n)));

    return [numbers = std::move(numbers), plainInverses = std::move(plainInverses), blocks,
            n](RunContext& ctx) {
        const Matrix257 first = hillCipherBlock(numbers, 0, n),
                        second = hillCipherBlock(numbers, 1, n);
        for (size_t k = 0; k < blocks && !ctx.stopRequested(); ++k) {
            const Matrix257 block = hillCipherBlock(numbers, k, n);
            std::vector<std::string> lines;
            for (size_t j = 0; j < plainInverses.size(); ++j) {
                auto more = hillCandidateLines(block, plainInverses[j], j + 1, first, second);
                lines.insert(lines.end(), more.begin(), more.end());
            }
            ctx.appendLines("Report", std::move(lines));
            ctx.setProgress(static_cast<double>(k + 1) / static_cast<double>(blocks),
                            format("block %zu of %zu", k + 1, blocks));
        }
        if (ctx.stopRequested()) ctx.appendLines("Report", {" -------------- ", " Stopped."});
    };
}

QOR_REGISTER_TOOL(THillAForm, "Known Plaintext Attack on a Hill");

}  // namespace qor
