// Very small values and many decimals: the digits still agree with the standard
// library's correctly rounded forms, ties included.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "layout/write_edits.h"

namespace {

// ".DDDDE-XX" at 0P, "D.DDDDE-XX" at 1P, from std::to_chars (values are small and positive here).
std::string exponentForm(double v, int d, int scale) {
    const int significant = scale == 1 ? d + 1 : d;
    char buf[128];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, significant - 1);
    std::string printed(buf, r.ptr);
    const std::size_t e = printed.find('e');
    std::string digits = printed.substr(0, e);
    if (digits.size() > 1) digits.erase(1, 1);
    const int exponent = std::stoi(printed.substr(e + 1)) + 1 - scale;
    std::string s = scale == 1 ? digits.substr(0, 1) + "." + digits.substr(1) : "." + digits;
    char expText[16];
    std::snprintf(expText, sizeof expText, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return s + expText;
}

// Fw.d of a positive value below one: the point and d decimals.
std::string fixedForm(double v, int d) {
    char buf[128];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, d);
    std::string s(buf, r.ptr);
    if (s[0] == '0') s.erase(0, 1);
    return s;
}

std::string trimmed(std::string s) { return s.erase(0, s.find_first_not_of(' ')); }

TEST(SmallValueRounding, ExponentFormDownToTheSmallestMagnitudes) {
    std::mt19937_64 gen(77);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-60, -10);
    for (int k = 0; k < 100000; ++k) {
        const double v = mantissa(gen) * std::pow(10.0, exponent(gen));
        const int d = 1 + k % 12;
        const int scale = k % 2;
        std::string ours;
        layout::writeE(ours, 30, d, scale, v);
        ASSERT_EQ(trimmed(ours), exponentForm(v, d, scale)) << v << " d=" << d << " P=" << scale;
    }
}

TEST(SmallValueRounding, FixedFormOfTinyValuesWithManyDecimals) {
    std::mt19937_64 gen(78);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-45, -1);
    for (int k = 0; k < 100000; ++k) {
        const double v = mantissa(gen) * std::pow(10.0, exponent(gen));
        const int d = 20 + k % 40;
        std::string ours;
        layout::writeF(ours, 70, d, 0, v);
        ASSERT_EQ(trimmed(ours), fixedForm(v, d)) << v << " d=" << d;
    }
}

TEST(SmallValueRounding, FixedFormWithManyDecimalsRoundsTiesToEven) {
    // i / 2^21 times 10^20 ends in exactly one half for odd i: every one is a tie.
    for (int i = 1; i < 4000; ++i) {
        const double v = std::ldexp(static_cast<double>(i), -21);
        for (int d = 18; d <= 27; ++d) {
            std::string ours;
            layout::writeF(ours, 40, d, 0, v);
            ASSERT_EQ(trimmed(ours), fixedForm(v, d)) << v << " d=" << d;
        }
    }
}

}  // namespace
