// What the layout parser accepts and how it lays out the edits.
#include <gtest/gtest.h>

#include <string_view>

#include "layout/layout.h"

namespace {

using layout::Edit;
using layout::Layout;

TEST(LayoutParse, AcceptsTheNotation) {
    const std::string_view good[] = {
        "()",
        "(I3)",
        "  (I3)",
        "(i3,f7.3,e12.5,a8,2x)",
        "(2XA,0PF7.3,A)",  // commas left out where the boundary is plain
        "('TDS = '0PF9.1,'MG/L')",
        "(1PE13.6,-1PF8.2,+2PE12.5)",
        "(1P2E10.3)",
        "(3(21('-'),4X))",
        "(1H1,(A80),//)",
        "(1X,'IT''S')",
        "(/ //)",
        "(2/)",
        "(F 7 . 3 , I 1 2)",  // blanks mean nothing outside text
        "(5H(,'),A)",         // H counts five characters: "(,'),"
        "(16(I5:))",
        "(1X,\\)",
        "(I3) AND ANY TEXT AFTER IT",
        "(2(3(4(5(I1)))))",
    };
    for (std::string_view text : good) EXPECT_TRUE(Layout(text).valid()) << text;
}

// The parse that checks the programs' literals when they compile is the run-time one.
static_assert(layout::detail::parses("(5F7.3,2F7.4,1X,9I1,2I3,15X)"));
static_assert(layout::detail::parses("(3(21('-'),4X))"));
static_assert(!layout::detail::parses("(I3,)"));
static_assert(!layout::detail::parses("('OPEN)"));
static_assert(!layout::detail::parses("(1(1(1(1(1(1(1(1(1(1(1(1(1(1(1(1(1(I1)))))))))))))))))"));

TEST(LayoutParse, RejectsMalformedText) {
    const std::string_view bad[] = {
        "",         "I3",       "(I3",      "(I3,(A)",
        "(,I3)",    "(I3,,I4)", "(I3,)",    "(52) ONLY",
        "(I)",      "(I0)",     "(F7)",     "(F7.)",
        "(E.3)",    "(A0)",     "(X)",      "(0X)",
        "(0I3)",    "(0(I3))",  "(())",     "(P)",
        "(-I3)",    "('OPEN)",  "(5HABC)",  "(Q5)",
        "(99999X)", "(I40000)", "(F7.3.2)", "(1(1(1(1(1(1(1(1(1(1(1(1(1(1(1(1(1(I1)))))))))))))))))",
    };
    for (std::string_view text : bad) {
        Layout l(text);
        EXPECT_FALSE(l.valid()) << text;
        EXPECT_EQ(l.edits().size(), 0u) << text;
    }
}

TEST(LayoutParse, TooManyEditsOrTooMuchTextIsRejected) {
    std::string many = "(";
    for (std::size_t k = 0; k <= Layout::kMaxEdits; ++k) many += "1X,";
    many += "I1)";
    EXPECT_FALSE(Layout(many).valid());
    std::string longText = "('" + std::string(Layout::kMaxText + 1, 'A') + "')";
    EXPECT_FALSE(Layout(longText).valid());
}

TEST(LayoutParse, EditsCarryCountsWidthsAndText) {
    Layout l("(2XA,0PF7.3,5E12.5,'IT''S',3HA,B,2(I4:))");
    ASSERT_TRUE(l.valid());
    auto e = l.edits();
    ASSERT_EQ(e.size(), 11u);
    EXPECT_EQ(e[0].kind, Edit::Kind::X);
    EXPECT_EQ(e[0].width, 2);
    EXPECT_EQ(e[1].kind, Edit::Kind::A);
    EXPECT_EQ(e[1].width, 0);
    EXPECT_EQ(e[2].kind, Edit::Kind::Scale);
    EXPECT_EQ(e[2].digits, 0);
    EXPECT_EQ(e[3].kind, Edit::Kind::F);
    EXPECT_EQ(e[3].width, 7);
    EXPECT_EQ(e[3].digits, 3);
    EXPECT_EQ(e[4].kind, Edit::Kind::E);
    EXPECT_EQ(e[4].repeat, 5);
    EXPECT_EQ(e[5].kind, Edit::Kind::Literal);
    EXPECT_EQ(l.literal(e[5]), "IT'S");
    EXPECT_EQ(l.literal(e[6]), "A,B");
    EXPECT_EQ(e[7].kind, Edit::Kind::GroupOpen);
    EXPECT_EQ(e[7].repeat, 2);
    EXPECT_EQ(e[7].match, 10);
    EXPECT_EQ(e[8].kind, Edit::Kind::I);
    EXPECT_EQ(e[9].kind, Edit::Kind::Colon);
    EXPECT_EQ(e[10].kind, Edit::Kind::GroupClose);
    EXPECT_EQ(e[10].match, 7);
    EXPECT_EQ(l.reversionPoint(), 7u);
    EXPECT_EQ(l.reversionRepeat(), 2);
}

TEST(LayoutParse, ReversionGoesToTheLastOuterGroupOrTheStart) {
    Layout noGroup("(I3,F7.2)");
    EXPECT_EQ(noGroup.reversionPoint(), 0u);
    EXPECT_EQ(noGroup.reversionRepeat(), 1);
    // The inner group of the second outer group does not count.
    Layout nested("(I1,3(I2),4X,2(I3,5(I4)),I5)");
    ASSERT_TRUE(nested.valid());
    EXPECT_EQ(nested.edits()[nested.reversionPoint()].kind, Edit::Kind::GroupOpen);
    EXPECT_EQ(nested.reversionRepeat(), 2);
    EXPECT_EQ(nested.reversionPoint(), 5u);  // I1, (, I2, ), 4X, then the group
}

}  // namespace
