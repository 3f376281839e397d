// The table of powers of ten, worked out exactly with wide integers while the
// program compiles.
#include "layout/powers_of_ten.h"

#include <cstddef>

namespace layout::detail {

namespace {

using U128 = unsigned __int128;

// An unsigned integer of kWords 64-bit words, least significant first.
constexpr std::size_t kWords = 16;
struct Wide {
    std::uint64_t w[kWords]{};

    constexpr int bitLength() const {
        for (std::size_t k = kWords; k-- > 0;)
            if (w[k] != 0) {
                int n = 64;
                while ((w[k] >> (n - 1)) == 0) --n;
                return static_cast<int>(k) * 64 + n;
            }
        return 0;
    }
    constexpr bool bit(int n) const { return n >= 0 && ((w[n / 64] >> (n % 64)) & 1) != 0; }
    constexpr void multiply(std::uint64_t f) {
        std::uint64_t carry = 0;
        for (std::uint64_t& x : w) {
            const U128 t = static_cast<U128>(x) * f + carry;
            x = static_cast<std::uint64_t>(t);
            carry = static_cast<std::uint64_t>(t >> 64);
        }
    }
    // floor(this / d): a floor of a floor is the floor of the whole quotient.
    constexpr void divide(std::uint64_t d) {
        U128 rest = 0;
        for (std::size_t k = kWords; k-- > 0;) {
            const U128 t = (rest << 64) | w[k];
            w[k] = static_cast<std::uint64_t>(t / d);
            rest = t % d;
        }
    }
    // The 128 bits from bit `low` up (bits below 0 read as zeros), and whether
    // any bit below `low` is set.
    constexpr U128 top(int low, bool& below) const {
        U128 v = 0;
        for (int b = 127; b >= 0; --b) v = (v << 1) | (bit(low + b) ? 1u : 0u);
        below = false;
        for (int b = 0; b < low && !below; ++b) below = bit(b);
        return v;
    }
};

// n = c * 2^shift with c in [2^127, 2^128), rounded up when inexact is true or
// bits are dropped; the result's power of two is `scale` plus the shift.
constexpr PowerOfTen normalised(const Wide& n, bool inexact, int scale) {
    const int low = n.bitLength() - 128;
    bool below = false;
    U128 c = n.top(low, below);
    int exp2 = low + scale;
    if (below || inexact) {
        ++c;
        if (c == 0) {  // carried out of 128 bits
            c = static_cast<U128>(1) << 127;
            ++exp2;
        }
    }
    return {static_cast<std::uint64_t>(c >> 64), static_cast<std::uint64_t>(c), exp2};
}

constexpr int kCount = kMaxPowerOfTen - kMinPowerOfTen + 1;
// 2^kFraction / 5^307 still has well over 128 bits.
constexpr int kFraction = 896;

constexpr PowersOfTen makeTable() {
    PowersOfTen t{};
    // 10^p = 5^p * 2^p.
    Wide five{};
    five.w[0] = 1;
    for (int p = 0; p <= kMaxPowerOfTen; ++p) {
        t.v[p - kMinPowerOfTen] = normalised(five, false, p);
        five.multiply(5);
    }
    // 10^-q = (2^kFraction / 5^q) * 2^(-kFraction - q); 5^q never divides 2^kFraction.
    Wide inverse{};
    inverse.w[kFraction / 64] = 1ULL << (kFraction % 64);
    for (int q = 1; q <= -kMinPowerOfTen; ++q) {
        inverse.divide(5);
        t.v[-q - kMinPowerOfTen] = normalised(inverse, true, -kFraction - q);
    }
    return t;
}

}  // namespace

constinit const PowersOfTen kPowersOfTen = makeTable();

}  // namespace layout::detail
