// F fields agree with the standard library's correctly rounded fixed form, for
// values across the magnitudes and for exact binary ties.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>

#include "layout/write_edits.h"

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

}  // namespace
