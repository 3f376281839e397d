// Formatted reading: fields, blanks, implied decimals, records, failures, end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "format/input_format.h"
#include "layout/io.h"
#include "layout/layout.h"

namespace {

using layout::Layout;
using layout::ReadResult;
using layout::StringSource;

struct RealField {
    const char* layout;
    const char* record;
    double value;
};

TEST(ReadF, NumberForms) {
    const RealField cases[] = {
        {"(F7.3)", "  7.5  ", 7.5},
        {"(F7.3)", "   7500", 7.5},  // no point: the last three digits are decimals
        {"(F7.3)", "  25000", 25.0},
        {"(F7.3)", "       ", 0.0},
        {"(F7.3)", "", 0.0},  // a short record reads as blanks
        {"(E12.5)", "  .12345E+02", 12.345},
        {"(E12.5)", " 0.12345E+02", 12.345},
        {"(E12.5)", "      12.345", 12.345},
        {"(F10.2)", "1.5E3", 1500.0},
        {"(F10.2)", "1.5D3", 1500.0},
        {"(F10.2)", "1.5d+3", 1500.0},
        {"(F10.2)", "1.5e-3", 0.0015},
        {"(F10.2)", "1.5-3", 0.0015},  // a signed exponent without its letter
        {"(F10.2)", "1.5+03", 1500.0},
        {"(F10.2)", "  -1.5", -1.5},
        {"(F10.2)", "+1.5", 1.5},
        {"(F10.2)", "1 2 3", 1.23},      // blanks mean nothing
        {"(F10.2)", "12345E1", 1234.5},  // implied decimals with an exponent too
        {"(F10.2)", ".5", 0.5},
        {"(F10.2)", "5.", 5.0},
        {"(F3.1)", "123456", 12.3},  // only the field's columns count
    };
    for (const RealField& c : cases) {
        Layout l(c.layout);
        StringSource in(std::string(c.record) + "\n");
        double v = -99;
        EXPECT_EQ(layout::read(in, l, v), ReadResult::Ok) << c.layout << " [" << c.record << "]";
        EXPECT_EQ(v, c.value) << c.layout << " [" << c.record << "]";
    }
}

TEST(ReadF, TextThatIsNotANumberFails) {
    const char* bad[] = {"   -", "1.5E", "ABC", "1.2.3", "1E999", "1.5E+", "1,5", "--1", "1E2E3", "\t1"};
    Layout l("(F10.2)");
    for (const char* record : bad) {
        StringSource in(record);
        double v = -99;
        EXPECT_EQ(layout::read(in, l, v), ReadResult::Failure) << "[" << record << "]";
    }
}

TEST(ReadF, FloatIsRoundedOnceFromTheDigits) {
    // Halfway between 1 and the next float is 1 + 2^-24 = 1.000000059604644775390625;
    // this text lies just above it, so it rounds up. By way of a double it would first
    // become the halfway value and then round to even, to 1.
    Layout l("(F20.16)");
    StringSource in("1.0000000596046448");
    float f = 0;
    ASSERT_EQ(layout::read(in, l, f), ReadResult::Ok);
    EXPECT_EQ(f, std::nextafter(1.0f, 2.0f));
    StringSource tenth("0.1");
    ASSERT_EQ(layout::read(tenth, l, f), ReadResult::Ok);
    EXPECT_EQ(f, 0.1f);
}

TEST(ReadI, Integers) {
    struct Case {
        const char* layout;
        const char* record;
        ReadResult result;
        std::int32_t value;
    } cases[] = {
        {"(I3)", "   ", ReadResult::Ok, 0},
        {"(I1)", "7", ReadResult::Ok, 7},
        {"(I3)", " 12", ReadResult::Ok, 12},
        {"(I4)", " - 5", ReadResult::Ok, -5},
        {"(I11)", "-2147483648", ReadResult::Ok, std::numeric_limits<std::int32_t>::min()},
        {"(I11)", " 2147483648", ReadResult::Failure, -99},
        {"(I20)", "99999999999999999999", ReadResult::Failure, -99},
        {"(I3)", "1.0", ReadResult::Failure, -99},
        {"(I3)", "12A", ReadResult::Failure, -99},
        {"(I3)", "  -", ReadResult::Failure, -99},
    };
    for (const auto& c : cases) {
        Layout l(c.layout);
        StringSource in(c.record);
        std::int32_t v = -99;
        EXPECT_EQ(layout::read(in, l, v), c.result) << c.layout << " [" << c.record << "]";
        EXPECT_EQ(v, c.value) << c.layout << " [" << c.record << "]";
    }
}

TEST(ReadA, WidthAgainstTheVariablesLength) {
    struct Case {
        const char* layout;
        const char* record;
        const char* value;  // into a 4-character variable
    } cases[] = {
        {"(A2)", "ABCD", "AB  "}, {"(A6)", "ABCDEF", "CDEF"},  // the rightmost characters
        {"(A6)", "ABC", "C   "},                               // of the blank-padded field
        {"(A)", "WXYZQ", "WXYZ"}, {"(A)", "", "    "},        {"(2X,A4)", "..K", "K   "},
    };
    for (const auto& c : cases) {
        Layout l(c.layout);
        StringSource in(std::string(c.record) + "\n");
        layout::Text<4> t("????");
        EXPECT_EQ(layout::read(in, l, t), ReadResult::Ok) << c.layout;
        EXPECT_EQ(t.view(), c.value) << c.layout << " [" << c.record << "]";
    }
    Layout a4("(A4)");
    StringSource in("CONC");
    layout::Text<8> key;
    ASSERT_EQ(layout::read(in, a4, key), ReadResult::Ok);
    EXPECT_EQ(key.view(), "CONC    ");
}

TEST(ReadA, LineBufferAndSingleCharacters) {
    Layout line("(A)");
    StringSource in("SHORT LINE\nABCDEFGHIJ");
    char buffer[95];
    ASSERT_EQ(layout::read(in, line, std::span<char>(buffer)), ReadResult::Ok);
    EXPECT_EQ(std::string(buffer, 95), "SHORT LINE" + std::string(85, ' '));
    Layout eight("(8A1)");
    layout::Text<1> chars[8];
    ASSERT_EQ(layout::read(in, eight, std::span<layout::Text<1>>(chars)), ReadResult::Ok);
    std::string got;
    for (const auto& c : chars) got += c.view();
    EXPECT_EQ(got, "ABCDEFGH");
}

TEST(Read, ShortRecordReadsItsMissingFieldsAsZeros) {
    Layout l(input_format::kOptionPairs);
    StringSource in("CONC  17  .15000E+01");
    layout::Text<4> key;
    std::int32_t k[5] = {9, 9, 9, 9, 9};
    double v[5] = {9, 9, 9, 9, 9};
    ASSERT_EQ(layout::read(in, l, key, k[0], v[0], k[1], v[1], k[2], v[2], k[3], v[3], k[4], v[4]), ReadResult::Ok);
    EXPECT_EQ(key, "CONC");
    EXPECT_EQ(k[0], 17);
    EXPECT_EQ(v[0], 1.5);
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(k[i], 0);
        EXPECT_EQ(v[i], 0.0);
    }
}

TEST(Read, ParameterRecord) {
    Layout l(input_format::kParameterRecord);
    StringSource in(" 25.000  7.200 99.000 99.000 99.000 1.0000 0.0000 210000000  3  0");
    double r[7];
    std::int32_t flags[9], counts[2];
    ASSERT_EQ(
        layout::read(in, l, std::span<double>(r), std::span<std::int32_t>(flags), std::span<std::int32_t>(counts)),
        ReadResult::Ok);
    EXPECT_EQ(r[0], 25.0);
    EXPECT_EQ(r[1], 7.2);
    EXPECT_EQ(r[4], 99.0);
    EXPECT_EQ(r[5], 1.0);
    EXPECT_EQ(flags[0], 2);
    EXPECT_EQ(flags[1], 1);
    EXPECT_EQ(flags[8], 0);
    EXPECT_EQ(counts[0], 3);
    EXPECT_EQ(counts[1], 0);
}

TEST(Read, RecordsSlashAndReversion) {
    StringSource in("  1  2  9\n  3  4\n  5\n  6\n  7");
    Layout two("(2I3)");
    std::int32_t a[4] = {};
    // The third column of the first record is skipped; reversion goes on in the next.
    ASSERT_EQ(layout::read(in, two, std::span<std::int32_t>(a)), ReadResult::Ok);
    EXPECT_EQ(a[0], 1);
    EXPECT_EQ(a[1], 2);
    EXPECT_EQ(a[2], 3);
    EXPECT_EQ(a[3], 4);
    Layout slash("(I3,/,I3)");
    std::int32_t x = 0, y = 0;
    ASSERT_EQ(layout::read(in, slash, x, y), ReadResult::Ok);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
    // Each read starts at the next record.
    Layout one("(I3)");
    ASSERT_EQ(layout::read(in, one, x), ReadResult::Ok);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(layout::read(in, one, x), ReadResult::End);
}

TEST(Read, ColonStopsBeforeASlashWhenNoItemsRemain) {
    StringSource in("  1\n  2\n  3\n  4");
    std::int32_t x = 0;
    ASSERT_EQ(layout::read(in, Layout("(I3,:,/,I3)"), x), ReadResult::Ok);
    ASSERT_EQ(layout::read(in, Layout("(I3)"), x), ReadResult::Ok);
    EXPECT_EQ(x, 2);
    // Without the colon the slash is performed: the read takes the next record too.
    ASSERT_EQ(layout::read(in, Layout("(I3,/,I3)"), x), ReadResult::Ok);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(layout::read(in, Layout("(I3)"), x), ReadResult::End);
}

TEST(Read, FailureKeepsTheItemsBeforeIt) {
    Layout l("(3I3)");
    StringSource in("  1ABC  3");
    std::int32_t a = 0, b = -1, c = -1;
    EXPECT_EQ(layout::read(in, l, a, b, c), ReadResult::Failure);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(c, -1);
}

TEST(Read, EndOfInput) {
    Layout l("(I3)");
    StringSource empty("");
    std::int32_t a = 5, b = 5;
    EXPECT_EQ(layout::read(empty, l, a), ReadResult::End);
    EXPECT_EQ(a, 5);
    StringSource one("  1");
    EXPECT_EQ(layout::read(one, l, a, b), ReadResult::End);  // b needed a second record
    EXPECT_EQ(a, 1);
    Layout skip("(80X)");
    StringSource blank("\n");
    EXPECT_EQ(layout::read(blank, skip), ReadResult::Ok);  // a read of no items takes a record
    EXPECT_EQ(layout::read(blank, skip), ReadResult::End);
}

TEST(Read, KindsThatDoNotMatchFail) {
    StringSource in("  1.5\n  2\nX\n3");
    std::int32_t i = 0;
    double d = 0;
    layout::Text<2> t;
    EXPECT_EQ(layout::read(in, Layout("(F5.1)"), i), ReadResult::Failure);
    EXPECT_EQ(layout::read(in, Layout("(I3)"), d), ReadResult::Ok);  // an integer field fills a real
    EXPECT_EQ(d, 2.0);
    EXPECT_EQ(layout::read(in, Layout("(A1)"), d), ReadResult::Failure);
    EXPECT_EQ(layout::read(in, Layout("(I1)"), t), ReadResult::Failure);
}

TEST(Read, MalformedLayoutOrNoFieldForAnItemFails) {
    StringSource in("  1\n  2");
    std::int32_t i = 0;
    EXPECT_EQ(layout::read(in, Layout(std::string_view("(I3")), i),
              ReadResult::Failure);  // a literal would not compile
    EXPECT_EQ(layout::read(in, Layout("(80X)"), i), ReadResult::Failure);
}

TEST(Read, ArbitraryBytesAndHugeFieldsNeverCrash) {
    std::string junk;
    for (int k = 0; k < 4096; ++k) {
        char c = static_cast<char>((k * 37) % 256);
        junk.push_back(c == '\n' ? 'n' : c);
    }
    std::string text = junk + "\n" + std::string(30000, '9') + "\n" + std::string(20000, '0') + "1\n";
    StringSource in(text);
    Layout option("(A4,1X,5(I3,E12.5))");
    layout::Text<4> key;
    std::int32_t k = 0;
    double v = 0;
    EXPECT_EQ(layout::read(in, option, key, k, v, k, v), ReadResult::Failure);
    Layout wide("(F30000.2)");
    EXPECT_EQ(layout::read(in, wide, v), ReadResult::Failure);  // too large for a double
    Layout wider("(F30000.0)");
    EXPECT_EQ(layout::read(in, wider, v), ReadResult::Ok);  // 20000 zeros and a 1
    EXPECT_EQ(v, 1.0);
}

}  // namespace
