#pragma once
// Decimal text to float or double and back, rounded once and correctly, like
// std::from_chars and std::to_chars. Where the standard library lacks them
// for floating types (libc++ 14, as in the WebAssembly build), strtof/strtod
// and snprintf in the C locale do it: both round correctly, so the bits and
// the digits are the same.
#include <bit>
#include <cstdint>
#include <system_error>

namespace layout {

struct DecimalRead {
    const char* ptr;
    std::errc ec;
};

struct DecimalWrite {
    char* ptr;
    std::errc ec;
};

// [first, last) holds "[-]digits[.digits][e[+-]digits]"; ptr is where the number ended.
DecimalRead decimalToReal(const char* first, const char* last, double& value);
DecimalRead decimalToReal(const char* first, const char* last, float& value);

// value with `precision` digits after the point, as to_chars with
// chars_format::fixed or ::scientific ("1.25e+03") writes it.
DecimalWrite realToFixed(char* first, char* last, double value, int precision);
DecimalWrite realToScientific(char* first, char* last, double value, int precision);

// The bits of a double (std::bit_cast, which libc++ 14 lacks).
constexpr std::uint64_t doubleBits(double value) {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<std::uint64_t>(value);
#else
    return __builtin_bit_cast(std::uint64_t, value);
#endif
}

// The C-library paths alone, so that it can be checked against from_chars where both exist.
DecimalRead decimalByStrtod(const char* first, const char* last, double& value);
DecimalRead decimalByStrtod(const char* first, const char* last, float& value);
DecimalWrite realBySnprintf(char* first, char* last, double value, int precision, bool scientific);

}  // namespace layout
