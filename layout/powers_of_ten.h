#pragma once
// Powers of ten as 128-bit significands, for converting doubles to decimal
// digits with two multiplications: 10^p is about (hi * 2^64 + lo) * 2^exp2,
// with the significand in [2^127, 2^128) and rounded up, so that it is never
// below the power it stands for and at most one unit of its last bit above.
// Exact for 0 <= p <= 55, where 5^p fits in 128 bits.
#include <cstdint>

namespace layout::detail {

struct PowerOfTen {
    std::uint64_t hi, lo;
    std::int32_t exp2;
};

// Every power a double's digits need: 10^-307 (for 17 digits of the largest
// values) to 10^324 (one digit of the smallest normal ones).
inline constexpr int kMinPowerOfTen = -307;
inline constexpr int kMaxPowerOfTen = 324;

struct PowersOfTen {
    PowerOfTen v[kMaxPowerOfTen - kMinPowerOfTen + 1];
};
extern const PowersOfTen kPowersOfTen;

inline const PowerOfTen& powerOfTen(int p) { return kPowersOfTen.v[p - kMinPowerOfTen]; }

}  // namespace layout::detail
