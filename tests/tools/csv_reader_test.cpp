// The CSV reader: RFC 4180 fields, line ends, byte-order mark and 8-bit text.
#include <gtest/gtest.h>

#include "tools/zelkor-import/csv_reader.h"

namespace tablestest {
namespace {

using zelkor_import::CsvTable;
using zelkor_import::readCsv;

std::vector<std::vector<std::string>> cells(const std::string& text) {
    CsvTable t;
    std::string error;
    EXPECT_TRUE(readCsv(text, t, error)) << error;
    std::vector<std::vector<std::string>> out;
    for (auto& r : t.rows) out.push_back(r.cells);
    return out;
}

using Rows = std::vector<std::vector<std::string>>;

TEST(CsvReader, QuotedFieldsHoldCommasQuotesAndLineBreaks) {
    EXPECT_EQ(cells("a,\"b,c\",\"say \"\"hi\"\"\"\n"), (Rows{{"a", "b,c", "say \"hi\""}}));
    EXPECT_EQ(cells("\"two\nlines\",x\r\ny,z\n"), (Rows{{"two\nlines", "x"}, {"y", "z"}}));
    EXPECT_EQ(cells("\"\",,\"\"\n"), (Rows{{"", "", ""}}));
}

TEST(CsvReader, LineEndsOfEveryKindAndNoneAtTheEnd) {
    const Rows expected{{"a", "b"}, {"1", "2"}, {"3", "4"}};
    EXPECT_EQ(cells("a,b\r\n1,2\r\n3,4\r\n"), expected);
    EXPECT_EQ(cells("a,b\n1,2\n3,4"), expected);
    EXPECT_EQ(cells("a,b\r1,2\r3,4\r"), expected);
    EXPECT_EQ(cells("a,b\n\n1,2\n"), (Rows{{"a", "b"}, {""}, {"1", "2"}}));  // an empty line is a row of one empty cell
}

TEST(CsvReader, RowsKnowTheLineTheyStartOn) {
    CsvTable t;
    std::string error;
    ASSERT_TRUE(readCsv("h\n\"a\nb\"\nc\n", t, error));
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[1].line, 2);
    EXPECT_EQ(t.rows[2].line, 4);
}

TEST(CsvReader, ByteOrderMarkIsDroppedAndEightBitBytesKept) {
    EXPECT_EQ(cells("\xEF\xBB\xBFtitle,pH\n"), (Rows{{"title", "pH"}}));
    // "Lac Léman" in Latin-1 (E9) and in UTF-8 (C3 A9), byte for byte.
    EXPECT_EQ(cells("Lac L\xE9man,\"L\xC3\xA9man\"\n"), (Rows{{"Lac L\xE9man", "L\xC3\xA9man"}}));
}

TEST(CsvReader, AQuoteInsideAnUnquotedFieldIsAnOrdinaryCharacter) {
    EXPECT_EQ(cells("5\" pipe,x\n"), (Rows{{"5\" pipe", "x"}}));
}

TEST(CsvReader, MalformedQuotingNamesTheLine) {
    CsvTable t;
    std::string error;
    EXPECT_FALSE(readCsv("a,b\n1,\"open\n2,3\n", t, error));
    EXPECT_EQ(error, "line 2: a quoted field is not closed");
    EXPECT_FALSE(readCsv("a,b\n\"x\"y,2\n", t, error));
    EXPECT_EQ(error, "line 2: text after the closing quote of a field");
}

TEST(CsvReader, AnEmptyTextHasNoRows) {
    CsvTable t;
    std::string error;
    EXPECT_TRUE(readCsv("", t, error));
    EXPECT_TRUE(t.rows.empty());
}

}  // namespace
}  // namespace tablestest
