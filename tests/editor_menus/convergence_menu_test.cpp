#include <gtest/gtest.h>

#include "melvo/menus.h"
#include "tests/editor_menus/menu_harness.h"

namespace menus_test {
namespace {

// (9X,I3,2X,A10,2X,F7.5,'%'): number in 10-12, name in 15-24, percentage in 27-33.
std::string row(const char* number, const char* name, const char* percent) {
    return placed({{10, number}, {15, name}, {27, percent}, {34, "%"}});
}

TEST(ConvergenceMenu, NewDocumentShowsTheDefaultOnEveryLine) {
    MenuRun m;
    m.run(melvo::convergenceMenu, "0\n");
    EXPECT_EQ(m.next, 1);
    EXPECT_EQ(m.line(7), placed({{6, "ALTER MASS BALANCE CONVERGENCE CRITERIA"}}));
    EXPECT_EQ(m.line(9), placed({{6, "THE DEFAULT FOR EACH MASS BALANCE CONVERGENCE IS 0.1% OF THE"}}));
    EXPECT_EQ(m.line(10), placed({{6, "ANALYTICAL MASS BALANCE.  CURRENT VALUES:"}}));
    EXPECT_EQ(m.line(12), row("251", "CARBON", " .10000"));
    EXPECT_EQ(m.line(14), row("252", "SULFATE", " .10000"));
    EXPECT_EQ(m.line(16), row("253", "FLUORIDE", " .10000"));
    EXPECT_EQ(m.line(18), row("254", "PHOSPHATE", " .10000"));
    EXPECT_EQ(m.line(20), row("255", "CHLORIDE", " .10000"));
    EXPECT_EQ(m.line(13), blankLine());
    EXPECT_EQ(m.line(23), placed({{6, "ENTER AN INDEX TO ALTER OR A ZERO FOR OPTIONS MENU"}}));
    EXPECT_EQ(m.doc.convergenceAltered, 0);
}

TEST(ConvergenceMenu, PercentagesAreStoredAsFractionsAndTheFlagFollowsThem) {
    MenuRun m;
    m.run(melvo::convergenceMenu, "252\n0.5\n");
    EXPECT_EQ(m.afterLastScreen(), (std::vector<std::string>{"  ENTER NEW CONVERGENCE CRITERION FOR SULFATE   ",
                                                             "  IN TERMS OF PERCENT OF ANALYTICAL MASS BALANCE"}));
    EXPECT_EQ(m.next, 2);
    EXPECT_EQ(m.doc.convergenceCriteria(2), 0.005f);
    EXPECT_EQ(m.doc.convergenceAltered, 1);
    m.run(melvo::convergenceMenu, "0\n");
    EXPECT_EQ(m.line(14), row("252", "SULFATE", " .50000"));

    m.run(melvo::convergenceMenu, "255\n1.25\n");
    m.run(melvo::convergenceMenu, "252\n0.1\n");
    EXPECT_EQ(m.doc.convergenceAltered, 1);  // chloride still altered
    m.run(melvo::convergenceMenu, "255\n.1\n");
    EXPECT_EQ(m.doc.convergenceAltered, 0);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(m.doc.convergenceCriteria(i), 0.001f);
    m.run(melvo::convergenceMenu, "251\n1.25\n");
    m.run(melvo::convergenceMenu, "253\n12.5\n");  // too wide for F7.5
    m.run(melvo::convergenceMenu, "0\n");
    EXPECT_EQ(m.line(12), row("251", "CARBON", "1.25000"));
    EXPECT_EQ(m.line(16), row("253", "FLUORIDE", "*******"));
}

TEST(ConvergenceMenu, ZeroAndNegativePercentagesAreStoredAsEntered) {
    MenuRun m;
    m.run(melvo::convergenceMenu, "253\n0\n");
    EXPECT_EQ(m.doc.convergenceCriteria(3), 0.0f);
    EXPECT_EQ(m.doc.convergenceAltered, 1);
    m.run(melvo::convergenceMenu, "254\n-0.5\n");
    EXPECT_EQ(m.doc.convergenceCriteria(4), -0.005f);
    m.run(melvo::convergenceMenu, "0\n");
    EXPECT_EQ(m.line(18), row("254", "PHOSPHATE", "-.50000"));
}

TEST(ConvergenceMenu, OtherNumbersAndUnreadablePercentagesShowTheErrorOnLineThree) {
    for (const char* script : {"250\n0\n", "256\n0\n", "1\n0\n", "251\nTIGHT\n0\n"}) {
        SCOPED_TRACE(script);
        MenuRun m;
        m.run(melvo::convergenceMenu, script);
        EXPECT_EQ(m.line(3), placed({{6, kError}}));
        EXPECT_EQ(m.screensShown(), 2);
        EXPECT_EQ(m.doc.convergenceCriteria(1), 0.001f);
        EXPECT_EQ(m.doc.convergenceAltered, 0);
        EXPECT_EQ(m.next, 1);
    }
}

}  // namespace
}  // namespace menus_test
