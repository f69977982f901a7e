#include "numbers/ElGamal.h"

#include <algorithm>
#include <cstdint>

#include "numbers/BigNat.h"
#include "numbers/LongInt.h"
#include "numbers/RSA.h"
#include "workbench/Errors.h"
#include "workbench/Random.h"

namespace qor {

namespace {

BigNat big(const std::string& decimal) {
    return BigNat::fromDecimal(LongAdd(decimal, "0"));  // refuses anything but digits
}

// 32 bits of the generator: real() is its state over 2^32.
BigNat::Limb word(Random& rng) {
    return static_cast<BigNat::Limb>(rng.real() * 4294967296.0);
}

// Uniform enough in 0 .. bound - 1: 64 bits more than the bound has, reduced.
BigNat randomBelow(Random& rng, const BigNat& bound) {
    const std::size_t words = (bound.bitLength() + 64) / 32 + 1;
    std::vector<BigNat::Limb> limbs((words + 1) / 2);
    for (std::size_t i = 0; i < words; ++i) limbs[i / 2] |= word(rng) << (32 * (i % 2));
    return BigNat::fromLimbs(std::move(limbs)) % bound;
}

}  // namespace

int elgamalBlockSize(const std::string& p) {
    const BigNat n = big(p);
    if (n < BigNat(3)) throw UserError("The prime p must be 3 or more, not " + n.toDecimal());
    // 2^(bits - 1) <= p < 2^bits; the equality holds only for a power of two, whose p - 1
    // has fewer bits.
    std::size_t k = n.bitLength() - 1;
    if ((n - BigNat(1)).bitLength() < n.bitLength()) --k;
    return static_cast<int>(std::min<std::size_t>(k, kElGamalMaxBlockBits));
}

bool isGenerator(const std::string& g, const std::string& p,
                 const std::vector<std::string>& factorsOfPMinusOne) {
    const BigNat n = big(p), x = big(g);
    const BigNat one(1);
    if (n < BigNat(4) || x < BigNat(2) || n - BigNat(2) < x) return false;
    const BigNat m = n - one;
    for (const std::string& f : factorsOfPMinusOne)
        if (BigNat::powmod(x, m / big(f), n) == one) return false;
    return true;
}

std::string drawEphemeral(Random& rng, const std::string& p) {
    const BigNat n = big(p);
    if (n < BigNat(3)) throw UserError("The prime p must be 3 or more, not " + n.toDecimal());
    rng.reseed();
    return (randomBelow(rng, n - BigNat(2)) + BigNat(1)).toDecimal();
}

ElGamalPair elgamalEncipher(const std::string& m, const std::string& p, const std::string& g,
                            const std::string& b, const std::string& r) {
    return {fastex(g, r, p), multmod(m, fastex(b, r, p), p)};
}

std::string elgamalDecipher(const ElGamalPair& c, const std::string& x, const std::string& p) {
    const std::string v = exeuclid(c.y1, p);
    if (v == "none") throw UserError(c.y1 + " has no inverse modulo " + p + ": not a ciphertext");
    return multmod(fastex(v, x, p), c.y2, p);
}

std::string elgamalBlocksToText(const std::vector<std::string>& blocks, int k) {
    std::string text = blocksToText(blocks, k);
    // The last block's padding is under k bits: it fills at most (k - 1) / 8 whole bytes.
    for (int dropped = 0; dropped < (k - 1) / 8 && !text.empty() && text.back() == '\0'; ++dropped)
        text.pop_back();
    return text;
}

void checkElGamalKeySize(long long digits, long long count) {
    if (digits < 2 || digits > static_cast<long long>(kElGamalPrimeDigits))
        throw UserError("The size of the prime factors must be from 2 to 200 digits");
    if (count < 1 || count > 100)
        throw UserError("The number of prime factors must be from 1 to 100");
    if (digits * count > 99)
        throw UserError(
            format("%lld factors of %lld digits make primes of about %lld digits, "
                   "more than the 200 the arithmetic allows: choose fewer or smaller "
                   "factors (size x number at most 99)",
                   count, digits, 2 * digits * count));
}

ElGamalKeySearch findElGamalKey(long long digits, long long count, Random& rng,
                                const ElGamalKeyStepFn& step) {
    checkElGamalKeySize(digits, count);
    using Status = ElGamalKeySearch::Status;
    using What = ElGamalKeyStep::What;
    ElGamalKeySearch out;
    const BigNat one(1);
    auto stopped = [] { return ElGamalKeySearch{}; };
    BigNat p, q;
    std::vector<BigNat> used;
    for (;;) {
        std::vector<BigNat> factors;
        for (long long i = 0; i < count; ++i) {
            for (;;) {
                PrimeSearch s = primemr(digits, rng, [&](const PrimeStep& ps) {
                    return step({What::Factor, ps.value, ps.round});
                });
                if (s.status == PrimeSearch::Status::Stopped) return stopped();
                if (s.status == PrimeSearch::Status::Found) {
                    factors.push_back(BigNat::fromDecimal(s.prime));
                    break;
                }
            }
        }
        q = BigNat(BigNat::Limb{4} << rng.draw(3));
        used.clear();
        for (const BigNat& f : factors) {
            const uint32_t times = rng.draw(5);
            for (uint32_t t = 0; t < times; ++t) q = q * f;
            if (times > 0 && std::find(used.begin(), used.end(), f) == used.end())
                used.push_back(f);
        }
        // Every power 0 leaves p - 1 = 4, 8 or 16: not a prime of the size asked for.
        if (used.empty()) continue;
        p = q + one;
        const std::string candidate = p.toDecimal();
        if (candidate.size() > kElGamalPrimeDigits) continue;
        if (!step({What::Candidate, candidate, 0})) return stopped();
        PrimeVerdict v = millerRabin(candidate, rng, [&](const PrimeStep& ps) {
            return step({What::Round, candidate, ps.round});
        });
        if (v == PrimeVerdict::Stopped) return stopped();
        if (v == PrimeVerdict::Prime) break;
    }
    out.p = p.toDecimal();
    out.factors.push_back("2");
    std::sort(used.begin(), used.end());
    for (const BigNat& f : used) out.factors.push_back(f.toDecimal());
    // Generators: g in 2 .. p - 2, drawn afresh each attempt.
    const BigNat span = p - BigNat(3);
    for (int attempt = 1; attempt <= kGeneratorAttempts; ++attempt) {
        const std::string g = (randomBelow(rng, span) + BigNat(2)).toDecimal();
        if (!step({What::Generator, g, attempt})) return stopped();
        if (isGenerator(g, out.p, out.factors)) {
            out.g = g;
            out.status = Status::Found;
            return out;
        }
    }
    out.status = Status::NoGenerator;
    return out;
}

}  // namespace qor
