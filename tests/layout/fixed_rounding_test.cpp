// F fields agree with the standard library's correctly rounded fixed form, for
// values across the magnitudes and for exact binary ties.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>

#include "layout/write_edits.h"
#include "layout/write_fields.h"
#include "random_doubles.h"

namespace {

// The F form built from std::to_chars: no zero ahead of the point, sign when negative.
std::string reference(double v, int w, int d) {
    char buf[512];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed, d);
    std::string s(buf, r.ptr);
    if (d == 0) s += '.';
    if (d > 0 && s[0] == '0') s.erase(0, 1);
    if (v < 0) s.insert(0, "-");
    if (static_cast<int>(s.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
    return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

std::string ours(double v, int w, int d) {
    std::string out;
    layout::writeF(out, w, d, 0, v);
    return out;
}

TEST(FixedRounding, AgreesWithToCharsAcrossMagnitudes) {
    std::mt19937_64 gen(20261222);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 18);
    for (int k = 0; k < 100000; ++k) {
        double v = mantissa(gen) * std::pow(10.0, exponent(gen));
        int d = k % 10;
        ASSERT_EQ(ours(v, 40, d), reference(v, 40, d)) << v << " d=" << d;
    }
}

TEST(FixedRounding, ExactTiesGoToTheEvenDigit) {
    // i/1024 are exact; with up to 10 decimals many of them fall exactly half-way.
    for (int i = -8000; i <= 8000; ++i) {
        double v = i / 1024.0;
        for (int d = 0; d <= 10; ++d) ASSERT_EQ(ours(v, 30, d), reference(v, 30, d)) << v << " d=" << d;
    }
}

// The report's F fields, and d from 0 to 4 in a wide field: the fast route
// (writeF), the exact route and the standard library give the same text.
// ZELKOR_DIGIT_CHECKS=50000000 makes it a long run.
TEST(FixedRounding, FastAndExactRoutesAgreeWithToChars) {
    struct Field {
        int w, d;
    };
    const Field report[] = {{7, 3}, {8, 3}, {9, 4}, {6, 2}, {6, 3}, {8, 2}, {8, 4}, {9, 1}, {10, 3}, {7, 4}, {6, 4}};
    layout_test::HardDoubles values(2027);
    const long n = layout_test::digitChecks(200000);
    for (long k = 0; k < n; ++k) {
        const long j = k / 2;
        const Field s = k % 2 == 0 ? report[j % 11] : Field{40, static_cast<int>(j % 5)};
        const double v = values.next(s.d, true);
        const std::string fast = ours(v, s.w, s.d);
        std::string exact(static_cast<std::size_t>(s.w), '?');
        exact.resize(
            static_cast<std::size_t>(layout::detail::writeFExact(exact.data(), s.w, s.d, 0, v) - exact.data()));
        ASSERT_EQ(fast, reference(v, s.w, s.d)) << v << " F" << s.w << "." << s.d;
        ASSERT_EQ(fast, exact) << v << " F" << s.w << "." << s.d;
    }
}

}  // namespace
