#include "ciphers/block/Avalanche.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <stdexcept>
#include <string>

#include "ciphers/block/DES.h"
#include "ciphers/block/SDES.h"

namespace qor {

std::vector<int> sdesKeyAvalanche(int key, unsigned char block) {
    const unsigned c0 = sdesEncrypt(block, sdesSubkeys(key));
    std::vector<int> d;
    for (int i = 1; i <= 10; ++i) {
        const int flipped = key ^ (1 << (10 - i));
        d.push_back(std::popcount(c0 ^ sdesEncrypt(block, sdesSubkeys(flipped))));
    }
    return d;
}

std::vector<int> sdesPlaintextAvalanche(int key, unsigned char block) {
    const SdesSubkeys k = sdesSubkeys(key);
    const unsigned c0 = sdesEncrypt(block, k);
    std::vector<int> d;
    for (int i = 1; i <= 8; ++i)
        d.push_back(std::popcount(c0 ^ sdesEncrypt(block ^ (1u << (8 - i)), k)));
    return d;
}

std::uint64_t desFirstBlock(std::string_view text) {
    if (text.empty()) throw std::invalid_argument("no plaintext block");
    std::string block(text.substr(0, 8));
    block.resize(8, ' ');
    return desKeyBits(block);
}

std::vector<int> desPlaintextAvalanche(std::uint64_t block, std::uint64_t key64) {
    const DesSubkeys k = desKeySchedule(key64);
    const std::uint64_t c0 = desEncryptBlock(block, k);
    std::vector<int> d;
    for (int j = 1; j <= 64; ++j)
        d.push_back(std::popcount(c0 ^ desEncryptBlock(block ^ (std::uint64_t{1} << (64 - j)), k)));
    return d;
}

std::vector<int> desKeyAvalanche(std::uint64_t block, std::uint64_t key64) {
    const std::uint64_t cd = desPC1(key64);
    const std::uint64_t c0 = desEncryptBlock(block, desSubkeysFromCD(cd));
    std::vector<int> d;
    for (int j = 1; j <= 56; ++j) {
        const DesSubkeys k = desSubkeysFromCD(cd ^ (std::uint64_t{1} << (56 - j)));
        d.push_back(std::popcount(c0 ^ desEncryptBlock(block, k)));
    }
    return d;
}

double averageDifference(const std::vector<int>& counts) {
    if (counts.empty()) return 0;
    return static_cast<double>(std::accumulate(counts.begin(), counts.end(), 0)) /
           static_cast<double>(counts.size());
}

std::string shortestDecimal(double x) {
    char buf[32];
    for (int digits = 1; digits <= 15; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, x);
        if (std::strtod(buf, nullptr) == x) break;
    }
    return buf;
}

}  // namespace qor
