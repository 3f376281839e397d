// The C-library path that stands in for from_chars where the standard library
// lacks it gives the same bits as from_chars, for doubles and floats.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "layout/decimal_real.h"
#include "random_doubles.h"

namespace {

template <class T>
void expectSameAsFromChars(const std::string& text) {
    T expected = T(7), got = T(7);
    const auto want = std::from_chars(text.data(), text.data() + text.size(), expected);
    const auto have = layout::decimalByStrtod(text.data(), text.data() + text.size(), got);
    ASSERT_EQ(have.ec, want.ec) << text;
    ASSERT_EQ(have.ptr, want.ptr) << text;
    using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
    ASSERT_EQ(std::bit_cast<Bits>(got), std::bit_cast<Bits>(expected)) << text;
}

TEST(DecimalReal, StrtodPathGivesTheBitsOfFromChars) {
    layout_test::HardDoubles values(20261225);
    char buf[64];
    for (long i = 0; i < layout_test::digitChecks(20000); ++i) {
        const double v = values.next(5, i % 2 == 0);
        // Shortest, 17 digits, and the 5 and 9 of the record fields: ties and near-ties of both types.
        for (const char* form : {"%.17g", "%.9g", "%.5e", "%.6f"}) {
            std::snprintf(buf, sizeof buf, form, v);
            expectSameAsFromChars<double>(buf);
            expectSameAsFromChars<float>(buf);
        }
    }
}

// Decimal forms only ("inf" and "nan" never reach it: the callers have checked the form).
TEST(DecimalReal, EdgesOfTheFormsAndRanges) {
    for (const char* text : {"0", "-0", "1", ".5", "5.", "-.25e-3", "1e", "1e+", "2E5x", "1.5e-400", "1e400",
                             "-1e400", "4.9e-324", "2.4703282292062327e-324", "1e-45", "3.4028236e38",
                             "0.000000000000000000000000000000000000000000001", "", "-", ".", "e5", "x1", " 1",
                             "+1", "0x1p3", "123456789012345678901234567890"}) {
        expectSameAsFromChars<double>(text);
        expectSameAsFromChars<float>(text);
    }
}

}  // namespace

namespace {

// The writer's fixed and scientific digits by snprintf are those of to_chars,
// ties and all, and a field too small for the text is an error either way.
TEST(DecimalReal, SnprintfPathWritesTheDigitsOfToChars) {
    layout_test::HardDoubles values(1225);
    char want[400], have[400];
    for (long i = 0; i < layout_test::digitChecks(20000); ++i) {
        const int precision = static_cast<int>(i % 12);
        const bool scientific = i % 2 == 1;
        const double v = values.next(precision + (scientific ? 1 : 0), !scientific);
        if (!scientific && std::abs(v) > 1e30) continue;
        const auto format = scientific ? std::chars_format::scientific : std::chars_format::fixed;
        const auto w = std::to_chars(want, want + sizeof want, v, format, precision);
        const auto h = layout::realBySnprintf(have, have + sizeof have, v, precision, scientific);
        ASSERT_EQ(h.ec, w.ec) << v;
        ASSERT_EQ(std::string(have, h.ptr), std::string(want, w.ptr)) << v;
    }
    for (const double v : {0.125, 0.375, 2.5, -0.0, 1e-320, 123456.5}) {
        for (int room : {1, 3, 5, 8}) {
            const auto w = std::to_chars(want, want + room, v, std::chars_format::fixed, 2);
            const auto h = layout::realBySnprintf(have, have + room, v, 2, false);
            ASSERT_EQ(h.ec, w.ec) << v << " in " << room;
            if (w.ec == std::errc()) {
                ASSERT_EQ(std::string(have, h.ptr), std::string(want, w.ptr));
            }
        }
    }
}

}  // namespace
