// Loading ZELKOR.DAT in list form.
#include "zelkor/thermo/database.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/common/model_fixtures.h"

namespace {

struct Load : ::testing::Test {
    zelkor::RunState s;
    zelkor::DatabaseLoad load(const std::string& text) {
        layout::StringSource in(text);
        return zelkor::loadDatabase(s, in);
    }
};

// The fixture text with its statement i (1-based, species first) replaced.
std::string withStatement(int i, const std::string& replacement, std::string text = spine::fixtureDatabase()) {
    std::size_t at = 0;
    for (int k = 1; k < i; ++k) at = text.find('\n', at) + 1;
    const std::size_t end = text.find('\n', at);
    return text.replace(at, end - at, replacement);
}

TEST_F(Load, FillsEverySpeciesAndReaction) {
    const zelkor::DatabaseLoad r =
        load(spine::fixtureDatabase() + "comment lines after the reactions\n'are never read\n");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(s.db.NSPEC(1), zelkor::Name("S1"));
    EXPECT_EQ(s.db.NSPEC(115).view(), "S115    ");
    EXPECT_EQ(s.db.Z(14), 1);
    EXPECT_EQ(s.db.GFW(37), 37.5);
    EXPECT_EQ(s.db.DHA(37), 4.0);
    EXPECT_EQ(s.db.NREACT(193), zelkor::Name("R193"));
    EXPECT_EQ(s.db.DH(60), spine::fixtureDH(60));
    EXPECT_EQ(s.db.LOGKTO(153), -10.5);
}

TEST_F(Load, AStatementMaySpanLinesAndEndEarlyWithASlash) {
    std::string text = withStatement(2, "'CA+2', 2,\n 40.08 6.0 extra words are ignored");
    text = withStatement(115 + 5 + 1, "'R5' /", text);  // line numbers shift by one after the split above
    s.db.DH(5) = 9;
    ASSERT_TRUE(load(text).ok);
    EXPECT_EQ(s.db.NSPEC(2), zelkor::Name("CA+2"));
    EXPECT_EQ(s.db.Z(2), 2);
    EXPECT_EQ(s.db.GFW(2), 40.08);
    EXPECT_EQ(s.db.DHA(2), 6.0);
    EXPECT_EQ(s.db.NSPEC(3), zelkor::Name("S3"));
    EXPECT_EQ(s.db.NREACT(5), zelkor::Name("R5"));
    EXPECT_EQ(s.db.DH(5), 9);  // left as it was
    EXPECT_EQ(s.db.NREACT(6), zelkor::Name("R6"));
}

TEST_F(Load, NamesTheStatementThatFailed) {
    struct Case {
        std::string text;
        bool species;
        int statement;
        std::string message;
    };
    const std::string full = spine::fixtureDatabase();
    const std::string speciesOnly = full.substr(0, full.find("'R1'"));
    const Case cases[] = {
        {withStatement(37, "'S37', x, 37.5, 4.0"), true, 37,
         "     ERROR READING ZELKOR.DAT AT SPECIES STATEMENT 37, LINE 37\n"},
        {withStatement(12, "S12, 0, 12.5, 4.0"), true, 12,
         "     ERROR READING ZELKOR.DAT AT SPECIES STATEMENT 12, LINE 12\n"},
        {speciesOnly, false, 1,
         "     ERROR READING ZELKOR.DAT AT REACTION STATEMENT 1: THE FILE ENDS AFTER LINE 115\n"},
        // 115 species and 192 reactions, one a line: the file ends after line 307.
        {full.substr(0, full.find("'R193'")), false, 193,
         "     ERROR READING ZELKOR.DAT AT REACTION STATEMENT 193: THE FILE ENDS AFTER LINE 307\n"},
        // A reaction missing in the middle: the statements after it move up a
        // line, and the file ends one line too soon.
        {std::string(full).erase(full.find("'R50'"), full.find("'R51'") - full.find("'R50'")), false, 193,
         "     ERROR READING ZELKOR.DAT AT REACTION STATEMENT 193: THE FILE ENDS AFTER LINE 307\n"},
        {"", true, 1, "     ERROR READING ZELKOR.DAT AT SPECIES STATEMENT 1: THE FILE IS EMPTY\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const zelkor::DatabaseLoad r = load(c.text);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.inSpecies, c.species);
        EXPECT_EQ(r.statement, c.statement);
        layout::StringSink console;
        zelkor::reportDatabaseFailure(console, r);
        EXPECT_EQ(console.text(), c.message);
    }
}

}  // namespace
