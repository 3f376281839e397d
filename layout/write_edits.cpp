#include "layout/write_edits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "layout/decimal_real.h"
#include "layout/scratch.h"
#include "layout/small_copy.h"
#include "layout/write_fields.h"

namespace layout {

namespace {

using detail::blanks;
using detail::digitCount;
using detail::digitsBefore;
using detail::kPow10;
using detail::U128;

// The integer work takes a * 10^p as m * 5^p * 2^(p - drop): in 128 bits up to
// p = 27, and in 192 bits from there up to p = 55 (5^55 < 2^128).
constexpr int kNarrowPower = 27;
constexpr int kMaxPower = 55;

constexpr auto kPow5 = [] {
    struct Table {
        U128 v[kMaxPower + 1];
    } t{};
    U128 x = 1;
    for (int p = 0; p <= kMaxPower; ++p, x *= 5) t.v[p] = x;
    return t;
}();

// About 9e18 / 10^p, the bound below which a * 10^p stays under 2^63; a bound a
// little off either way still keeps the result within 63 bits.
constexpr auto kLimits = [] {
    struct Table {
        double v[kMaxPower + 1];
    } t{};
    double power = 1;
    for (int p = 0; p <= kMaxPower; ++p, power *= 10) t.v[p] = 9.0e18 / power;
    return t;
}();

// round(n / 2^shift), half to even, for n = hi * 2^64 + lo and 0 < shift < 192,
// where the result is known to fit in 63 bits.
std::uint64_t roundedShift(U128 hi, std::uint64_t lo, int shift) {
    std::uint64_t whole = 0;
    bool above = false, exact = false;  // the rest against half of the unit
    if (shift < 64) {
        whole = static_cast<std::uint64_t>(hi << (64 - shift)) | (lo >> shift);
        const std::uint64_t rest = lo & ((1ULL << shift) - 1);
        const std::uint64_t half = 1ULL << (shift - 1);
        above = rest > half;
        exact = rest == half;
    } else if (shift == 64) {
        whole = static_cast<std::uint64_t>(hi);
        above = lo > (1ULL << 63);
        exact = lo == (1ULL << 63);
    } else {
        const int s = shift - 64;
        whole = static_cast<std::uint64_t>(hi >> s);
        const U128 rest = hi & ((static_cast<U128>(1) << s) - 1);
        const U128 half = static_cast<U128>(1) << (s - 1);
        above = rest > half || (rest == half && lo != 0);
        exact = rest == half && lo == 0;
    }
    if (above || (exact && (whole & 1) != 0)) ++whole;
    return whole;
}

// round(m * 5^p / 2^drop) for p beyond the narrow range, the product in three
// words: 53 bits times up to 128. Kept apart so the common case stays small.
[[gnu::noinline]] bool roundedWide(std::uint64_t m, int p, int drop, std::uint64_t& q) {
    const U128 power = kPow5.v[p];
    const U128 low = static_cast<U128>(m) * static_cast<std::uint64_t>(power);
    const U128 high = static_cast<U128>(m) * static_cast<std::uint64_t>(power >> 64);
    const U128 top = high + (low >> 64);  // the product shifted down 64 bits
    if (drop <= 0) return false;          // beyond 63 bits; the bound rules it out
    if (drop >= 192) {                    // the product is below 2^181: below half of the unit
        q = 0;
        return true;
    }
    q = roundedShift(top, static_cast<std::uint64_t>(low), drop);
    return true;
}

// round(a * 10^p), half to even, worked out on the exact binary value of a with
// wide integers; false when the result would not fit in 63 bits (to_chars then
// does the work). a is finite and not negative.
[[gnu::always_inline]] inline bool roundedScaled(double a, int p, std::uint64_t& q) {
    if (p < 0 || p > kMaxPower || !(a < kLimits.v[p])) return false;
    const std::uint64_t bits = doubleBits(a);
    const int biased = static_cast<int>(bits >> 52);
    std::uint64_t m = bits & ((1ULL << 52) - 1);
    int drop = 1074;  // a = m * 2^-drop
    if (biased != 0) {
        m |= 1ULL << 52;
        drop = 1075 - biased;
    }
    // a * 10^p = m * 5^p * 2^(p - drop)
    drop -= p;
    if (p > kNarrowPower) return roundedWide(m, p, drop, q);
    const U128 n = static_cast<U128>(m) * static_cast<std::uint64_t>(kPow5.v[p]);
    if (drop <= 0) {
        q = static_cast<std::uint64_t>(n << -drop);
        return true;
    }
    if (drop >= 128) {  // n < 2^116: below half of the unit
        q = 0;
        return true;
    }
    U128 whole = n >> drop;
    const U128 rest = n - (whole << drop);
    const U128 half = static_cast<U128>(1) << (drop - 1);
    if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
    q = static_cast<std::uint64_t>(whole);
    return true;
}

// The s significant digits of a > 0, rounded half to even, and its decimal exponent
// X (a is about D.DDD * 10^X); false when 64-bit integers cannot hold the work.
[[gnu::always_inline]] inline bool significantDigits(double a, int s, std::uint64_t& q, int& x) {
    if (s > 18) return false;
    // About floor(e2 * log10(2)): X or one less; a guess one too high fails the last check.
    const int e2 = static_cast<int>(doubleBits(a) >> 52) - 1023;
    x = (e2 * 78913) >> 18;
    if (!roundedScaled(a, s - 1 - x, q)) return false;
    if (q >= kPow10[s]) {
        // One digit too many, or a carry into a new digit: rounding one place further
        // left settles both.
        ++x;
        if (!roundedScaled(a, s - 1 - x, q)) return false;
        if (q == kPow10[s]) {
            q = kPow10[s - 1];
            ++x;
        }
    }
    return q >= kPow10[s - 1] && q < kPow10[s];
}

// F through the standard library's fixed form, for values beyond the integer work.
[[gnu::noinline]] char* writeFPrinted(char* out, int w, int d, int shift, bool negative, double a) {
    const int precision = d + shift;
    if (a != 0) {
        // More digits ahead of the point than the field holds: no need to print it.
        int e2 = 0;
        std::frexp(a, &e2);
        if ((e2 - 1) * 0.30103 + shift >= w) return writeStars(out, w);
    }
    const std::size_t size = static_cast<std::size_t>(w) + static_cast<std::size_t>(precision) + 32;
    char* text = scratch(size);
    const auto r = realToFixed(text, text + size, a, precision);
    if (r.ec != std::errc()) return writeStars(out, w);
    const char* end = r.ptr;
    const char* point = text;
    while (point < end && *point != '.') ++point;
    // Integer digits: those ahead of the point and the first `shift` after it.
    const char* intBegin = text;
    std::size_t intLength = static_cast<std::size_t>(point - text) + static_cast<std::size_t>(shift);
    while (intLength > 0 && (*intBegin == '0' || *intBegin == '.')) {
        if (*intBegin == '0') --intLength;
        ++intBegin;
    }
    const bool keepZero = intLength == 0 && d == 0;  // "0." rather than a bare point
    const std::size_t length = (negative ? 1 : 0) + (keepZero ? 1 : intLength) + 1 + static_cast<std::size_t>(d);
    if (length > static_cast<std::size_t>(w)) return writeStars(out, w);
    char* o = blanks(out, static_cast<std::size_t>(w) - length);
    if (negative) *o++ = '-';
    if (keepZero) *o++ = '0';
    // The integer digits may straddle the point of the printed text.
    for (const char* p = intBegin; intLength > 0; ++p) {
        if (*p == '.') continue;
        *o++ = *p;
        --intLength;
    }
    *o++ = '.';
    const char* frac = point < end ? point + 1 + shift : end;
    copyChars(o, frac, static_cast<std::size_t>(d));
    return o + d;
}

}  // namespace

char* writeStars(char* out, int w) {
    if (w <= 0) return out;
    fillChars(out, static_cast<std::size_t>(w), '*');
    return out + w;
}

char* writeI(char* out, int w, std::int32_t value) { return fieldI(out, w, value); }

char* detail::writeFExact(char* out, int w, int d, int scale, double value) {
    if (!std::isfinite(value)) return writeStars(out, w);
    const bool negative = value < 0;
    double a = std::fabs(value);
    int shift = 0;  // digits the point moves right after rounding
    if (scale > 0) {
        shift = scale;
    } else if (scale < 0) {
        a *= std::pow(10.0, scale);
    }
    std::uint64_t q = 0;
    if (!roundedScaled(a, d + shift, q)) return writeFPrinted(out, w, d, shift, negative, a);
    return detail::placeFixed(out, w, d, negative, q);
}

char* writeF(char* out, int w, int d, int scale, double value) { return fieldF(out, w, d, scale, value); }

namespace {

[[gnu::noinline]] char* writeEGeneral(char* out, int w, int d, int scale, double value) {
    if (!std::isfinite(value)) return writeStars(out, w);
    const int significant = scale > 0 ? d + 1 : d + scale;
    if (significant <= 0 || scale > d + 1) return writeStars(out, w);
    const bool negative = value < 0;
    const double a = std::fabs(value);
    // The significant digits as text, and the exponent of the first one.
    int exponent = 0;
    std::uint64_t q = 0;
    const char* text = nullptr;
    bool integer = false;  // the digits are q
    if (a == 0) {
        // all zeros
    } else if (significantDigits(a, significant, q, exponent)) {
        integer = true;
    } else {
        const std::size_t size = static_cast<std::size_t>(significant) + 32;
        char* printed = scratch(size);
        auto r = realToScientific(printed, printed + size, a, significant - 1);
        if (r.ec != std::errc()) return writeStars(out, w);
        // "D.DDDe+XX" (no point when one digit is asked for): drop the point in place.
        char* e = r.ptr - 1;
        while (*e != 'e') --e;
        exponent = 0;
        for (const char* p = e + 2; p < r.ptr; ++p) exponent = exponent * 10 + (*p - '0');
        if (e[1] == '-') exponent = -exponent;
        if (significant > 1) std::copy(printed + 2, e, printed + 1);
        text = printed;
    }
    // Shown as .DDD * 10^(X+1) at 0P; kP moves k digits ahead of the point.
    exponent = a == 0 ? 0 : exponent + 1 - scale;
    const int magnitude = std::abs(exponent);
    if (magnitude > 999) return writeStars(out, w);
    const std::size_t mantissa =
        static_cast<std::size_t>(significant) + 1 + (scale < 0 ? static_cast<std::size_t>(-scale) : 0);
    const std::size_t length = (negative ? 1 : 0) + mantissa + 4;
    if (length > static_cast<std::size_t>(w)) return writeStars(out, w);
    char* o = blanks(out, static_cast<std::size_t>(w) - length);
    if (negative) *o++ = '-';
    // `count` digits of the value from digit `from` on.
    auto digits = [&](int from, int count) {
        if (text != nullptr) {
            copyChars(o, text + from, static_cast<std::size_t>(count));
        } else {
            fillChars(o, static_cast<std::size_t>(count), '0');
        }
        o += count;
    };
    if (integer) {
        if (scale > 0) {
            char* const end = o + significant + 1;
            const std::uint64_t ahead = digitsBefore(end, q, significant - scale);
            end[scale - significant - 1] = '.';
            digitsBefore(o + scale, ahead, scale);
            o = end;
        } else {
            *o++ = '.';
            fillChars(o, static_cast<std::size_t>(-scale), '0');
            o -= scale;
            digitsBefore(o + significant, q, significant);
            o += significant;
        }
    } else if (scale > 0) {
        digits(0, scale);
        *o++ = '.';
        digits(scale, significant - scale);
    } else {
        *o++ = '.';
        fillChars(o, static_cast<std::size_t>(-scale), '0');
        o -= scale;
        digits(0, significant);
    }
    if (magnitude <= 99) *o++ = 'E';
    *o++ = exponent < 0 ? '-' : '+';
    if (magnitude > 99) *o++ = static_cast<char>('0' + magnitude / 100);
    std::memcpy(o, detail::kDigitPairs.c + 2 * (magnitude % 100), 2);
    return o + 2;
}

}  // namespace

char* detail::writeEExact(char* out, int w, int d, int scale, double value) {
    // The report's own case: 0P or 1P, a nonzero finite value whose digits the
    // integer work gives, a two-digit exponent, room enough.
    const double a = std::fabs(value);
    if ((scale == 0 || scale == 1) && d + scale >= 1 && d <= 17 && a != 0 && a <= std::numeric_limits<double>::max()) {
        const int significant = d + scale;
        std::uint64_t q = 0;
        int x = 0;
        if (significantDigits(a, significant, q, x))
            if (char* end = detail::placeExponent(out, w, significant, scale, value < 0, q, x + 1 - scale)) return end;
    }
    return writeEGeneral(out, w, d, scale, value);
}

char* writeE(char* out, int w, int d, int scale, double value) { return fieldE(out, w, d, scale, value); }

char* writeA(char* out, int w, std::string_view value) {
    if (w == 0) {
        copyChars(out, value.data(), value.size());
        return out + value.size();
    }
    const std::size_t width = static_cast<std::size_t>(w);
    if (value.size() < width) {
        char* o = blanks(out, width - value.size());
        copyChars(o, value.data(), value.size());
        return o + value.size();
    }
    copyChars(out, value.data(), width);
    return out + width;
}

namespace {

// Appends through a pointer form, given the most it can write.
template <class Write>
void append(std::string& out, std::size_t most, Write write) {
    const std::size_t before = out.size();
    out.resize(before + most);
    char* end = write(out.data() + before);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

}  // namespace

void writeI(std::string& out, int w, std::int32_t value) {
    append(out, static_cast<std::size_t>(w), [&](char* o) { return writeI(o, w, value); });
}
void writeF(std::string& out, int w, int d, int scale, double value) {
    append(out, static_cast<std::size_t>(w), [&](char* o) { return writeF(o, w, d, scale, value); });
}
void writeE(std::string& out, int w, int d, int scale, double value) {
    append(out, static_cast<std::size_t>(w), [&](char* o) { return writeE(o, w, d, scale, value); });
}
void writeA(std::string& out, int w, std::string_view value) {
    const std::size_t most = w == 0 ? value.size() : static_cast<std::size_t>(w);
    append(out, most, [&](char* o) { return writeA(o, w, value); });
}
void writeStars(std::string& out, int w) { out.append(static_cast<std::size_t>(w), '*'); }

}  // namespace layout
