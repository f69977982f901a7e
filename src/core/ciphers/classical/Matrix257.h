#pragma once
// Matrix arithmetic modulo 257, the prime just above the byte range, so that every
// character code 0..255 is a residue and every non-zero residue has an inverse. Used by
// the Hill cipher, its matrix tool and its known-plaintext attack.
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace qor {

constexpr int kHillModulus = 257;

// x reduced to 0..256, negative numbers included.
int mod257(long long x);
// The w with v * w = 1 (mod 257) for v in 1..256; 0 maps to 0. v is reduced first.
int inverse257(long long v);

class Matrix257 {
public:
    Matrix257() = default;
    Matrix257(int rows, int cols);  // all zeros
    // Entries row by row, each reduced modulo 257.
    Matrix257(int rows, int cols, const std::vector<long long>& entries);
    Matrix257(std::initializer_list<std::initializer_list<long long>> rows);
    static Matrix257 identity(int n);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    // 0-based; entries are always kept in 0..256.
    int at(int r, int c) const { return cells_[index(r, c)]; }
    void set(int r, int c, long long v) { cells_[index(r, c)] = mod257(v); }
    const std::vector<int>& entries() const { return cells_; }  // row by row

    bool operator==(const Matrix257&) const = default;

private:
    size_t index(int r, int c) const;
    int rows_ = 0, cols_ = 0;
    std::vector<int> cells_;
};

// a x b modulo 257; std::invalid_argument when the shapes do not fit.
Matrix257 multiply(const Matrix257& a, const Matrix257& b);

// Gauss-Jordan elimination on a, with the identity as companion. For an invertible a the
// result is its inverse; otherwise a pivot stays 0 and the result is not an inverse, which
// CheckInverse reveals. std::invalid_argument for a matrix that is not square.
Matrix257 MatrixInverse(const Matrix257& a);
// a x b is the identity modulo 257.
bool CheckInverse(const Matrix257& a, const Matrix257& b);
// The inverse when there is one.
std::optional<Matrix257> invert(const Matrix257& a);

// One line per row, each entry preceded by one blank: " 1 0".
std::vector<std::string> matrixLines(const Matrix257& m);

}  // namespace qor
