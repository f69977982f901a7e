#include "ciphers/stream/LFSR.h"

#include <cctype>

#include "mainwindow/TextForms.h"
#include "workbench/Errors.h"
#include "workbench/Strings.h"

namespace qor {

namespace {

std::uint64_t maskOf(int size) {
    return size >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << size) - 1;
}

std::uint64_t bitsOf(std::string_view digits, int size) {
    std::uint64_t v = 0;
    for (int k = 0; k < size && static_cast<std::size_t>(k) < digits.size(); ++k)
        if (digits[static_cast<std::size_t>(k)] == '1') v |= std::uint64_t{1} << k;
    return v;
}

std::string digitsOf(std::uint64_t v, int size) {
    std::string out(static_cast<std::size_t>(size), '0');
    for (int k = 0; k < size; ++k)
        if ((v >> k) & 1u) out[static_cast<std::size_t>(k)] = '1';
    return out;
}

// The XOR of all bits, by folding: no branch, and no library call where the processor's
// population count is not assumed.
std::uint64_t parity(std::uint64_t v) {
    v ^= v >> 32;
    v ^= v >> 16;
    v ^= v >> 8;
    v ^= v >> 4;
    return (0x6996u >> (v & 0xFu)) & 1u;
}

}  // namespace

int Lfsr::step() {
    const int out = output();
    cells = ((cells << 1) | parity(cells & taps)) & maskOf(size);
    return out;
}

Lfsr lfsrFromDigits(int size, std::string_view cells, std::string_view taps) {
    return Lfsr{size, bitsOf(cells, size), bitsOf(taps, size)};
}

std::string cellDigits(const Lfsr& r) {
    return digitsOf(r.cells, r.size);
}

std::string tapDigits(const Lfsr& r) {
    return digitsOf(r.taps, r.size);
}

std::string hexKeyBits(std::string_view key, std::size_t n, const std::string& what) {
    std::string bits;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char ch = key[i];
        if (ch == ' ') continue;
        const std::string four =
            HtoB(static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
        if (four.empty())
            throw UserError(format(
                "%s may hold only the hex digits 0 ... 9 and A ... F, but has %s at position %zu.",
                what.c_str(), shownCharacter(ch).c_str(), i + 1));
        bits += four;
    }
    bits.resize(n, '0');
    return bits;
}

std::string lfsrKeyStream(Lfsr& r, std::size_t count) {
    // The step in registers, the digit written as '0' plus the bit: no branch on the bit.
    std::string out(count, '0');
    const std::uint64_t mask = maskOf(r.size), taps = r.taps;
    const int last = r.size - 1;
    std::uint64_t cells = r.cells;
    for (char& d : out) {
        d = static_cast<char>('0' + ((cells >> last) & 1u));
        cells = ((cells << 1) | parity(cells & taps)) & mask;
    }
    r.cells = cells;
    return out;
}

}  // namespace qor
