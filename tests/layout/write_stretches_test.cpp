// Literals, X and P between data edits are written as one stretch; the records
// must come out as if each edit were done in turn.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "layout_support.h"

namespace {

using layout_test::written;

TEST(WriteStretches, RecordsMatchEditByEdit) {
    struct Case {
        const char* what;
        std::string got, expected;
    } cases[] = {
        {"stretches around a field", written("(1X,'A',2X,I1,'B')", std::int32_t{5}), " A  5B\n"},
        {"stretch inside a repeated group", written("(2(1X,I1),'E')", std::int32_t{1}, std::int32_t{2}), " 1 2E\n"},
        // Reversion to the group; the last record runs on to the next data edit.
        {"reversion",
         written("(1X,I1,2(' ',I1))", std::int32_t{1}, std::int32_t{2}, std::int32_t{3}, std::int32_t{4},
                 std::int32_t{5}, std::int32_t{6}),
         " 1 2 3\n 4 5\n 6 \n"},
        {"colon ends ahead of the literal", written("(I1,:,' X')", std::int32_t{1}), "1\n"},
        {"line left open", written("(1X,A,\\)", "ab"), " ab"},
        {"stretch longer than the stored text", written("(3000X,I1)", std::int32_t{7}), std::string(3000, ' ') + "7\n"},
        // 1P carries over the X to the second E; 0P after it for F.
        // 1234.5 to four digits is a tie: 1234 (even). 0.5 is 5.000E-01.
        {"scale factors inside stretches", written("(1PE10.3,1X,E10.3,0P,1X,F6.2)", 1234.5, 0.5, 2.25),
         " 1.234E+03  5.000E-01   2.25\n"},
        {"trailing stretch after the last item", written("(I2,'  END',2X)", std::int32_t{42}), "42  END  \n"},
        {"slash between stretches", written("('A',I1,'B'/'C',I1)", std::int32_t{1}, std::int32_t{2}), "A1B\nC2\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

}  // namespace
