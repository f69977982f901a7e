/*
 * Measures a ciphertext and ranks the cipher kinds those measurements point to. cipherStats makes
 * one pass over the lines to count symbols, letters and digits, then derives the index of
 * coincidence, chi-square distances from English, doubled pairs, a period from 2 to 20 and the
 * best autokey offset. rankFamilies and statsReport read only the finished CipherStats, so
 * cipherStats must run first. Passing a quadgram model changes how the period is chosen and fills
 * periodRead.
 */
#include "solving/Identify.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "workbench/Strings.h"

namespace qor {

namespace {

// These are the indexes of English text and of 26 equally likely letters; rankFamilies maps an IC
// between them onto 0..1.
constexpr double kEnglishIC = 0.066;
constexpr double kRandomIC = 1.0 / 26;

// This is the chance that two letters drawn without replacement match: the sum of k(k-1) over the
// counts, divided by len(len-1). For "aab" that is (2*1 + 0) / (3*2) = 0.333. Codes must lie in
// 0..25.
double indexOfCoincidence(const std::vector<int>& letters) {
    std::array<long long, 26> n{};
    for (int x : letters) ++n[static_cast<size_t>(x)];
    const double len = static_cast<double>(letters.size());
    if (len < 2) return 0;
    double s = 0;
    for (long long k : n) s += static_cast<double>(k * (k - 1));
    return s / (len * (len - 1));
}

}  // namespace

CipherStats cipherStats(const std::vector<std::string>& lines,
                        const std::array<double, 26>& english, const QuadgramModel* model) {
    CipherStats s;
    std::set<char> distinct;
    std::vector<int> letters;
    // Each flag starts true and is cleared by the first symbol that breaks it; the symbols > 0
    // guards below keep an empty text from passing them.
    bool bits = true, low = true, adfgvx = true;
    for (const std::string& line : lines)
        for (char ch : line) {
            if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') continue;
            ++s.symbols;
            // Only ASCII capitals are folded, so A and a count as one distinct symbol while other
            // bytes stay as they are.
            const char lower = (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch + 32) : ch;
            distinct.insert(lower);
            if (ch != '0' && ch != '1') bits = false;
            if (ch < '1' || ch > '5') low = false;
            if (lower >= 'a' && lower <= 'z') {
                ++s.letters;
                letters.push_back(lower - 'a');
                if (std::string("adfgvx").find(lower) == std::string::npos) adfgvx = false;
            } else {
                adfgvx = false;
                if (ch >= '0' && ch <= '9') ++s.digits;
            }
        }
    s.distinctSymbols = distinct.size();
    s.onlyBits = s.symbols > 0 && bits;
    s.onlyLowDigits = s.symbols > 0 && low;
    s.onlyADFGVX = s.letters > 0 && adfgvx;
    std::array<long long, 26> counts{};
    for (int x : letters) ++counts[static_cast<size_t>(x)];
    for (long long k : counts) s.lettersUsed += k > 0;
    s.hasJ = counts[9] > 0;
    s.ic = indexOfCoincidence(letters);
    const double n = static_cast<double>(letters.size());
    if (n > 0) {
        // The chi-square is taken over all 26 counts; worst keeps the largest single term so
        // trimmedDistance can drop it. Both are divided by n so texts of different lengths
        // compare.
        double chi = 0, worst = 0;
        for (size_t i = 0; i < 26; ++i) {
            // A floor of 1 %: a few pad letters ("q", "x") must not read as a foreign alphabet.
            const double expect = std::max(english[i], 0.01) * n;
            const double d = static_cast<double>(counts[i]) - expect;
            chi += d * d / expect;
            worst = std::max(worst, d * d / expect);
        }
        s.englishDistance = chi / n;
        s.trimmedDistance = (chi - worst) / n;
    }
    s.evenLength = letters.size() % 2 == 0;
    // Pairs are taken as Playfair writes them, letters 1-2, 3-4 and so on; an odd last letter is
    // left out, so 7 letters give 3 pairs.
    for (size_t i = 0; i + 1 < letters.size(); i += 2) {
        ++s.pairs;
        s.doubledPairs += letters[i] == letters[i + 1];
    }
    // Periods with at least five letters a column.
    double bestIC = 0;
    std::vector<double> periodIC(21, 0);
    // A period is tried only if its columns average at least five letters: with n = 30 the periods
    // run 2 to 6. periodIC stays 0 for the periods not tried.
    for (int p = 2; p <= 20 && static_cast<double>(p) * 5 <= n; ++p) {
        double sum = 0;
        for (int j = 0; j < p; ++j) {
            std::vector<int> col;
            for (size_t i = static_cast<size_t>(j); i < letters.size(); i += static_cast<size_t>(p))
                col.push_back(letters[i]);
            sum += indexOfCoincidence(col);
        }
        periodIC[static_cast<size_t>(p)] = sum / p;
        bestIC = std::max(bestIC, periodIC[static_cast<size_t>(p)]);
    }
    if (model) {
        // Each period's columns shifted (or, as Beaufort does, turned round) to fit English
        // letter counts best: at the period, and at its multiples, the text then reads as
        // English; a divisor or a chance period gives gibberish, however well its short
        // columns fit. The shortest period that reads within a small margin of the best.
        const auto& f = model->letterFrequencies();
        std::vector<double> reads(21, -1e300);
        double bestRead = -1e300;
        for (int p = 2; p <= 20 && static_cast<double>(p) * 5 <= n; ++p) {
            double read = -1e300;
            // Sign 1 tests plain = cipher - k in each column, and sign -1 tests plain = -cipher -
            // k; the better-reading of the two counts for the period.
            for (int sign : {1, -1}) {
                std::vector<std::uint8_t> plain(letters.size());
                for (int j = 0; j < p; ++j) {
                    double bestFit = -1e300;
                    int bestK = 0;
                    // Each shift is scored by the summed log English frequency of its column, with
                    // 1e-4 keeping a zero frequency from giving minus infinity. The double modulo
                    // turns C++'s negative remainder positive: sign -1, letter 3 and k 5 give -8,
                    // then 18.
                    for (int k = 0; k < 26; ++k) {
                        double fit = 0;
                        for (size_t i = static_cast<size_t>(j); i < letters.size();
                             i += static_cast<size_t>(p))
                            fit += std::log(
                                f[static_cast<size_t>(((sign * letters[i] - k) % 26 + 26) % 26)] +
                                1e-4);
                        if (fit > bestFit) {
                            bestFit = fit;
                            bestK = k;
                        }
                    }
                    for (size_t i = static_cast<size_t>(j); i < letters.size();
                         i += static_cast<size_t>(p))
                        plain[i] =
                            static_cast<std::uint8_t>(((sign * letters[i] - bestK) % 26 + 26) % 26);
                }
                read = std::max(read, model->perQuadgram(plain));
            }
            reads[static_cast<size_t>(p)] = read;
            bestRead = std::max(bestRead, read);
        }
        // The true period's multiples read about as well as it does, so taking the first period
        // from 2 upward within 0.15 of the best makes the shortest one win.
        for (int p = 2; p <= 20 && s.period == 0; ++p)
            if (reads[static_cast<size_t>(p)] >= bestRead - 0.15) {
                s.period = p;
                s.periodRead = reads[static_cast<size_t>(p)];
            }
        if (s.period > 0) s.periodIC = periodIC[static_cast<size_t>(s.period)];
    }
    // Without the model: the shortest period whose columns read like one alphabet (an index
    // well above a mixture of two alphabets, about 0.050), else the best.
    for (int p = 2; p <= 20 && s.period == 0; ++p)
        if (periodIC[static_cast<size_t>(p)] >= 0.054) {
            s.period = p;
            s.periodIC = periodIC[static_cast<size_t>(p)];
        }
    // If neither loop above chose a period, this takes the first one whose column IC equals the
    // best; when every entry is 0, the period stays 0.
    for (int p = 2; p <= 20 && s.period == 0; ++p)
        if (periodIC[static_cast<size_t>(p)] > 0 && periodIC[static_cast<size_t>(p)] >= bestIC) {
            s.period = p;
            s.periodIC = bestIC;
        }
    // Each letter minus the one L places back, mod 26: with a ciphertext autokey of length L these
    // differences are the plaintext and show an English IC. The strict > keeps the smallest L on
    // ties.
    for (int L = 1; L <= 20 && static_cast<double>(L) * 5 <= n; ++L) {
        std::vector<int> d;
        for (size_t i = static_cast<size_t>(L); i < letters.size(); ++i)
            d.push_back((letters[i] - letters[i - static_cast<size_t>(L)] + 26) % 26);
        const double ic = indexOfCoincidence(d);
        if (ic > s.shiftedIC) {
            s.shiftedIC = ic;
            s.shiftedPeriod = L;
        }
    }
    return s;
}

// Texts of bits, of digits only, of many other symbols or of ADFGVX letters only return early with
// just their own kinds. Every other text gets one entry for each letter kind, sorted most likely
// first.
std::vector<FamilyRank> rankFamilies(const CipherStats& s) {
    std::vector<FamilyRank> out;
    auto add = [&](std::string kind, double like, std::string why, std::vector<Family> fam,
                   int period = 0) {
        out.push_back(
            {std::move(kind), std::clamp(like, 0.0, 1.0), std::move(why), std::move(fam), period});
    };
    if (s.symbols == 0) return out;
    if (s.onlyBits) {
        add("Bit string", 0.99, "only the symbols 0 and 1", {});
        return out;
    }
    if (s.letters == 0 && s.digits > 0) {
        if (s.onlyLowDigits)
            add("Polybius square form (digits 1 to 5)", 0.9,
                "only the digits 1 to 5: row and column numbers", {});
        // When only the digits 1 to 5 occur, homophonic numbers drop to 0.4 and the sort puts the
        // Polybius entry first; other digit texts give 0.9.
        add("Homophonic numbers", s.onlyLowDigits ? 0.4 : 0.9,
            format("digits only, %d different symbols", static_cast<int>(s.distinctSymbols)),
            {Family::SimpleHomophonic, Family::Homophonic});
        std::sort(out.begin(), out.end(),
                  [](const auto& a, const auto& b) { return a.likelihood > b.likelihood; });
        return out;
    }
    // Many symbols that are neither letters nor digits (punctuation kept in a text stays
    // far below a fifth), more kinds than the alphabet has: each most likely stands for
    // one letter.
    const size_t others = s.symbols - s.letters - s.digits;
    // There must be no digits and more than a fifth other symbols: of 100 symbols, at least 21
    // must be neither letter nor digit.
    if (s.digits == 0 && others * 5 > s.symbols && (s.letters == 0 || s.distinctSymbols > 26)) {
        add("Homophonic symbols", 0.9,
            format("%d different symbols, %d of %d neither letters nor digits",
                   static_cast<int>(s.distinctSymbols), static_cast<int>(others),
                   static_cast<int>(s.symbols)),
            {Family::Homophonic});
        return out;
    }
    if (s.onlyADFGVX) {
        add("Polybius square form (ADFGVX letters)", 0.95, "only the letters A D F G V X", {});
        return out;
    }
    // How much the letters read like one alphabet, from random (0) to English (1).
    const double mono = std::clamp((s.ic - kRandomIC) / (kEnglishIC - kRandomIC), 0.0, 1.2);
    // English letter counts: a transposition keeps them.
    // Without the letter furthest off (pad letters), a transposition's counts stay within
    // about 0.3 of English and a substitution's lie beyond it.
    const double english = std::exp(-std::max(0.0, s.trimmedDistance - 0.28) * 7.0);
    // mono runs from 0 for random to 1 for English IC. english stays 1 while trimmedDistance is at
    // most 0.28 and then decays: at 0.5 it is exp(-0.22*7) = 0.21. At English IC that splits into
    // 0.21 transposition and 0.79 substitution.
    add("Transposition", mono * english,
        format("IC %.4f, letter counts near English (distance %.2f, %.2f without the letter "
               "furthest off)",
               s.ic, s.englishDistance, s.trimmedDistance),
        {Family::ColumnTransposition, Family::Permutation});
    add("Monoalphabetic substitution", mono * (1 - english),
        format("IC %.4f like English, letter counts unlike English (distance %.2f)", s.ic,
               s.englishDistance),
        {Family::Shift, Family::Affine, Family::Substitution});
    // A doubled letter in any pair rules Playfair out entirely, and so do an odd length or more
    // than 25 letters used.
    const bool playfairShape = s.evenLength && s.doubledPairs == 0 && s.lettersUsed <= 25;
    // Here 100 pairs at IC 0.045 expect 4.5 doubles; 1 - exp(-4.5) = 0.99 is capped at 0.97. The
    // more doubles expected, the more their absence counts; an IC of 0.062 or more cuts the value
    // to 0.4 of it.
    const double expectedDoubles = static_cast<double>(s.pairs) * std::max(s.ic, kRandomIC);
    add("Playfair",
        playfairShape ? std::min(0.97, 1 - std::exp(-expectedDoubles)) * (s.ic < 0.062 ? 1 : 0.4)
                      : 0.0,
        format("%s length, %d doubled letters in %d pairs (about %.1f expected otherwise), %d "
               "letters used",
               s.evenLength ? "even" : "odd", static_cast<int>(s.doubledPairs),
               static_cast<int>(s.pairs), expectedDoubles, static_cast<int>(s.lettersUsed)),
        {Family::Playfair});
    // A model read maps linearly from -1.6 (0) to -1.3 (1), so -1.45 gives 0.5. Without a model,
    // columns below IC 0.05 give 0.
    if (s.period > 0) {
        // Read by the model, English scores about -0.9 a letter and gibberish -1.8 or less;
        // else from the columns' IC.
        const double periodic =
            s.periodRead != 0
                ? std::clamp((s.periodRead + 1.6) / 0.3, 0.0, 1.0)
                : std::clamp((s.periodIC - s.ic) / (kEnglishIC - kRandomIC) * 1.6, 0.0, 1.0) *
                      std::clamp((s.periodIC - 0.05) / 0.01, 0.0, 1.0);
        add(format("Periodic polyalphabetic, period %d", s.period), periodic * (1 - mono * 0.8),
            s.periodRead != 0
                ? format("IC %.4f, but %.4f in the %d columns; shifted to fit English they "
                         "read at %.2f a letter",
                         s.ic, s.periodIC, s.period, s.periodRead)
                : format("IC %.4f, but %.4f in the %d columns", s.ic, s.periodIC, s.period),
            {Family::Vigenere, Family::Beaufort, Family::VariantBeaufort}, s.period);
    }
    // This rises from 0 at a shifted IC of 0.05 to 1 at 0.062, so 0.056 gives 0.5. Like the
    // periodic kind, it loses up to 80 % when the whole text already reads as one alphabet.
    const double shifted = std::clamp((s.shiftedIC - 0.05) / 0.012, 0.0, 1.0);
    add(format("Autokey, ciphertext key of %d letters", s.shiftedPeriod),
        shifted * (1 - mono * 0.8),
        format("the text less itself %d places back has IC %.4f", s.shiftedPeriod, s.shiftedIC),
        {Family::AutokeyCipher}, s.shiftedPeriod);
    // What is left when no other sign shows: a flat text without period.
    double rest = 1.0;
    // rest is 1 minus the strongest likelihood so far, so the plaintext autokey ranks high only
    // when every other sign is weak. A mono above 1 makes the product negative, and add clamps it
    // to 0.
    for (const auto& r : out) rest = std::min(rest, 1 - r.likelihood);
    add("Autokey, plaintext key", rest * (1 - mono) * 0.9,
        format("IC %.4f near random and no period in 2 to 20", s.ic), {Family::AutokeyPlain});
    // Stable, so kinds of equal likelihood keep the order they were added in.
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a.likelihood > b.likelihood; });
    return out;
}

std::vector<std::string> statsReport(const CipherStats& s) {
    std::vector<std::string> r;
    r.push_back(format("Symbols: %d, of them letters %d, digits %d; %d different",
                       static_cast<int>(s.symbols), static_cast<int>(s.letters),
                       static_cast<int>(s.digits), static_cast<int>(s.distinctSymbols)));
    r.push_back(
        format("Index of coincidence: %.4f (English about 0.066, random letters 0.038)", s.ic));
    // The period, model-read and autokey lines appear only when cipherStats set those values.
    if (s.period > 0)
        r.push_back(format("Periodic index: %.4f in %d columns (the best period from 2 to 20)",
                           s.periodIC, s.period));
    r.push_back(
        format("Distance of the letter counts from English: %.2f, %.2f without the letter "
               "furthest off (a transposition stays near 0)",
               s.englishDistance, s.trimmedDistance));
    if (s.periodRead != 0)
        r.push_back(
            format("Columns of period %d shifted to fit English read at %.2f a letter "
                   "(English about -0.9, gibberish below -1.6)",
                   s.period, s.periodRead));
    r.push_back(format("Letter count %s; doubled letters in the %d pairs: %d; letters used: %d%s",
                       s.evenLength ? "even" : "odd", static_cast<int>(s.pairs),
                       static_cast<int>(s.doubledPairs), static_cast<int>(s.lettersUsed),
                       s.hasJ ? "" : " (no J)"));
    if (s.shiftedPeriod > 0)
        r.push_back(
            format("Text less itself %d places back: IC %.4f (an autokey with a ciphertext key "
                   "reads as English there)",
                   s.shiftedPeriod, s.shiftedIC));
    return r;
}

}  // namespace qor
