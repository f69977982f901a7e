#include "ciphers/block/DES.h"

#include <array>
#include <cstring>
#include <stdexcept>

#include "mainwindow/TextForms.h"
#include "workbench/Errors.h"

namespace qor {

namespace {

// The standard's tables, 1-based: output position i takes input position table[i].
// clang-format off
constexpr std::uint8_t kIP[64] = {
    58, 50, 42, 34, 26, 18, 10,  2,
    60, 52, 44, 36, 28, 20, 12,  4,
    62, 54, 46, 38, 30, 22, 14,  6,
    64, 56, 48, 40, 32, 24, 16,  8,
    57, 49, 41, 33, 25, 17,  9,  1,
    59, 51, 43, 35, 27, 19, 11,  3,
    61, 53, 45, 37, 29, 21, 13,  5,
    63, 55, 47, 39, 31, 23, 15,  7,
};

constexpr std::uint8_t kFP[64] = {
    40,  8, 48, 16, 56, 24, 64, 32,
    39,  7, 47, 15, 55, 23, 63, 31,
    38,  6, 46, 14, 54, 22, 62, 30,
    37,  5, 45, 13, 53, 21, 61, 29,
    36,  4, 44, 12, 52, 20, 60, 28,
    35,  3, 43, 11, 51, 19, 59, 27,
    34,  2, 42, 10, 50, 18, 58, 26,
    33,  1, 41,  9, 49, 17, 57, 25,
};

constexpr std::uint8_t kE[48] = {
    32,  1,  2,  3,  4,  5,
     4,  5,  6,  7,  8,  9,
     8,  9, 10, 11, 12, 13,
    12, 13, 14, 15, 16, 17,
    16, 17, 18, 19, 20, 21,
    20, 21, 22, 23, 24, 25,
    24, 25, 26, 27, 28, 29,
    28, 29, 30, 31, 32,  1,
};

constexpr std::uint8_t kP[32] = {
    16,  7, 20, 21,
    29, 12, 28, 17,
     1, 15, 23, 26,
     5, 18, 31, 10,
     2,  8, 24, 14,
    32, 27,  3,  9,
    19, 13, 30,  6,
    22, 11,  4, 25,
};

constexpr std::uint8_t kPC1[56] = {
    57, 49, 41, 33, 25, 17,  9,
     1, 58, 50, 42, 34, 26, 18,
    10,  2, 59, 51, 43, 35, 27,
    19, 11,  3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15,
     7, 62, 54, 46, 38, 30, 22,
    14,  6, 61, 53, 45, 37, 29,
    21, 13,  5, 28, 20, 12,  4,
};

constexpr std::uint8_t kPC2[48] = {
    14, 17, 11, 24,  1,  5,
     3, 28, 15,  6, 21, 10,
    23, 19, 12,  4, 26,  8,
    16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55,
    30, 40, 51, 45, 33, 48,
    44, 49, 39, 56, 34, 53,
    46, 42, 50, 36, 29, 32,
};

constexpr int kShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

// S-boxes 1..8, each 4 rows of 16 columns.
constexpr std::uint8_t kS[8][64] = {
    {
        14,  4, 13,  1,  2, 15, 11,  8,  3, 10,  6, 12,  5,  9,  0,  7,
         0, 15,  7,  4, 14,  2, 13,  1, 10,  6, 12, 11,  9,  5,  3,  8,
         4,  1, 14,  8, 13,  6,  2, 11, 15, 12,  9,  7,  3, 10,  5,  0,
        15, 12,  8,  2,  4,  9,  1,  7,  5, 11,  3, 14, 10,  0,  6, 13,
    },
    {
        15,  1,  8, 14,  6, 11,  3,  4,  9,  7,  2, 13, 12,  0,  5, 10,
         3, 13,  4,  7, 15,  2,  8, 14, 12,  0,  1, 10,  6,  9, 11,  5,
         0, 14,  7, 11, 10,  4, 13,  1,  5,  8, 12,  6,  9,  3,  2, 15,
        13,  8, 10,  1,  3, 15,  4,  2, 11,  6,  7, 12,  0,  5, 14,  9,
    },
    {
        10,  0,  9, 14,  6,  3, 15,  5,  1, 13, 12,  7, 11,  4,  2,  8,
        13,  7,  0,  9,  3,  4,  6, 10,  2,  8,  5, 14, 12, 11, 15,  1,
        13,  6,  4,  9,  8, 15,  3,  0, 11,  1,  2, 12,  5, 10, 14,  7,
         1, 10, 13,  0,  6,  9,  8,  7,  4, 15, 14,  3, 11,  5,  2, 12,
    },
    {
         7, 13, 14,  3,  0,  6,  9, 10,  1,  2,  8,  5, 11, 12,  4, 15,
        13,  8, 11,  5,  6, 15,  0,  3,  4,  7,  2, 12,  1, 10, 14,  9,
        10,  6,  9,  0, 12, 11,  7, 13, 15,  1,  3, 14,  5,  2,  8,  4,
         3, 15,  0,  6, 10,  1, 13,  8,  9,  4,  5, 11, 12,  7,  2, 14,
    },
    {
         2, 12,  4,  1,  7, 10, 11,  6,  8,  5,  3, 15, 13,  0, 14,  9,
        14, 11,  2, 12,  4,  7, 13,  1,  5,  0, 15, 10,  3,  9,  8,  6,
         4,  2,  1, 11, 10, 13,  7,  8, 15,  9, 12,  5,  6,  3,  0, 14,
        11,  8, 12,  7,  1, 14,  2, 13,  6, 15,  0,  9, 10,  4,  5,  3,
    },
    {
        12,  1, 10, 15,  9,  2,  6,  8,  0, 13,  3,  4, 14,  7,  5, 11,
        10, 15,  4,  2,  7, 12,  9,  5,  6,  1, 13, 14,  0, 11,  3,  8,
         9, 14, 15,  5,  2,  8, 12,  3,  7,  0,  4, 10,  1, 13, 11,  6,
         4,  3,  2, 12,  9,  5, 15, 10, 11, 14,  1,  7,  6,  0,  8, 13,
    },
    {
         4, 11,  2, 14, 15,  0,  8, 13,  3, 12,  9,  7,  5, 10,  6,  1,
        13,  0, 11,  7,  4,  9,  1, 10, 14,  3,  5, 12,  2, 15,  8,  6,
         1,  4, 11, 13, 12,  3,  7, 14, 10, 15,  6,  8,  0,  5,  9,  2,
         6, 11, 13,  8,  1,  4, 10,  7,  9,  5,  0, 15, 14,  2,  3, 12,
    },
    {
        13,  2,  8,  4,  6, 15, 11,  1, 10,  9,  3, 14,  5,  0, 12,  7,
         1, 15, 13,  8, 10,  3,  7,  4, 12,  5,  6, 11,  0, 14,  9,  2,
         7, 11,  4,  1,  9, 12, 14,  2,  0,  6, 10, 13, 15,  3,  5,  8,
         2,  1, 14,  7,  4, 10,  8, 13, 15, 12,  9,  0,  3,  5,  6, 11,
    },
};
// clang-format on

// Output bit i of n takes input bit table[i] of inBits, bit 1 the most significant.
std::uint64_t permute(std::uint64_t in, int inBits, const std::uint8_t* table, int n) {
    std::uint64_t out = 0;
    for (int i = 0; i < n; ++i) out = (out << 1) | ((in >> (inBits - table[i])) & 1u);
    return out;
}

// A permutation of whole bytes done by table look-up, one table per input byte: the
// block function runs IP, IP^-1 and E on every block, so they are worth the memory.
struct BytePermutation {
    std::vector<std::array<std::uint64_t, 256>> part;
    BytePermutation(int inBits, const std::uint8_t* table, int n) : part(inBits / 8) {
        for (int b = 0; b < inBits / 8; ++b)
            for (unsigned v = 0; v < 256; ++v)
                part[b][v] = permute(std::uint64_t{v} << (inBits - 8 * (b + 1)), inBits, table, n);
    }
    std::uint64_t operator()(std::uint64_t in) const {
        std::uint64_t out = 0;
        const int bytes = static_cast<int>(part.size());
        for (int b = 0; b < bytes; ++b) out |= part[b][(in >> (8 * (bytes - 1 - b))) & 0xFF];
        return out;
    }
};

// S-box i followed by P, for every 6-bit input: the round function becomes eight look-ups.
struct SPBoxes {
    std::array<std::array<std::uint32_t, 64>, 8> sp{};
    SPBoxes() {
        for (int box = 0; box < 8; ++box)
            for (unsigned v = 0; v < 64; ++v) {
                // Row from bits 1 and 6, column from bits 2 to 5.
                unsigned row = ((v >> 4) & 2u) | (v & 1u);
                unsigned col = (v >> 1) & 0xFu;
                std::uint64_t s = std::uint64_t{kS[box][row * 16 + col]} << (28 - 4 * box);
                sp[box][v] = static_cast<std::uint32_t>(permute(s, 32, kP, 32));
            }
    }
};

const BytePermutation& ipTable() {
    static const BytePermutation t(64, kIP, 64);
    return t;
}
const BytePermutation& fpTable() {
    static const BytePermutation t(64, kFP, 64);
    return t;
}
const BytePermutation& eTable() {
    static const BytePermutation t(32, kE, 48);
    return t;
}
const SPBoxes& spBoxes() {
    static const SPBoxes t;
    return t;
}

std::uint32_t rotate28(std::uint32_t half, int by) {
    return ((half << by) | (half >> (28 - by))) & 0x0FFFFFFFu;
}

std::uint32_t feistel(std::uint32_t r, std::uint64_t subkey) {
    const auto& sp = spBoxes().sp;
    std::uint64_t x = eTable()(r) ^ subkey;
    std::uint32_t out = 0;
    for (int box = 0; box < 8; ++box) out |= sp[box][(x >> (42 - 6 * box)) & 0x3F];
    return out;
}

}  // namespace

std::uint64_t desKeyBits(std::string_view key8) {
    if (key8.size() != 8) throw std::invalid_argument("a DES key has exactly 8 characters");
    std::uint64_t k = 0;
    for (char ch : key8) k = (k << 8) | static_cast<unsigned char>(ch);
    return k;
}

std::uint64_t desPC1(std::uint64_t key64) {
    return permute(key64, 64, kPC1, 56);
}

DesSubkeys desSubkeysFromCD(std::uint64_t cd56) {
    auto c = static_cast<std::uint32_t>((cd56 >> 28) & 0x0FFFFFFFu);
    auto d = static_cast<std::uint32_t>(cd56 & 0x0FFFFFFFu);
    DesSubkeys k{};
    for (int round = 0; round < 16; ++round) {
        c = rotate28(c, kShifts[round]);
        d = rotate28(d, kShifts[round]);
        k[round] = permute((std::uint64_t{c} << 28) | d, 56, kPC2, 48);
    }
    return k;
}

DesSubkeys desKeySchedule(std::uint64_t key64) {
    return desSubkeysFromCD(desPC1(key64));
}

DesSubkeys desReverse(const DesSubkeys& k) {
    DesSubkeys r{};
    for (size_t i = 0; i < 16; ++i) r[i] = k[15 - i];
    return r;
}

std::uint64_t desBlock(std::uint64_t block, const DesSubkeys& k) {
    std::uint64_t x = ipTable()(block);
    auto l = static_cast<std::uint32_t>(x >> 32);
    auto r = static_cast<std::uint32_t>(x);
    for (int round = 0; round < 16; ++round) {
        std::uint32_t next = l ^ feistel(r, k[round]);
        l = r;
        r = next;
    }
    return fpTable()((std::uint64_t{r} << 32) | l);
}

std::string blockToBits(std::uint64_t v, int width) {
    std::string s(static_cast<size_t>(width), '0');
    for (int i = 0; i < width; ++i)
        if ((v >> (width - 1 - i)) & 1u) s[static_cast<size_t>(i)] = '1';
    return s;
}

namespace {

// The eight digits of every byte, so that a block's 64 digits are eight copies.
const std::array<std::array<char, 8>, 256>& byteDigits() {
    static const auto table = [] {
        std::array<std::array<char, 8>, 256> t{};
        for (int b = 0; b < 256; ++b)
            for (int i = 0; i < 8; ++i) t[b][i] = ((b >> (7 - i)) & 1) ? '1' : '0';
        return t;
    }();
    return table;
}

}  // namespace

std::uint64_t bitsToBlock(std::string_view bits) {
    std::uint64_t v = 0;
    for (size_t i = 0; i < 64; ++i) v = (v << 1) | (i < bits.size() && bits[i] == '1' ? 1u : 0u);
    return v;
}

std::vector<std::string> subkeyStrings(const DesSubkeys& k) {
    std::vector<std::string> out;
    for (auto key : k) out.push_back(blockToBits(key, 48));
    return out;
}

std::string desEncipherText(std::string_view text, const DesSubkeys& k) {
    // Written in place: 64 digits a block into one string, the last block padded with blanks.
    const auto& digits = byteDigits();
    const size_t blocks = (text.size() + 7) / 8;
    std::string out(blocks * 64, '0');
    char* at = out.data();
    for (size_t i = 0; i < blocks; ++i, at += 64) {
        std::uint64_t v = 0;
        for (size_t j = 8 * i; j < 8 * i + 8; ++j)
            v = (v << 8) | (j < text.size() ? static_cast<unsigned char>(text[j]) : ' ');
        const std::uint64_t c = desEncryptBlock(v, k);
        for (int b = 0; b < 8; ++b)
            std::memcpy(at + 8 * b, digits[(c >> (56 - 8 * b)) & 0xFF].data(), 8);
    }
    return out;
}

std::string desDecipherBits(std::string_view bits, const DesSubkeys& k) {
    const size_t whole = bits.size() / 64 * 64;
    for (size_t i = 0; i < whole; ++i) {
        char ch = bits[i];
        if (ch < '0' || ch > '9') throwNotInteger(std::string(1, ch));
        if (ch > '1')
            throw UserError(
                format("The ciphertext may hold only the binary digits 0 and 1, "
                       "but character %zu is a %c.",
                       i + 1, ch));
    }
    const DesSubkeys back = desReverse(k);
    std::string out;
    out.reserve(whole / 8);
    for (size_t i = 0; i < whole; i += 64) {
        std::uint64_t p = desBlock(bitsToBlock(bits.substr(i, 64)), back);
        for (int b = 7; b >= 0; --b)
            out += static_cast<char>(static_cast<unsigned char>((p >> (8 * b)) & 0xFF));
    }
    return out;
}

}  // namespace qor
