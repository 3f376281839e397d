#include <gtest/gtest.h>

#include "melvo/menus.h"
#include "tests/editor_menus/menu_harness.h"

namespace menus_test {
namespace {

using Lines = std::vector<std::string>;

TEST(OptionalDataMenu, ListsTheElevenConstituentsWithTheInstructionsBesideThem) {
    MenuRun m;
    m.doc.concentrations(13) = 0.25f;
    m.doc.concentrations(23) = 1500.0f;
    m.run(melvo::optionalDataMenu, "0\n");
    EXPECT_EQ(m.next, 1);
    EXPECT_EQ(m.line(8), placed({{6, "OPTIONAL ANALYTICAL DATA"}}));
    // (9X,I2,2X,A7,2X,E12.5,44X): key in 10-11, name in 14-20, value in 23-34.
    EXPECT_EQ(m.line(10), placed({{10, "61"}, {14, "H2S(AQ)"}, {23, "  .25000E+00"}}));
    EXPECT_EQ(m.line(11), placed({{10, "62"}, {14, "CO3"}, {23, "  .00000E+00"}}));
    EXPECT_EQ(m.line(14),
              placed({{10, "65"}, {14, "LI"}, {23, "  .00000E+00"}, {38, "ENTER THE KEYNUMBER OF THE SPECIES WHOSE"}}));
    EXPECT_EQ(m.line(15),
              placed({{10, "66"}, {14, "NO3"}, {23, "  .00000E+00"}, {38, "CONCENTRATION YOU WISH TO ENTER OR"}}));
    EXPECT_EQ(m.line(16),
              placed({{10, "67"}, {14, "H2CO3"}, {23, "  .00000E+00"}, {38, "ENTER A ZERO FOR MASTER MENU"}}));
    EXPECT_EQ(m.line(20), placed({{10, "71"}, {14, "MN(TOT)"}, {23, "  .15000E+04"}}));
    EXPECT_EQ(m.line(23), blankLine());
    EXPECT_EQ(m.line(2), blankLine());
}

TEST(OptionalDataMenu, EachKeynumberAsksForItsConstituentAndStoresIt) {
    const char* names[] = {"H2S(AQ)", "CO3    ", "NH4    ", "AL(TOT)", "LI     ", "NO3    ",
                           "H2CO3  ", "B(TOT) ", "BA     ", "BR     ", "MN(TOT)"};
    for (int key = 61; key <= 71; ++key) {
        MenuRun m;
        m.doc.concentrationUnits = 2;
        m.run(melvo::optionalDataMenu, std::to_string(key) + "\n" + std::to_string(key) + ".5\n");
        EXPECT_EQ(m.afterLastScreen(),
                  (Lines{std::string("  ENTER CONCENTRATION OF ") + names[key - 61], "  UNITS:  MG/L"}));
        EXPECT_EQ(m.next, 2);
        for (int i = 1; i <= 23; ++i)
            EXPECT_EQ(m.doc.concentrations(i), i == key - 48 ? static_cast<float>(key) + 0.5f : 0.0f)
                << key << " " << i;
    }
}

TEST(OptionalDataMenu, MissingUnitsAreNamedBelowThePrompt) {
    MenuRun m;
    m.run(melvo::optionalDataMenu, "69\n3\n");
    EXPECT_EQ(m.afterLastScreen(), (Lines{"  ENTER CONCENTRATION OF BA     ", "  *** UNITS NOT SPECIFIED ***"}));
    EXPECT_EQ(m.doc.concentrations(21), 3.0f);
}

TEST(OptionalDataMenu, KeysOutsideTheListAndUnreadableValuesShowTheErrorOnLineTwo) {
    for (const char* script : {"60\n0\n", "72\n0\n", "-61\n0\n", "61\nLOTS\n0\n"}) {
        SCOPED_TRACE(script);
        MenuRun m;
        m.run(melvo::optionalDataMenu, script);
        EXPECT_EQ(m.line(2), placed({{6, kError}}));
        EXPECT_EQ(m.screensShown(), 2);
        EXPECT_EQ(m.doc.concentrations(13), 0.0f);
        EXPECT_EQ(m.next, 1);
    }
}

TEST(OptionalDataMenu, NegativeConcentrationIsRefused) {
    MenuRun m;
    m.doc.concentrations(21) = 0.25f;
    m.run(melvo::optionalDataMenu, "69\n-2\n0\n");
    EXPECT_EQ(m.line(2), placed({{6, kError}}));
    EXPECT_EQ(m.screensShown(), 2);
    EXPECT_EQ(m.next, 1);
    EXPECT_EQ(m.doc.concentrations(21), 0.25f);  // BA as it was
}

}  // namespace
}  // namespace menus_test
