#include "layout/decimal_real.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

#if defined(__GLIBC__) || defined(__EMSCRIPTEN__)
#include <locale.h>
#endif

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

DecimalRead decimalByStrtod(const char* first, const char* last, double& value) {
    return byStrtod(first, last, value);
}
DecimalRead decimalByStrtod(const char* first, const char* last, float& value) { return byStrtod(first, last, value); }

namespace {

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
template <class T>
DecimalRead fromChars(const char* first, const char* last, T& value) {
    const auto r = std::from_chars(first, last, value);
    return {r.ptr, r.ec};
}
#else
template <class T>
DecimalRead fromChars(const char* first, const char* last, T& value) {
    return byStrtod(first, last, value);
}
#endif

}  // namespace

DecimalRead decimalToReal(const char* first, const char* last, double& value) { return fromChars(first, last, value); }
DecimalRead decimalToReal(const char* first, const char* last, float& value) { return fromChars(first, last, value); }

}  // namespace layout
