#pragma once
// RC4: the key schedule and the key stream as free functions, and the RC4 window, which
// shows the expanded key K, the scheduled state S and the key stream, and enciphers the
// plaintext pane into lines of binary digits (the same form as the LFSR stream cipher)
// and back. Nothing of the key stream is dropped: this is RC4 as published.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/Tool.h"

namespace qor {

using Rc4State = std::array<std::uint8_t, 256>;

// K: the key bytes repeated to fill 256 entries. std::invalid_argument for an empty key.
Rc4State rc4KeyTable(const std::vector<std::uint8_t>& key);
// S after the key schedule, starting from the identity.
Rc4State rc4KeySchedule(const std::vector<std::uint8_t>& key);
// n bytes of key stream from S, with i and j starting at 0; S is advanced.
std::vector<std::uint8_t> rc4KeyStream(Rc4State& s, size_t n);
// At least bits binary digits of key stream: whole bytes, each as eight digits, most
// significant first (so a count is rounded up to a multiple of 8; 0 or less gives "").
std::string rc4KeyStreamBits(Rc4State& s, long long bits);
// The standard enciphering (and deciphering) of data under key.
std::string rc4Crypt(const std::vector<std::uint8_t>& key, std::string_view data);

// The "RC4 Stream Cipher" window.
class TRC4Form : public Tool {
public:
    explicit TRC4Form(Workbench& wb);
    void InitializeKey1Click();
    void Create1Click();
    void Encipher1Click();
    void Decipher1Click();

    // A number 0 ... 255 as its eight binary digits, most significant first.
    static std::string NtoB(int n);

    // Longest key stream that Create makes from a typed size; Encipher and Decipher make
    // as much as their text needs.
    static constexpr long long kMaxStreamBits = 1'000'000;

    const Rc4State& state() const { return S_; }
    const std::string& keyStream() const { return keyStream_; }

private:
    void createStream(long long bits);
    Rc4State S_{};
    std::string keyStream_;
};

}  // namespace qor
