#pragma once
// Avalanche tests: flip one bit of the key or of the plaintext block, encrypt again, and
// count the ciphertext bits that changed. Each function returns the count for every bit
// flipped in turn, bit 1 (the leftmost) first.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

// S-DES on one 8-bit block: the ten key bits (key 0 ... 1023) and the eight block bits.
std::vector<int> sdesKeyAvalanche(int key, unsigned char block);
std::vector<int> sdesPlaintextAvalanche(int key, unsigned char block);

// DES on the first 64-bit block of a text padded with blanks to whole blocks (an empty
// text is refused with std::invalid_argument): the 64 bits of that block, and the 56 key
// bits as PC-1 leaves them (1 ... 28 the half C, 29 ... 56 the half D), flipped before
// the rotations.
std::uint64_t desFirstBlock(std::string_view text);
std::vector<int> desPlaintextAvalanche(std::uint64_t block, std::uint64_t key64);
std::vector<int> desKeyAvalanche(std::uint64_t block, std::uint64_t key64);

// The mean of the counts.
double averageDifference(const std::vector<int>& counts);
// The shortest decimal that reads back as the same number, at most 15 significant digits:
// 31.34375 stays 31.34375 where six digits would round it.
std::string shortestDecimal(double x);

}  // namespace qor
