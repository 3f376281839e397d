#include "layout/write_edits.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "layout/scratch.h"

namespace layout {

namespace {

void pad(std::string& out, std::size_t n) { out.append(n, ' '); }

constexpr std::uint64_t kPow10[20] = {
    1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL, 100000000ULL,
    1000000000ULL, 10000000000ULL, 100000000000ULL, 1000000000000ULL, 10000000000000ULL,
    100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL, 100000000000000000ULL,
    1000000000000000000ULL, 10000000000000000000ULL,
};

// round(a * 10^p), half to even, worked out on the exact binary value of a with
// 128-bit integers; false when the result would not fit in 63 bits (to_chars then
// does the work). a is finite and not negative.
bool roundedScaled(double a, int p, std::uint64_t& q) {
    if (p < 0 || p > 19 || !(a < 9.0e18 / static_cast<double>(kPow10[p]))) return false;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(a);
    const int biased = static_cast<int>(bits >> 52);
    std::uint64_t m = bits & ((1ULL << 52) - 1);
    int drop = 1074;  // a = m * 2^-drop
    if (biased != 0) {
        m |= 1ULL << 52;
        drop = 1075 - biased;
    }
    const unsigned __int128 n = static_cast<unsigned __int128>(m) * kPow10[p];
    if (drop <= 0) {
        q = static_cast<std::uint64_t>(n << -drop);
        return true;
    }
    if (drop >= 128) {  // n < 2^117: below half of the unit
        q = 0;
        return true;
    }
    unsigned __int128 whole = n >> drop;
    const unsigned __int128 rest = n - (whole << drop);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (drop - 1);
    if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
    q = static_cast<std::uint64_t>(whole);
    return true;
}

// The s significant digits of a > 0, rounded half to even, and its decimal exponent
// X (a is about D.DDD * 10^X); false when 64-bit integers cannot hold the work.
bool significantDigits(double a, int s, std::uint64_t& q, int& x) {
    if (s > 18) return false;
    // About floor(e2 * log10(2)): X or one less; a guess one too high fails the last check.
    const int e2 = static_cast<int>(std::bit_cast<std::uint64_t>(a) >> 52) - 1023;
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

}  // namespace

void writeStars(std::string& out, int w) { out.append(static_cast<std::size_t>(w), '*'); }

void writeI(std::string& out, int w, std::int32_t value) {
    char digits[16];
    auto r = std::to_chars(digits, digits + sizeof digits, value);
    std::size_t n = static_cast<std::size_t>(r.ptr - digits);
    if (n > static_cast<std::size_t>(w)) return writeStars(out, w);
    pad(out, static_cast<std::size_t>(w) - n);
    out.append(digits, n);
}

void writeF(std::string& out, int w, int d, int scale, double value) {
    if (!std::isfinite(value)) return writeStars(out, w);
    const bool negative = value < 0;
    double a = std::fabs(value);
    int shift = 0;  // digits the point moves right after rounding
    if (scale > 0) {
        shift = scale;
    } else if (scale < 0) {
        a *= std::pow(10.0, scale);
    }
    const int precision = d + shift;
    // The value printed with `precision` decimals: "III.FFF" (no point when precision is 0).
    char local[64];
    char* text = local;
    const char* end = nullptr;
    std::uint64_t q = 0;
    if (roundedScaled(a, precision, q)) {
        char digits[24];
        const auto r = std::to_chars(digits, digits + sizeof digits, q);
        const int n = static_cast<int>(r.ptr - digits);
        char* o = local;
        if (n > precision) {
            o = std::copy(digits, digits + (n - precision), o);
        } else {
            *o++ = '0';
        }
        if (precision > 0) {
            *o++ = '.';
            for (int k = n; k < precision; ++k) *o++ = '0';
            const int fromDigit = n > precision ? n - precision : 0;
            o = std::copy(digits + fromDigit, r.ptr, o);
        }
        end = o;
    } else {
        if (a != 0) {
            // More digits ahead of the point than the field holds: no need to print it.
            int e2 = 0;
            std::frexp(a, &e2);
            if ((e2 - 1) * 0.30103 + shift >= w) return writeStars(out, w);
        }
        const std::size_t size = static_cast<std::size_t>(w) + static_cast<std::size_t>(precision) + 32;
        text = scratch(size);
        const auto r = std::to_chars(text, text + size, a, std::chars_format::fixed, precision);
        if (r.ec != std::errc()) return writeStars(out, w);
        end = r.ptr;
    }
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
    pad(out, static_cast<std::size_t>(w) - length);
    if (negative) out.push_back('-');
    if (keepZero) out.push_back('0');
    // The integer digits may straddle the point of the printed text.
    for (const char* p = intBegin; intLength > 0; ++p) {
        if (*p == '.') continue;
        out.push_back(*p);
        --intLength;
    }
    out.push_back('.');
    const char* frac = point < end ? point + 1 + shift : end;
    out.append(frac, static_cast<std::size_t>(d));
}

void writeE(std::string& out, int w, int d, int scale, double value) {
    if (!std::isfinite(value)) return writeStars(out, w);
    const int significant = scale > 0 ? d + 1 : d + scale;
    if (significant <= 0 || scale > d + 1) return writeStars(out, w);
    const bool negative = value < 0;
    const double a = std::fabs(value);
    // The significant digits, and the exponent of the first one.
    char local[64];
    char* text = local;
    int exponent = 0;
    std::uint64_t q = 0;
    if (a == 0) {
        if (static_cast<std::size_t>(significant) > sizeof local) text = scratch(static_cast<std::size_t>(significant));
        std::fill(text, text + significant, '0');
    } else if (significantDigits(a, significant, q, exponent)) {
        std::to_chars(local, local + sizeof local, q);
    } else {
        const std::size_t size = static_cast<std::size_t>(significant) + 32;
        char* printed = size <= sizeof local ? local : scratch(size);
        auto r = std::to_chars(printed, printed + size, a, std::chars_format::scientific, significant - 1);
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
    const std::size_t mantissa = static_cast<std::size_t>(significant) + 1 + (scale < 0 ? static_cast<std::size_t>(-scale) : 0);
    const std::size_t length = (negative ? 1 : 0) + mantissa + 4;
    if (length > static_cast<std::size_t>(w)) return writeStars(out, w);
    pad(out, static_cast<std::size_t>(w) - length);
    if (negative) out.push_back('-');
    if (scale > 0) {
        out.append(text, static_cast<std::size_t>(scale));
        out.push_back('.');
        out.append(text + scale, static_cast<std::size_t>(significant - scale));
    } else {
        out.push_back('.');
        out.append(static_cast<std::size_t>(-scale), '0');
        out.append(text, static_cast<std::size_t>(significant));
    }
    if (magnitude <= 99) out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    if (magnitude > 99) out.push_back(static_cast<char>('0' + magnitude / 100));
    out.push_back(static_cast<char>('0' + magnitude / 10 % 10));
    out.push_back(static_cast<char>('0' + magnitude % 10));
}

void writeA(std::string& out, int w, std::string_view value) {
    if (w == 0) {
        out.append(value);
        return;
    }
    const std::size_t width = static_cast<std::size_t>(w);
    if (value.size() < width) {
        pad(out, width - value.size());
        out.append(value);
    } else {
        out.append(value.substr(0, width));
    }
}

}  // namespace layout
