#pragma once
// What a value of each kind writes under each data edit: the one rule for the
// walker's writes and for compiled layouts. A value the edit cannot show (a
// number under A, a string under I, F or E) fills the field with asterisks.
//
// The conversions are inline here so that a compiled layout, where the width
// and digits of each field are constants, gets code for that field alone. The
// common cases take the fast routes of decimal_digits.h; every other case (and
// the few values those cannot decide) takes the exact route of write_edits.cpp.
#include <cstdint>
#include <string_view>

#include "layout/decimal_digits.h"
#include "layout/decimal_real.h"
#include "layout/edit.h"
#include "layout/small_copy.h"
#include "layout/write_edits.h"

namespace layout {

namespace detail {

// The exact routes, for every case (write_edits.cpp).
char* writeFExact(char* out, int w, int d, int scale, double value);
char* writeEExact(char* out, int w, int d, int scale, double value);

[[gnu::always_inline]] inline char* blanks(char* out, std::size_t n) {
    fillChars(out, n, ' ');
    return out + n;
}

// Fw.d from q, the value times 10^d rounded: the last d digits of q are the
// decimals, those ahead of them the integer digits shown (none when q < 10^d).
[[gnu::always_inline]] inline char* placeFixed(char* out, int w, int d, bool negative, std::uint64_t q) {
    const int n = digitCount(q);
    const int intLength = n > d ? n - d : 0;
    const bool keepZero = intLength == 0 && d == 0;  // "0." rather than a bare point
    const int length = (negative ? 1 : 0) + (keepZero ? 1 : intLength) + 1 + d;
    if (length > w) return writeStars(out, w);
    char* o = blanks(out, static_cast<std::size_t>(w - length));
    if (negative) *o++ = '-';
    if (keepZero) *o++ = '0';
    char* const end = o + intLength + 1 + d;
    const std::uint64_t whole = digitsBefore(end, q, d);
    end[-d - 1] = '.';
    digitsBefore(end - d - 1, whole, intLength);
    return end;
}

// Ew.d at 0P (".DDDE+XX") or 1P ("D.DDDE+XX") from the s significant digits q
// and the exponent shown, when it has two digits and the field has room; null
// otherwise.
[[gnu::always_inline]] inline char* placeExponent(char* out, int w, int s, int scale, bool negative, std::uint64_t q,
                                                  int exponent) {
    const int magnitude = exponent < 0 ? -exponent : exponent;
    const int length = (negative ? 1 : 0) + s + 5;
    if (magnitude > 99 || length > w) return nullptr;
    char* o = blanks(out, static_cast<std::size_t>(w - length));
    if (negative) *o++ = '-';
    if (scale == 1) {
        const std::uint64_t first = digitsBefore(o + s + 1, q, s - 1);
        o[0] = static_cast<char>('0' + first);
        o[1] = '.';
    } else {
        o[0] = '.';
        digitsBefore(o + s + 1, q, s);
    }
    o += s + 1;
    o[0] = 'E';
    o[1] = exponent < 0 ? '-' : '+';
    std::memcpy(o + 2, kDigitPairs.c + 2 * magnitude, 2);
    return o + 4;
}

}  // namespace detail

[[gnu::always_inline]] inline char* fieldI(char* out, int w, std::int32_t value) {
    const bool negative = value < 0;
    const std::uint32_t magnitude =
        negative ? 0U - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    const int digits = magnitude == 0 ? 1 : detail::digitCount(magnitude);
    const int n = digits + (negative ? 1 : 0);
    if (n > w) return writeStars(out, w);
    char* o = detail::blanks(out, static_cast<std::size_t>(w - n));
    if (negative) *o++ = '-';
    detail::digitsOf<std::uint32_t>(o + digits, magnitude, digits);
    return o + digits;
}

[[gnu::always_inline]] inline char* fieldF(char* out, int w, int d, int scale, double value) {
    if (scale == 0 && d >= 0 && d <= 4) {
        const std::uint64_t bits = doubleBits(value) & ~detail::kSignBit;
        std::uint64_t q = 0;
        if ((bits >> 52) != 0x7FF && detail::fixedFast(bits, d, q)) return detail::placeFixed(out, w, d, value < 0, q);
    }
    return detail::writeFExact(out, w, d, scale, value);
}

[[gnu::always_inline]] inline char* fieldE(char* out, int w, int d, int scale, double value) {
    const int s = d + scale;
    if ((scale == 0 || scale == 1) && s >= 1 && s <= 17) {
        const std::uint64_t bits = doubleBits(value) & ~detail::kSignBit;
        const std::uint64_t biased = bits >> 52;
        std::uint64_t q = 0;
        int x = 0;
        if (biased - 1 < 0x7FE && detail::significantFast(bits, s, q, x))
            if (char* end = detail::placeExponent(out, w, s, scale, value < 0, q, x + 1 - scale)) return end;
    }
    return detail::writeEExact(out, w, d, scale, value);
}

// Each writes at `out`, which has room for w characters (A without a width:
// the string's length), and returns the end of what it wrote.
[[gnu::always_inline]] inline char* putIntField(char* out, Edit::Kind kind, int w, int d, int scale, std::int32_t v) {
    switch (kind) {
        case Edit::Kind::I: return fieldI(out, w, v);
        case Edit::Kind::F: return fieldF(out, w, d, scale, static_cast<double>(v));
        case Edit::Kind::E: return fieldE(out, w, d, scale, static_cast<double>(v));
        default: return writeStars(out, w);
    }
}

[[gnu::always_inline]] inline char* putRealField(char* out, Edit::Kind kind, int w, int d, int scale, double v) {
    if (kind == Edit::Kind::E) return fieldE(out, w, d, scale, v);
    if (kind == Edit::Kind::F) return fieldF(out, w, d, scale, v);
    return writeStars(out, w);
}

inline char* putCharsField(char* out, Edit::Kind kind, int w, std::string_view v) {
    if (kind == Edit::Kind::A) return writeA(out, w, v);
    return writeStars(out, w);
}

// Room a field needs.
inline std::size_t fieldRoom(Edit::Kind kind, int w, std::string_view chars) {
    return kind == Edit::Kind::A && w == 0 ? chars.size() : static_cast<std::size_t>(w);
}

}  // namespace layout
