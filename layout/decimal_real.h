#pragma once
// Decimal text to float or double, rounded once and correctly, like
// std::from_chars. Where the standard library lacks from_chars for floating
// types (libc++ before 17, as in the WebAssembly build), strtof/strtod in the
// C locale do it: both round correctly, so the bits are the same.
#include <system_error>

namespace layout {

struct DecimalRead {
    const char* ptr;
    std::errc ec;
};

// [first, last) holds "[-]digits[.digits][e[+-]digits]"; ptr is where the number ended.
DecimalRead decimalToReal(const char* first, const char* last, double& value);
DecimalRead decimalToReal(const char* first, const char* last, float& value);

// The C-library path alone, so that it can be checked against from_chars where both exist.
DecimalRead decimalByStrtod(const char* first, const char* last, double& value);
DecimalRead decimalByStrtod(const char* first, const char* last, float& value);

}  // namespace layout
