// Formatted writing: each descriptor's forms, records, reversion, ':' and '\'.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "layout/text.h"
#include "layout_support.h"

namespace {

using layout_test::written;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct IntCase {
    const char* layout;
    std::int32_t value;
    const char* field;
};

TEST(WriteI, RightJustifiedWithSignOrStars) {
    const IntCase cases[] = {
        {"(I5)", 42, "   42"},  {"(I5)", -42, "  -42"},
        {"(I3)", 0, "  0"},     {"(I1)", 7, "7"},
        {"(I4)", -100, "-100"}, {"(I3)", -100, "***"},
        {"(I3)", 1234, "***"},  {"(I11)", std::numeric_limits<std::int32_t>::min(), "-2147483648"},
    };
    for (const IntCase& c : cases)
        EXPECT_EQ(written(c.layout, c.value), std::string(c.field) + "\n") << c.layout << " " << c.value;
}

struct RealCase {
    const char* layout;
    double value;
    const char* field;
};

void expectFields(std::span<const RealCase> cases) {
    for (const RealCase& c : cases)
        EXPECT_EQ(written(c.layout, c.value), std::string(c.field) + "\n") << c.layout << " " << c.value;
}

TEST(WriteF, FixedPointForms) {
    const RealCase cases[] = {
        {"(F7.4)", 0.444, "  .4440"},  // no zero ahead of the point
        {"(F7.3)", 7.5, "  7.500"},      {"(F7.3)", -7.5, " -7.500"},
        {"(F7.3)", 0.0, "   .000"},      {"(F7.3)", -0.0, "   .000"},  // zero has no sign
        {"(F8.2)", 12.345, "   12.35"},                                // 12.345 is stored as 12.34500000000000064
        {"(F7.2)", 9.999, "  10.00"},                                  // rounding adds a digit
        {"(F6.4)", -0.00001, "-.0000"},  // a negative value rounding to zero keeps its sign
        {"(F7.4)", -0.00004, " -.0000"}, {"(F3.0)", 7.0, " 7."},
        {"(F3.0)", 0.25, " 0."},  // no decimals: the zero stays
        {"(F9.1)", 456.78, "    456.8"}, {"(F13.0)", 1e11, "100000000000."},
    };
    expectFields(cases);
}

TEST(WriteF, TiesOnExactBinaryValuesRoundToEven) {
    const RealCase cases[] = {
        {"(F4.2)", 0.125, " .12"},   {"(F4.2)", 0.375, " .38"}, {"(F4.2)", -0.625, "-.62"}, {"(F3.0)", 2.5, " 2."},
        {"(F3.0)", 3.5, " 4."},      {"(F3.0)", 0.5, " 0."},    {"(F5.1)", 0.25, "   .2"},  {"(F5.1)", 0.75, "   .8"},
        {"(1PF4.1)", 0.125, " 1.2"},  // 1P shows 1.25, a tie, after the shift
    };
    expectFields(cases);
}

TEST(WriteF, StarsWhenTooWideOrNotFinite) {
    const RealCase cases[] = {
        {"(F9.4)", 123456.7, "*********"}, {"(F4.2)", 9.999, "****"},  {"(F5.4)", -0.5, "*****"},  // -.5000 needs six
        {"(F8.3)", 1e300, "********"},     {"(F6.2)", kInf, "******"}, {"(F6.2)", -kInf, "******"},
        {"(F6.2)", kNaN, "******"},
    };
    expectFields(cases);
}

TEST(WriteF, ScaleFactorMultipliesByPowersOfTen) {
    const RealCase
        cases[] =
            {
                {"(1PF6.1)", 1.234, "  12.3"},           {"(2PF8.2)", 0.0123, "    1.23"},
                {"(1PF6.2)", 0.0123, "   .12"},          {"(-1PF8.2)", 123.0, "   12.30"},
                {"(1PE10.3,0PF6.2)", 0.0, " 0.000E+00"},  // only the first field: no second value
            };
    expectFields(cases);
}

TEST(WriteE, ExponentForms) {
    const RealCase cases[] = {
        {"(E12.5)", 12.345, "  .12345E+02"},
        {"(E12.5)", -12.345, " -.12345E+02"},
        {"(E12.5)", 0.0, "  .00000E+00"},
        {"(E12.5)", 1.0, "  .10000E+01"},
        {"(E10.3)", 0.99996, "  .100E+01"},
        {"(E11.5)", 1e100, " .10000+101"},  // three exponent digits replace the E
        {"(E11.5)", -1.2345e-101, "-.12345-100"},
        {"(E12.5)", 1.2345e-99, "  .12345E-98"},
        {"(E8.1)", 0.25, "  .2E+00"},  // ties to even
        {"(E8.1)", 0.75, "  .8E+00"},
        {"(1PE11.4)", -12.345, "-1.2345E+01"},
        {"(1PE11.4)", 0.0, " 0.0000E+00"},
        {"(1PE10.3)", 9.9996, " 1.000E+01"},
        {"(1PE13.6)", 1234.5, " 1.234500E+03"},
        {"(2PE12.5)", 12.345, " 12.3450E+00"},
        {"(-1PE12.5)", 12.345, "  .01235E+03"},
        {"(E9.5)", 12.345, "*********"},
        {"(E12.5)", kInf, "************"},
        {"(E12.5)", kNaN, "************"},
    };
    expectFields(cases);
}

TEST(WriteE, IntegerValuesAndFloatsConvert) {
    EXPECT_EQ(written("(E12.5)", std::int32_t{100}), "  .10000E+03\n");
    EXPECT_EQ(written("(F7.3)", 7.5f), "  7.500\n");
}

TEST(WriteA, WidthCutsOrRightJustifies) {
    EXPECT_EQ(written("(A8)", "CA"), "      CA\n");
    EXPECT_EQ(written("(A2)", "CALCIUM"), "CA\n");
    EXPECT_EQ(written("(A)", "CALCIUM"), "CALCIUM\n");
    EXPECT_EQ(written("(A4)", ""), "    \n");
    EXPECT_EQ(written("(A,'|')", layout::Text<8>("NA")), "NA      |\n");
    std::string longText(100000, 'Q');
    EXPECT_EQ(written("(A)", longText), longText + "\n");
}

TEST(Write, ValueOfTheWrongKindFillsItsFieldWithStars) {
    EXPECT_EQ(written("(I5)", 1.5), "*****\n");
    EXPECT_EQ(written("(I5)", "X"), "*****\n");
    EXPECT_EQ(written("(F5.1)", "X"), "*****\n");
    EXPECT_EQ(written("(A3)", std::int32_t{1}), "***\n");
}

TEST(Write, LiteralsAndBlanks) {
    EXPECT_EQ(written("('IT''S',2X,1H ,1H1,5H(,'),A)", "Z"), "IT'S   1(,'),Z\n");
    EXPECT_EQ(written("(1X,3(2('-'),1X))"), " -- -- -- \n");
    EXPECT_EQ(written("(80X)"), std::string(80, ' ') + "\n");
    EXPECT_EQ(written("(2XA,0PF7.3,A)", "PH =", 7.25, " ?"), "  PH =  7.250 ?\n");
}

TEST(Write, SlashesEndRecords) {
    EXPECT_EQ(written("(/)"), "\n\n");
    EXPECT_EQ(written("(//)"), "\n\n\n");
    EXPECT_EQ(written("(1X,'A',/ //,'B')"), " A\n\n\nB\n");
    EXPECT_EQ(written("(/1X,A4)", "TEXT"), "\n TEXT\n");
    // The message line and then three empty records.
    EXPECT_EQ(written("(1X,'INPUT ERROR---UNITS OF CONCENTRATION ARE NOT KNOWN',/ //)"),
              " INPUT ERROR---UNITS OF CONCENTRATION ARE NOT KNOWN\n\n\n\n");
    // A page head: the digit 1 in column 1, the 80-column title, two empty lines.
    EXPECT_EQ(written("(1H1,(A80),//)", layout::Text<80>("SAMPLE 1")), "1SAMPLE 1" + std::string(72, ' ') + "\n\n\n");
}

TEST(Write, ValuesRunningOutStopAtTheNextDataEditOrColon) {
    EXPECT_EQ(written("(I3,' MG/L',2X,I3,'X')", std::int32_t{1}), "  1 MG/L  \n");
    EXPECT_EQ(written("(I3,:,' MG/L')", std::int32_t{1}), "  1\n");
    EXPECT_EQ(written("(I3,:,' MG/L')"), "\n");
    EXPECT_EQ(written("(6E12.5,8X)", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0),
              "  .00000E+00  .00000E+00  .00000E+00  .00000E+00  .00000E+00  .00000E+00        \n");
}

TEST(Write, SixteenFieldsToARecord) {
    std::int32_t keys[20];
    for (int k = 0; k < 20; ++k) keys[k] = k + 1;
    std::string sixteen;
    for (int k = 1; k <= 16; ++k) sixteen += (k < 10 ? "    " : "   ") + std::to_string(k);
    EXPECT_EQ(written("(16(I5:))", std::span<const std::int32_t>(keys, 20)), sixteen + "\n   17   18   19   20\n");
    EXPECT_EQ(written("(16(I5:))", std::span<const std::int32_t>(keys, 16)), sixteen + "\n");
    EXPECT_EQ(written("(16(I5:))", std::span<const std::int32_t>(keys, 0)), "\n");
    EXPECT_EQ(written("(16(I5:))"), "\n");
}

TEST(Write, ReversionToTheLastOuterGroupKeepsItsRepeatCount) {
    EXPECT_EQ(written("(A4,2(I3,1X))", "KEY", std::int32_t{1}, std::int32_t{2}, std::int32_t{3}, std::int32_t{4},
                      std::int32_t{5}),
              " KEY  1   2 \n  3   4 \n  5 \n");
    EXPECT_EQ(written("(2I2)", std::int32_t{1}, std::int32_t{2}, std::int32_t{3}), " 1 2\n 3\n");
}

TEST(Write, ScaleFactorStaysInForceForTheWholeWrite) {
    // Across '/', and across reversion; a new write starts at 0P.
    EXPECT_EQ(written("(1PE10.3,/,F6.2)", 1.0, 1.0), " 1.000E+00\n 10.00\n");
    EXPECT_EQ(written("(F6.2,1PE10.3)", 1.0, 1.0, 1.0, 1.0), "  1.00 1.000E+00\n 10.00 1.000E+00\n");
    layout::Layout l("(F6.2,1PE10.3)");
    layout::StringSink sink;
    layout::write(sink, l, 1.0, 1.0);
    layout::write(sink, l, 1.0);
    EXPECT_EQ(sink.text(), "  1.00 1.000E+00\n  1.00\n");
    EXPECT_EQ(written("(1PE13.6,5X,'TDS = '0PF9.1,'MG/L')", 1234.5, 456.78), " 1.234500E+03     TDS =     456.8MG/L\n");
}

TEST(Write, BackslashLeavesTheLineOpen) {
    EXPECT_EQ(written("(5X,A,\\)", "ENTER:"), "     ENTER:");
    EXPECT_EQ(written("(1X,\\)"), " ");
    EXPECT_EQ(written("(A,\\,'.')", "X"), "X.\n");
}

TEST(Write, ArraysExpandToTheirElements) {
    const double reals[] = {1.5, -2.25};
    const float floats[] = {0.5f};
    const layout::Text<2> names[] = {layout::Text<2>("A"), layout::Text<2>("BC")};
    EXPECT_EQ(written("(3F6.2)", std::span<const double>(reals), std::span<const float>(floats)),
              "  1.50 -2.25   .50\n");
    EXPECT_EQ(written("(2(A,'|'))", std::span<const layout::Text<2>>(names)), "A |BC|\n");
}

TEST(Write, MalformedLayoutWritesNothing) {
    EXPECT_EQ(written("(I3", std::int32_t{5}), "");
    EXPECT_EQ(written("('TEXT ONLY')", std::int32_t{5}), "TEXT ONLY\n");  // no field takes the value
}

TEST(Write, MalformedLayoutMarksTheSinkFailed) {
    layout::StringSink sink;
    layout::write(sink, layout::Layout("(I3)"), std::int32_t{5});
    EXPECT_FALSE(sink.failed());
    layout::write(sink, layout::Layout(std::string_view("(I3")), std::int32_t{5});
    EXPECT_TRUE(sink.failed());
    EXPECT_EQ(sink.text(), "  5\n");
}

}  // namespace
