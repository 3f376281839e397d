// The input file's free-form parts as both programs read them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/input_records.h"
#include "tests/common/blank_lines.h"

namespace {

TEST(InputRecords, OptionRecordTakesEveryPairAndLogKItsSixth) {
    layout::StringSource in(
        "CONC  87  .10000E+01 90  .20000E+01  0  .00000E+00 98  .30000E+01101  .40000E+01\n"
        "LOGK  13  .10000E+01     .20000E+01     .30000E+01     .40000E+01     .50000E+01     .60000E+01\n"
        "DELH   5  .10000E+01  6  ONE\n");
    layout::BasicOptionRecord<float> r;
    ASSERT_EQ(layout::readOptionRecord(in, r), layout::ReadResult::Ok);
    EXPECT_EQ(r.KEY, "CONC");
    EXPECT_EQ(r.pairs, 5);
    EXPECT_EQ(r.IK(5), 101);
    EXPECT_FLOAT_EQ(r.VAL(5), 4.0f);
    ASSERT_EQ(layout::readOptionRecord(in, r), layout::ReadResult::Ok);
    EXPECT_EQ(r.pairs, 6);
    EXPECT_FLOAT_EQ(r.VAL(6), 6.0f);
    // A number that cannot be read drops its pair and the pairs after it.
    ASSERT_EQ(layout::readOptionRecord(in, r), layout::ReadResult::Failure);
    EXPECT_EQ(r.pairs, 1);
    EXPECT_EQ(r.IK(2), 0);
    ASSERT_EQ(layout::readOptionRecord(in, r), layout::ReadResult::End);
    EXPECT_TRUE(r.KEY.blank());
}

TEST(InputRecords, KeynumberListsInListForm) {
    struct Case {
        const char* text;
        std::int32_t count;
        std::vector<std::int32_t> stored;
        std::vector<std::int32_t> outOfRange;
    };
    const Case cases[] = {
        {"    1    2    3    4\n", 4, {1, 2, 3, 4}, {}},
        {"1 2 3 4\n", 4, {1, 2, 3, 4}, {}},
        {"1,2\n3\n", 3, {1, 2, 3}, {}},  // over two records
        {"7 0 116 9 /\n", 5, {7, 9}, {0, 116}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        layout::StringSource in(c.text);
        std::int32_t list[4] = {};
        std::vector<std::int32_t> rejected;
        const layout::KeynumberList read =
            layout::readKeynumberList(in, c.count, list, 115, [&](std::int32_t k) { rejected.push_back(k); });
        EXPECT_EQ(read.result, layout::ReadResult::Ok);
        EXPECT_EQ(std::vector<std::int32_t>(list, list + read.stored), c.stored);
        EXPECT_EQ(rejected, c.outOfRange);
    }
    layout::StringSource five("1 2 3 4 5\n");
    std::int32_t room[4] = {};
    EXPECT_EQ(layout::readKeynumberList(five, 5, room, 115, [](std::int32_t) {}).beyondRoom, 1);
}

// A sample passed over whole: its lists by count (a list line that starts with
// four blanks is no end record), then up to its end record.
TEST(InputRecords, SkipSamplePassesOneWholeSample) {
    const std::string blank(80, ' ');
    std::string parameters(80, ' ');
    parameters.replace(59, 6, "  2  1");
    layout::StringSource in(" FIRST\n" + parameters + "\n\n\n    1    2\n   40\nDELH   1  .10000E+01\n" + blank +
                            "\n SECOND\n");
    ASSERT_TRUE(layout::skipSample(in));
    std::string_view next;
    ASSERT_TRUE(in.next(next));
    EXPECT_EQ(next, " SECOND");
    EXPECT_FALSE(layout::skipSample(in));
}

// A line of other blank characters is an end record, and two or more of them
// before a title are passed, as blank lines are; a line that holds anything
// else is no blank line.
TEST(InputRecords, OtherBlankCharactersAreBlanks) {
    for (const std::string& line : support::kLinesOfOtherBlanks) {
        SCOPED_TRACE(line.size());
        layout::StringSource in(line + "\n" + line + "\n" + line + "\n TITLE\n" + line + "\n" + line);
        layout::BasicOptionRecord<double> r;
        layout::readOptionRecord(in, r);
        EXPECT_TRUE(r.KEY.blank());
        layout::Text<80> title;
        ASSERT_EQ(layout::readTitle(in, title), layout::ReadResult::Ok);
        EXPECT_EQ(title.trimmed(), " TITLE");
        EXPECT_EQ(layout::readTitle(in, title), layout::ReadResult::End);
    }
    for (const char* line : {"\t.", "\v", "\x1a\x1b"}) {
        SCOPED_TRACE(line);
        layout::StringSource in(std::string(line) + "\n");
        layout::BasicOptionRecord<double> r;
        layout::readOptionRecord(in, r);
        EXPECT_FALSE(r.KEY.blank());
    }
}

}  // namespace
