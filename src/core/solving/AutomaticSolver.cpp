#include "solving/AutomaticSolver.h"

#include <chrono>
#include <cmath>

#include "workbench/Errors.h"
#include "workbench/Strings.h"

namespace qor {

namespace {

// The opposite key: the variant Beaufort key that gives the same text as a Vigenere key.
std::string oppositeKey(const std::string& key) {
    std::string out = key;
    for (char& ch : out) ch = static_cast<char>('a' + (26 - (ch - 'a')) % 26);
    return out;
}

}  // namespace

std::string triedText(const std::vector<Family>& tried) {
    std::string out;
    for (size_t i = 0; i < tried.size(); ++i) {
        if (i > 0) out += i + 1 == tried.size() ? " and " : ", ";
        out += familyName(tried[i]);
    }
    return out;
}

SolveOutcome solveCiphertext(const std::vector<std::string>& lines, std::optional<Family> family,
                             const QuadgramModel& model, const SolveOptions& options,
                             const SolveHooks& hooks) {
    SolveOutcome out;
    out.stats = cipherStats(lines, model.letterFrequencies(), &model);
    out.ranking = rankFamilies(out.stats);
    std::string all;
    for (const auto& l : lines) all += l;
    const std::vector<std::uint8_t> cipher = letterCodes(all);
    if (!family && !out.ranking.empty() && out.ranking.front().families.empty() &&
        out.ranking.front().likelihood > 0.5) {
        const FamilyRank& r = out.ranking.front();
        out.message = "This looks like " + r.kind + " (" + r.because +
                      "). The automatic solver does not break that kind yet.";
        return out;
    }
    // Homophonic ciphertexts are symbols, read as such only when a homophonic family is
    // given or ranked first.
    const bool symbolFamily = family
                                  ? takesSymbols(*family)
                                  : !out.ranking.empty() && !out.ranking.front().families.empty() &&
                                        takesSymbols(out.ranking.front().families.front());
    SymbolText symbols;
    if (symbolFamily) {
        try {
            symbols = readSymbols(lines);
        } catch (const UserError& e) {
            out.message = e.what();
            return out;
        }
    }
    if ((symbolFamily ? symbols.codes.size() : cipher.size()) < 4) {
        out.message = symbolFamily ? "There are too few symbols to solve."
                                   : "There are too few letters to solve.";
        return out;
    }
    const double n = static_cast<double>(symbolFamily ? symbols.codes.size() : cipher.size());
    auto tooShort = [&](Family f, int period) {
        const double unicity = unicityDistance(f, period);
        if (n >= unicity) return false;
        out.message = format(
            "Only %d letters: below the unicity distance of %s (about %.0f letters), "
            "several keys give text that reads as English, so no solution is given.",
            static_cast<int>(n), familyName(f), std::ceil(unicity));
        return true;
    };
    // A family without a period is too short to solve before any search: say so at once.
    if (family &&
        (*family == Family::Substitution || *family == Family::Shift ||
         *family == Family::Affine) &&
        tooShort(*family, 0))
        return out;
    const auto started = std::chrono::steady_clock::now();
    auto left = [&] {
        return options.seconds -
               std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    bool stopped = false;
    SolveHooks h = hooks;
    h.stop = [&] {
        if (hooks.stop && hooks.stop()) stopped = true;
        return stopped;
    };
    // Lists of families to try, most likely first.
    std::vector<std::vector<Family>> plans;
    if (family) {
        plans.push_back({*family});
    } else {
        for (const auto& r : out.ranking) {
            if (!r.families.empty() && r.likelihood > 0.02) plans.push_back(r.families);
            if (plans.size() == 3) break;
        }
        if (plans.empty()) plans.push_back({Family::Substitution});
    }
    Solution best;
    long long keys = 0;
    for (const auto& plan : plans) {
        for (Family f : plan) {
            if (stopped || left() <= 0) break;
            SolveOptions o = options;
            o.seconds = left();
            SolveHooks hf = h;
            const long long before = keys;
            hf.tick = [&, before](long long k) {
                if (hooks.tick) hooks.tick(before + k);
            };
            hf.improved = [&](const Solution& s) {
                if (s.score > best.score && hooks.improved) hooks.improved(s);
            };
            out.tried.push_back(f);
            Solution s = takesSymbols(f) ? solveSymbols(f, symbols, model, o, hf)
                                         : solve(f, cipher, model, o, hf);
            keys += s.keysTried;
            if (s.found() && s.score > best.score + 1e-9) best = s;
            // A shift, affine or column-start key that reads as English ends the search: the
            // freer families of the plan would only fit the text more loosely.
            if (!family && readsAsEnglish(best) &&
                (best.family == Family::Shift || best.family == Family::Affine ||
                 best.family == Family::SimpleHomophonic))
                break;
        }
        if (readsAsEnglish(best)) break;
    }
    best.keysTried = keys;
    // Vigenere and variant Beaufort give the same texts with opposite keys; the key that
    // reads as a word tells them apart.
    if (!family && best.family == Family::Vigenere) {
        const std::string other = oppositeKey(best.key);
        if (keyEnglishness(model, other) > keyEnglishness(model, best.key) + 0.1) {
            Solution v = best;
            v.family = Family::VariantBeaufort;
            v.key = other;
            v.detail = "period " + std::to_string(v.period) +
                       "; the same as Vigenere with the key \"" + best.key + "\"";
            v.carry = {"Vigenere Cipher",
                       {{"entVCKey", best.key}},
                       {},
                       "as the Vigenere key \"" + best.key + "\""};
            best = v;
        }
    }
    out.solution = best;
    if (!best.found()) {
        out.message = stopped ? "Stopped before any key was tried." : "No key was found.";
    } else if (tooShort(best.family, best.period)) {
        // The message says why.
    } else if (!readsAsEnglish(best)) {
        out.message = format(
            "No key made the text read as English: tried %s (best %.2f a letter; English is "
            "about -0.85). The text may be of another family, or too short.",
            triedText(out.tried).c_str(), best.perQuadgram);
    } else {
        out.trusted = true;
        out.message =
            std::string(stopped ? "Stopped; the best so far reads as English: " : "Solved: ") +
            familyName(best.family) + ", key " + best.key + ".";
    }
    return out;
}

}  // namespace qor
