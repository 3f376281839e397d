// Free-form (list) reading: separators, apostrophes, repeats, slash, records, kinds.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "layout/io.h"
#include "layout/layout.h"

namespace {

using layout::ReadResult;
using layout::StringSource;
using Name = layout::Text<8>;

TEST(ListRead, SpeciesStatement) {
    StringSource in("'CA' 2 40.08 6.0\n'MG',2,24.305,6.5 'IGNORED'\n");
    Name name;
    std::int32_t z = 0;
    double gfw = 0, dha = 0;
    ASSERT_EQ(layout::listRead(in, name, z, gfw, dha), ReadResult::Ok);
    EXPECT_EQ(name.view(), "CA      ");
    EXPECT_EQ(z, 2);
    EXPECT_EQ(gfw, 40.08);
    EXPECT_EQ(dha, 6.0);
    ASSERT_EQ(layout::listRead(in, name, z, gfw, dha), ReadResult::Ok);
    EXPECT_EQ(name, "MG");
    EXPECT_EQ(gfw, 24.305);
    EXPECT_EQ(layout::listRead(in, name, z, gfw, dha), ReadResult::End);
}

TEST(ListRead, StatementOverSeveralRecordsSkipsTheRestOfItsLast) {
    StringSource in("'NA' 1\n\n   22.99 4.0 99 99\n'K' 1 39.1 3.0\n");
    Name name;
    std::int32_t z = 0;
    double gfw = 0, dha = 0;
    ASSERT_EQ(layout::listRead(in, name, z, gfw, dha), ReadResult::Ok);
    EXPECT_EQ(name, "NA");
    EXPECT_EQ(gfw, 22.99);
    EXPECT_EQ(dha, 4.0);
    ASSERT_EQ(layout::listRead(in, name, z, gfw, dha), ReadResult::Ok);
    EXPECT_EQ(name, "K");
}

TEST(ListRead, Separators) {
    StringSource in(" 1,2 , 3\t  4,\n5");
    std::int32_t v[5] = {};
    ASSERT_EQ(layout::listRead(in, std::span<std::int32_t>(v)), ReadResult::Ok);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(v[k], k + 1);
}

TEST(ListRead, EmptyValuesLeaveTheirVariablesUnchanged) {
    struct Case {
        const char* text;
        std::int32_t expect[4];
    } cases[] = {
        {"1,,3,4", {1, -1, 3, 4}},   {",2 3 4", {-1, 2, 3, 4}},  {"1,,,4", {1, -1, -1, 4}},
        {"1, ,3 4", {1, -1, 3, 4}},  {"2*,3,4", {-1, -1, 3, 4}},  // r* alone: r empty values
        {"1\n,2 3 4", {1, 2, 3, 4}},                              // a comma after a record end just separates
        {"1,\n,3 4", {1, -1, 3, 4}},
    };
    for (const Case& c : cases) {
        StringSource in(c.text);
        std::int32_t v[4] = {-1, -1, -1, -1};
        EXPECT_EQ(layout::listRead(in, std::span<std::int32_t>(v)), ReadResult::Ok) << c.text;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(v[k], c.expect[k]) << c.text << " #" << k;
    }
}

TEST(ListRead, RepeatForms) {
    StringSource in("3*7 2*'AB' 1.5");
    std::int32_t v[3] = {};
    Name a, b;
    double d = 0;
    ASSERT_EQ(layout::listRead(in, std::span<std::int32_t>(v), a, b, d), ReadResult::Ok);
    EXPECT_EQ(v[0], 7);
    EXPECT_EQ(v[2], 7);
    EXPECT_EQ(a, "AB");
    EXPECT_EQ(b, "AB");
    EXPECT_EQ(d, 1.5);
}

TEST(ListRead, SlashEndsTheStatement) {
    StringSource in("'SO4' -2 /  96.06 4.0\n5\n");
    Name name;
    std::int32_t z = 0, next = 0;
    double gfw = -1, dha = -1;
    ASSERT_EQ(layout::listRead(in, name, z, gfw, dha), ReadResult::Ok);
    EXPECT_EQ(name, "SO4");
    EXPECT_EQ(z, -2);
    EXPECT_EQ(gfw, -1);
    EXPECT_EQ(dha, -1);
    ASSERT_EQ(layout::listRead(in, next), ReadResult::Ok);  // the next statement, next record
    EXPECT_EQ(next, 5);
    StringSource tight("1/2");
    std::int32_t a = 0, b = 0;
    ASSERT_EQ(layout::listRead(tight, a, b), ReadResult::Ok);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

TEST(ListRead, CharacterValues) {
    StringSource in("'IT''S' 'A, B/C' 'ABCDEFGHIJ' ''\n'SPLIT\nNAME'");
    Name a, b, c, d, e;
    d.set("XXXX");
    ASSERT_EQ(layout::listRead(in, a, b, c, d), ReadResult::Ok);
    EXPECT_EQ(a, "IT'S");
    EXPECT_EQ(b, "A, B/C");
    EXPECT_EQ(c.view(), "ABCDEFGH");  // cut to the variable's length
    EXPECT_EQ(d.view(), "        ");
    ASSERT_EQ(layout::listRead(in, e), ReadResult::Ok);  // a value may go on in the next record
    EXPECT_EQ(e, "SPLITNAM");
}

TEST(ListRead, NumberForms) {
    StringSource in("1.5D3 -2 +.5 1.5-3 1E2 7");
    double v[6] = {};
    ASSERT_EQ(layout::listRead(in, std::span<double>(v)), ReadResult::Ok);
    EXPECT_EQ(v[0], 1500.0);
    EXPECT_EQ(v[1], -2.0);
    EXPECT_EQ(v[2], 0.5);
    EXPECT_EQ(v[3], 0.0015);
    EXPECT_EQ(v[4], 100.0);
    EXPECT_EQ(v[5], 7.0);
    StringSource f("0.1");
    float x = 0;
    ASSERT_EQ(layout::listRead(f, x), ReadResult::Ok);
    EXPECT_EQ(x, 0.1f);
}

TEST(ListRead, ValuesOfTheWrongKindFail) {
    struct Case {
        const char* text;
        int target;  // 0 integer, 1 real, 2 name
    } cases[] = {
        {"CA", 2},                                                 // a name without apostrophes
        {"'5'", 0}, {"'5'", 1},   {"abc", 1},         {"3.0", 0},  // an integer variable takes an integer value
        {"1E2", 0}, {"1E999", 1}, {"99999999999", 0}, {"'AB'C", 2}, {"0*5", 0}, {"12abc", 0}, {"-", 1},
    };
    for (const Case& c : cases) {
        StringSource in(c.text);
        std::int32_t i = 0;
        double d = 0;
        Name n;
        ReadResult r = c.target == 0   ? layout::listRead(in, i)
                       : c.target == 1 ? layout::listRead(in, d)
                                       : layout::listRead(in, n);
        EXPECT_EQ(r, ReadResult::Failure) << c.text;
    }
}

TEST(ListRead, EndOfInputBeforeEveryVariableIsFilled) {
    StringSource in("'CA' 2\n");
    Name name;
    std::int32_t z = 0;
    double gfw = -1;
    EXPECT_EQ(layout::listRead(in, name, z, gfw), ReadResult::End);
    EXPECT_EQ(name, "CA");
    EXPECT_EQ(z, 2);
    EXPECT_EQ(gfw, -1);
    StringSource open("'UNCLOSED\n");
    EXPECT_EQ(layout::listRead(open, name), ReadResult::End);
    StringSource empty("");
    EXPECT_EQ(layout::listRead(empty, z), ReadResult::End);
}

TEST(ListRead, FirstIntegerOfAnAnswer) {
    struct Case {
        const char* answer;
        ReadResult result;
        std::int32_t value;
    } cases[] = {
        {"7", ReadResult::Ok, 7},
        {"3,1,0,0", ReadResult::Ok, 3},
        {"  \n  12", ReadResult::Ok, 12},  // an empty answer line: reading goes on
        {"A", ReadResult::Failure, -1},
    };
    for (const Case& c : cases) {
        StringSource in(c.answer);
        std::int32_t v = -1;
        EXPECT_EQ(layout::listRead(in, v), c.result) << c.answer;
        EXPECT_EQ(v, c.value) << c.answer;
    }
}

}  // namespace
