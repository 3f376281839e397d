#pragma once
// Decimal digits for the output conversions: integers written two digits at a
// time from a table of pairs, and doubles rounded to a number of digits, half
// to even on their exact binary value, with a few integer multiplications.
//
// The rounding of a double to s significant digits follows the fixed-precision
// idea of Ryu printf (Ulf Adams, "Ryu revisited: printf floating point
// conversion", OOPSLA 2019) in its simplest form: the value times a 128-bit
// power of ten gives the digits and enough of the fraction to round on, except
// when the fraction lies within the power's error of one half; those few
// values (exact ties among them) are left to the exact route.
#include <bit>
#include <cstdint>
#include <cstring>

#include "layout/powers_of_ten.h"

namespace layout::detail {

inline constexpr std::uint64_t kPow10[20] = {
    1ULL,
    10ULL,
    100ULL,
    1000ULL,
    10000ULL,
    100000ULL,
    1000000ULL,
    10000000ULL,
    100000000ULL,
    1000000000ULL,
    10000000000ULL,
    100000000000ULL,
    1000000000000ULL,
    10000000000000ULL,
    100000000000000ULL,
    1000000000000000ULL,
    10000000000000000ULL,
    100000000000000000ULL,
    1000000000000000000ULL,
    10000000000000000000ULL,
};

// "00" to "99".
inline constexpr struct DigitPairs {
    char c[200];
} kDigitPairs = [] {
    DigitPairs t{};
    for (int k = 0; k < 100; ++k) {
        t.c[2 * k] = static_cast<char>('0' + k / 10);
        t.c[2 * k + 1] = static_cast<char>('0' + k % 10);
    }
    return t;
}();

// The n lowest decimal digits of v, zeros ahead when v has fewer, ending at end;
// returns the digits left over, v / 10^n.
template <class U>
[[gnu::always_inline]] inline U digitsOf(char* end, U v, int n) {
    while (n >= 2) {
        const U r = v % 100;
        v /= 100;
        end -= 2;
        std::memcpy(end, kDigitPairs.c + 2 * r, 2);
        n -= 2;
    }
    if (n > 0) {
        *--end = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    return v;
}

// The same; narrow values take the cheaper 32-bit divisions.
[[gnu::always_inline]] inline std::uint64_t digitsBefore(char* end, std::uint64_t v, int n) {
    if (v <= 0xFFFFFFFFULL) return digitsOf<std::uint32_t>(end, static_cast<std::uint32_t>(v), n);
    return digitsOf<std::uint64_t>(end, v, n);
}

// Decimal digits of v; none for 0.
inline int digitCount(std::uint64_t v) {
    const int t = (std::bit_width(v) * 1233) >> 12;
    return t - (v < kPow10[t] ? 1 : 0) + 1;
}

using U128 = unsigned __int128;

inline constexpr std::uint64_t kSignBit = 1ULL << 63;
inline constexpr std::uint64_t kFractionBits = (1ULL << 52) - 1;

// The s significant digits (1 <= s <= 17) of the positive normal double whose
// bits are given, as q in [10^(s-1), 10^s), and its decimal exponent x (the
// value is about q * 10^(x-s+1)). False when the route cannot decide.
[[gnu::always_inline]] inline bool significantFast(std::uint64_t bits, int s, std::uint64_t& q, int& x) {
    const int biased = static_cast<int>(bits >> 52);
    // floor(log10(2^e)) for every normal exponent e (checked over all of them).
    const int guess = ((biased - 1023) * 78913) >> 18;
    const PowerOfTen& c = powerOfTen(s - 1 - guess);
    // value * 10^p = m * c * 2^-shift, m the 53-bit significand moved to the top of 64.
    const std::uint64_t m = ((bits & kFractionBits) | (1ULL << 52)) << 11;
    const int shift = 1086 - biased - c.exp2;
    const int r = shift - 128;  // fraction bits in the top word of the product
    if (r < 1 || r > 63) return false;
    const U128 low = static_cast<U128>(m) * c.lo;
    const U128 mid = static_cast<U128>(m) * c.hi + (low >> 64);
    const std::uint64_t top = static_cast<std::uint64_t>(mid >> 64);
    const std::uint64_t next = static_cast<std::uint64_t>(mid);
    // The product is the exact one plus less than one unit of `next`; only a
    // fraction right at one half (in every bit above `next`) leaves doubt.
    std::uint64_t whole = top >> r;
    const std::uint64_t rest = top & ((1ULL << r) - 1);
    bool up = false;
    x = guess;
    if (whole < kPow10[s]) {
        const std::uint64_t half = 1ULL << (r - 1);
        if (rest != half) {
            up = rest > half;
        } else if (next != 0) {
            up = true;
        } else {
            return false;
        }
    } else {
        // One digit more than asked: round at the last of the s digits.
        if (whole >= kPow10[s + 1]) return false;
        const std::uint64_t digit = whole % 10;
        whole /= 10;
        ++x;
        if (digit != 5) {
            up = digit > 5;
        } else if ((rest | next) != 0) {
            up = true;
        } else {
            return false;
        }
    }
    q = whole + (up ? 1 : 0);
    if (q == kPow10[s]) {
        q = kPow10[s - 1];
        ++x;
    }
    return q >= kPow10[s - 1];
}

// round(value * 10^d), half to even, for 0 <= d <= 4, of the finite positive
// double whose bits are given: exact in 64 bits, as m * 5^d < 2^63. False when
// the value is 2^52 / 10^d or more.
[[gnu::always_inline]] inline bool fixedFast(std::uint64_t bits, int d, std::uint64_t& q) {
    const int biased = static_cast<int>(bits >> 52);
    std::uint64_t m = bits & kFractionBits;
    int shift = 1074 - d;  // value * 10^d = m * 5^d * 2^-shift
    if (biased != 0) {
        m |= 1ULL << 52;
        shift = 1075 - biased - d;
    }
    if (shift <= 0) return false;
    if (shift >= 64) {  // below 2^63 / 2^64: under one half
        q = 0;
        return true;
    }
    constexpr std::uint64_t kPow5[5] = {1, 5, 25, 125, 625};
    const std::uint64_t n = m * kPow5[d];
    const std::uint64_t half = 1ULL << (shift - 1);
    const std::uint64_t rest = n & ((half << 1) - 1);
    q = n >> shift;
    if (rest > half || (rest == half && (q & 1) != 0)) ++q;
    return true;
}

}  // namespace layout::detail
