// A compiled layout writes what the walker writes, record for record: the
// edges of the walk (reversion, ':', '\', slashes, scale factors) and values
// the edits cannot show, as the walker does them and as worked out by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "layout/compiled.h"
#include "layout_support.h"

namespace {

struct Written {
    std::string compiled, walked;
};

template <layout::LayoutText S, class... Items>
Written both(const Items&... items) {
    static constexpr layout::Compiled<S> kLayout;
    layout::StringSink sink;
    layout::write(sink, kLayout, items...);
    return {sink.text(), layout_test::written(std::string_view(S.c, sizeof(S.c) - 1), items...)};
}

constexpr std::int32_t i(int v) { return v; }

TEST(CompiledWrite, WritesWhatTheWalkerWrites) {
    const layout::Text<8> name("CAHCO3");
    const std::int32_t keys[] = {1, 2, 3};
    struct Case {
        const char* what;
        Written got;
        std::string expected;
    } cases[] = {
        {"a report line",
         both<"(1H ,I3,1X,A8,I3,1X,1PE11.4,1X,E11.4,1X,1PE11.4,1X,0PF7.3,1X,1PE11.4)">(
             i(12), name, i(1), 49.4, 1.2345e-3, 9.8765e-4, -3.005, 0.8161),
         "  12 CAHCO3    1  4.9400E+01  1.2345E-03  9.8765E-04  -3.005  8.1610E-01\n"},
        {"reversion into the group, the last record up to the next data edit",
         both<"(1X,I1,2(' ',I1))">(i(1), i(2), i(3), i(4), i(5), i(6)), " 1 2 3\n 4 5\n 6 \n"},
        {"at most 16 a record, ':' after the last", both<"(16(I5:))">(i(1), i(2), i(3)), "    1    2    3\n"},
        {"no value: one empty record", both<"(16(I5:))">(), "\n"},
        {"slashes alone", both<"(//)">(), "\n\n\n"},
        {"values run out ahead of a slash", both<"(1X,'A=',F6.2,/,1X,'B=',F6.2,' END')">(2.5), " A=  2.50\n B=\n"},
        {"line left open", both<"(1X,I3,\\)">(i(7)), "   7"},
        {"1P shows F ten times over", both<"(1PE10.3,F7.3,0PF7.3)">(1234.5, 0.25, 0.25), " 1.234E+03  2.500   .250\n"},
        {"values the edits cannot show", both<"(A3,I3,F6.1,E9.2)">(i(5), 2.5, "XY", i(-4)), "************ -.40E+01\n"},
        {"A cuts or pads; H and literal text as written",
         both<"(1H1,A4,'|',A4,2HOK)">(std::string_view("ABCDEF"), "AB"), "1ABCD|  ABOK\n"},
        {"more values than a layout without data edits takes", both<"('ABC')">(1.0, 2.0), "ABC\n"},
        // Through the walker, as compiled writes leave them: a width taken from
        // the value, a record longer than the stack holds, an array.
        {"A without a width", both<"(A,I3)">("ITERATION ", i(4)), "ITERATION   4\n"},
        {"a long record", both<"(600X,I1)">(i(7)), std::string(600, ' ') + "7\n"},
        {"an array", both<"(1X,3I2)">(std::span<const std::int32_t>(keys)), "  1 2 3\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got.compiled, c.expected) << c.what;
        EXPECT_EQ(c.got.walked, c.expected) << c.what;
    }
}

// The report's most frequent line is straight-line code, not the walker.
static_assert(
    layout::detail::PlanOf<"(1H ,I3,1X,A8,I3,1X,1PE11.4,1X,E11.4,1X,1PE11.4,1X,0PF7.3,1X,1PE11.4)", 8>::kFits);

}  // namespace
