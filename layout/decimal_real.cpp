#include "layout/decimal_real.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <locale.h>  // newlocale, strtod_l: POSIX

namespace layout {

namespace {

locale_t cLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

double strtoReal(const char* s, char** end, double*) { return strtod_l(s, end, cLocale()); }
float strtoReal(const char* s, char** end, float*) { return strtof_l(s, end, cLocale()); }

// strtod wants a terminated text and reads more forms than from_chars (blanks,
// hexadecimal, "inf"), so it gets a copy of the leading decimal number alone.
template <class T>
DecimalRead byStrtod(const char* first, const char* last, T& value) {
    const char* p = first;
    auto digits = [&] {
        const char* from = p;
        while (p < last && *p >= '0' && *p <= '9') ++p;
        return p - from;
    };
    if (p < last && *p == '-') ++p;
    auto n = digits();
    if (p < last && *p == '.') {
        ++p;
        n += digits();
    }
    if (n == 0) return {first, std::errc::invalid_argument};
    if (p < last && (*p == 'e' || *p == 'E')) {
        const char* mantissaEnd = p;
        ++p;
        if (p < last && (*p == '+' || *p == '-')) ++p;
        if (digits() == 0) p = mantissaEnd;
    }
    const std::string text(first, p);
    char* end = nullptr;
    errno = 0;
    const T v = strtoReal(text.c_str(), &end, static_cast<T*>(nullptr));
    // As from_chars: a result too large or too small to represent leaves the value alone.
    if (std::isinf(v) || (errno == ERANGE && v == 0)) return {p, std::errc::result_out_of_range};
    value = v;
    return {p, std::errc()};
}

}  // namespace

DecimalRead decimalByStrtod(const char* first, const char* last, double& value) { return byStrtod(first, last, value); }
DecimalRead decimalByStrtod(const char* first, const char* last, float& value) { return byStrtod(first, last, value); }

DecimalWrite realBySnprintf(char* first, char* last, double value, int precision, bool scientific) {
    // The programs never call setlocale, so snprintf's point is the C locale's.
    // snprintf writes a terminating NUL, which to_chars does not: a text that
    // fills the room exactly needs one more byte, so it goes through a copy.
    const int n = std::snprintf(nullptr, 0, scientific ? "%.*e" : "%.*f", precision, value);
    if (n < 0 || n > last - first) return {last, std::errc::value_too_large};
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), scientific ? "%.*e" : "%.*f", precision, value);
    std::copy_n(text.data(), n, first);
    return {first + n, std::errc()};
}

namespace {

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
template <class T>
DecimalRead fromChars(const char* first, const char* last, T& value) {
    const auto r = std::from_chars(first, last, value);
    return {r.ptr, r.ec};
}
DecimalWrite toChars(char* first, char* last, double value, int precision, bool scientific) {
    const auto r = std::to_chars(first, last, value,
                                 scientific ? std::chars_format::scientific : std::chars_format::fixed, precision);
    return {r.ptr, r.ec};
}
#else
DecimalWrite toChars(char* first, char* last, double value, int precision, bool scientific) {
    return realBySnprintf(first, last, value, precision, scientific);
}
template <class T>
DecimalRead fromChars(const char* first, const char* last, T& value) {
    return byStrtod(first, last, value);
}
#endif

}  // namespace

DecimalRead decimalToReal(const char* first, const char* last, double& value) { return fromChars(first, last, value); }
DecimalRead decimalToReal(const char* first, const char* last, float& value) { return fromChars(first, last, value); }

DecimalWrite realToFixed(char* first, char* last, double value, int precision) {
    return toChars(first, last, value, precision, false);
}
DecimalWrite realToScientific(char* first, char* last, double value, int precision) {
    return toChars(first, last, value, precision, true);
}

}  // namespace layout
