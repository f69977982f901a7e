#include "ciphers/classical/PlayfairSquare.h"

namespace qor {

PlayfairSquare::PlayfairSquare() : PlayfairSquare(std::string{}) {}

PlayfairSquare PlayfairSquare::fromKeyword(const std::string& keyword) {
    return PlayfairSquare(keyword);
}

PlayfairSquare PlayfairSquare::fromCells(const std::array<char, 25>& cells) {
    PlayfairSquare sq;
    sq.cells_ = cells;
    sq.pos_.fill(-1);
    for (int p = 24; p >= 0; --p) {
        char ch = cells[p];
        if (ch >= 'a' && ch <= 'z') sq.pos_[ch - 'a'] = static_cast<signed char>(p);
    }
    return sq;
}

PlayfairSquare::PlayfairSquare(const std::string& keyword) {
    bool taken[26] = {};
    taken['j' - 'a'] = true;  // j shares the cell of i, so it never enters the square
    pos_.fill(-1);
    int filled = 0;
    auto put = [&](int letter) {
        taken[letter] = true;
        pos_[letter] = static_cast<signed char>(filled);
        cells_[filled++] = static_cast<char>('a' + letter);
    };
    for (unsigned char ch : keyword) {
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<unsigned char>(ch + 32);
        if (ch >= 'a' && ch <= 'z' && !taken[ch - 'a']) put(ch - 'a');
    }
    for (int l = 0; l < 26; ++l)
        if (!taken[l]) put(l);
}

int PlayfairSquare::row(char letter) const {
    if (letter < 'a' || letter > 'z') return -1;
    int p = pos_[letter - 'a'];
    return p < 0 ? -1 : p / 5;
}

int PlayfairSquare::column(char letter) const {
    if (letter < 'a' || letter > 'z') return -1;
    int p = pos_[letter - 'a'];
    return p < 0 ? -1 : p % 5;
}

}  // namespace qor
