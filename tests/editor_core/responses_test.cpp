// Reading typed answers: integers with their retry, free-form values, single
// characters, and the end of the console input.
#include <gtest/gtest.h>

#include <string>

#include "layout/io.h"
#include "melvo/console.h"
#include "melvo/responses.h"

namespace {

const std::string kRetry =
    "*** ERROR -- YOUR REPONSE COULD NOT BE READ PROPERLY ***\n"
    "    MAKE SURE YOU ONLY ENTER AN INTEGER AND TRY AGAIN:\n";

struct Typed {
    layout::StringSource in;
    layout::StringSink out;
    melvo::Console console{in, out};
    explicit Typed(std::string text) : in(std::move(text)) {}
};

TEST(ReadInteger, TableOfAnswers) {
    struct Case {
        const char* typed;
        bool got;
        std::int32_t value;
        int retries;
    };
    const Case cases[] = {
        {"7\n", true, 7, 0},
        {"3,1,0,0\n", true, 3, 0},
        {"  -12  \n", true, -12, 0},
        {"A\n5\n", true, 5, 1},
        {"A\nB\n0\n", true, 0, 2},
        {"\n8\n", true, 8, 0},    // an empty line: reading goes on to the next
        {"", false, 0, 0},        // input ended
        {"XYZ\n", false, 0, 1},   // one retry, then the input ended
        {"/\n4\n", true, 4, 1},   // a slash gives no integer
        {",6\n2\n", true, 2, 1},  // nor does an empty value ahead of a comma
        {"-2147483648\n", true, -2147483647 - 1, 0},
    };
    for (const Case& c : cases) {
        Typed t(c.typed);
        std::int32_t value = 0;
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(melvo::readInteger(t.console, value), c.got);
        EXPECT_EQ(t.console.ended, !c.got);
        if (c.got) {
            EXPECT_EQ(value, c.value);
        }
        std::string expected;
        for (int i = 0; i < c.retries; ++i) expected += kRetry;
        EXPECT_EQ(t.out.text(), expected);
    }
}

TEST(ReadReals, ValuesMayGoOnInTheFollowingLines) {
    Typed t("1.5, 2\n-3E2\n9\n");
    float v[3] = {};
    EXPECT_EQ(melvo::readReals(t.console, v), melvo::Answer::Ok);
    EXPECT_FLOAT_EQ(v[0], 1.5f);
    EXPECT_FLOAT_EQ(v[1], 2.0f);
    EXPECT_FLOAT_EQ(v[2], -300.0f);
    float next = 0;
    EXPECT_EQ(melvo::readReal(t.console, next), melvo::Answer::Ok);
    EXPECT_FLOAT_EQ(next, 9.0f);
    EXPECT_EQ(melvo::readReal(t.console, next), melvo::Answer::Ended);
    EXPECT_TRUE(t.console.ended);
}

TEST(ReadReals, UnreadableAndEndedAnswers) {
    Typed bad("1.0 ABC\n");
    float v[2] = {};
    EXPECT_EQ(melvo::readReals(bad.console, v), melvo::Answer::Unreadable);
    EXPECT_FALSE(bad.console.ended);
    EXPECT_TRUE(bad.out.text().empty());  // the menu shows its own error text

    Typed shortInput("4 5\n");
    std::int32_t four[4] = {};
    EXPECT_EQ(melvo::readIntegers(shortInput.console, four), melvo::Answer::Ended);
    EXPECT_TRUE(shortInput.console.ended);
}

TEST(ReadCharacter, FirstCharacterOrBlank) {
    Typed t("yes\n\nN\n");
    char c = '?';
    ASSERT_TRUE(melvo::readCharacter(t.console, c));
    EXPECT_EQ(c, 'y');
    ASSERT_TRUE(melvo::readCharacter(t.console, c));
    EXPECT_EQ(c, ' ');
    ASSERT_TRUE(melvo::readCharacter(t.console, c));
    EXPECT_EQ(c, 'N');
    EXPECT_FALSE(melvo::readCharacter(t.console, c));
    EXPECT_TRUE(t.console.ended);
}

TEST(ConsoleEnd, OnceEndedEveryReadReturnsAtOnce) {
    Typed t("5\n");
    t.console.ended = true;
    std::int32_t i = 0;
    float f = 0;
    char c = ' ';
    EXPECT_FALSE(melvo::readInteger(t.console, i));
    EXPECT_EQ(melvo::readReal(t.console, f), melvo::Answer::Ended);
    EXPECT_EQ(melvo::readOneInteger(t.console, i), melvo::Answer::Ended);
    EXPECT_FALSE(melvo::readCharacter(t.console, c));
    EXPECT_FALSE(melvo::readAnyLine(t.console));
    EXPECT_EQ(i, 0);
}

}  // namespace
