// E fields agree with the standard library's correctly rounded scientific form.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "layout/write_edits.h"
#include "layout/write_fields.h"
#include "random_doubles.h"

namespace {

// Ew.d at 0P (".DDDE+XX") or 1P ("D.DDDE+XX") built from std::to_chars.
std::string reference(double v, int w, int d, int scale) {
    const int significant = scale == 1 ? d + 1 : d;
    char buf[512];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, significant - 1);
    std::string printed(buf, r.ptr);
    std::size_t e = printed.find('e');
    std::string digits = printed.substr(0, e);
    if (digits.size() > 1) digits.erase(1, 1);  // the point
    int exponent = std::atoi(printed.c_str() + e + 1);
    if (v != 0) exponent += 1 - scale;
    std::string s = v < 0 ? "-" : "";
    s += scale == 1 ? digits.substr(0, 1) + "." + digits.substr(1) : "." + digits;
    const int magnitude = std::abs(exponent);
    std::string expText = std::to_string(magnitude);
    if (expText.size() < 2) expText.insert(0, "0");
    s += (magnitude <= 99 ? "E" : "") + std::string(exponent < 0 ? "-" : "+") + expText;
    if (static_cast<int>(s.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
    return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

std::string ours(double v, int w, int d, int scale) {
    std::string out;
    layout::writeE(out, w, d, scale, v);
    return out;
}

TEST(ExponentRounding, AgreesWithToCharsAcrossMagnitudes) {
    std::mt19937_64 gen(12345);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-40, 40);
    for (int k = 0; k < 100000; ++k) {
        double v = mantissa(gen) * std::pow(10.0, exponent(gen));
        int d = 1 + k % 17;
        int scale = k % 2;
        ASSERT_EQ(ours(v, 40, d, scale), reference(v, 40, d, scale)) << v << " d=" << d << " P=" << scale;
    }
}

TEST(ExponentRounding, ExactTiesAndCarries) {
    // i/1024 are exact and give many ties; 9.5, 99.5, 0.95 and such carry into a new digit.
    for (int i = -6000; i <= 6000; ++i) {
        double v = i / 1024.0;
        for (int d = 1; d <= 8; ++d)
            for (int scale = 0; scale <= 1; ++scale)
                ASSERT_EQ(ours(v, 30, d, scale), reference(v, 30, d, scale)) << v << " d=" << d;
    }
    const double extremes[] = {5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, 1e-300, 9.999999e99};
    for (double v : extremes)
        for (int d = 1; d <= 6; ++d) ASSERT_EQ(ours(v, 30, d, 0), reference(v, 30, d, 0)) << v;
}

// The report's E fields, and every d at 0P and 1P: the fast route (writeE),
// the exact route it leaves its doubtful cases to, and the standard library
// give the same text. ZELKOR_DIGIT_CHECKS=50000000 makes it a long run.
TEST(ExponentRounding, FastAndExactRoutesAgreeWithToChars) {
    struct Field {
        int w, d, scale;
    };
    const Field report[] = {{11, 4, 1}, {11, 4, 0}, {10, 3, 1}, {12, 5, 1}, {13, 6, 1}, {10, 3, 0}, {9, 2, 0}};
    layout_test::HardDoubles values(2026);
    const long n = layout_test::digitChecks(200000);
    for (long k = 0; k < n; ++k) {
        const long j = k / 2;
        const Field s =
            k % 2 == 0 ? report[j % 7] : Field{30, static_cast<int>(1 + j % 16), static_cast<int>(j / 16 % 2)};
        const double v = values.next(s.d + s.scale, false);
        const std::string fast = ours(v, s.w, s.d, s.scale);
        std::string exact(static_cast<std::size_t>(s.w), '?');
        exact.resize(
            static_cast<std::size_t>(layout::detail::writeEExact(exact.data(), s.w, s.d, s.scale, v) - exact.data()));
        ASSERT_EQ(fast, reference(v, s.w, s.d, s.scale)) << v << " E" << s.w << "." << s.d << " P=" << s.scale;
        ASSERT_EQ(fast, exact) << v << " E" << s.w << "." << s.d << " P=" << s.scale;
    }
}

}  // namespace
