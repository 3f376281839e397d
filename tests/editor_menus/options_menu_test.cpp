#include <gtest/gtest.h>

#include "melvo/menus.h"
#include "tests/editor_menus/menu_harness.h"

namespace menus_test {
namespace {

TEST(OptionsMenu, FreshDocumentShowsEveryStatusInItsNegativeForm) {
    MenuRun m;
    m.run(melvo::optionsMenu, "0\n");
    EXPECT_EQ(m.next, 1);
    EXPECT_EQ(m.line(1), blankLine());
    EXPECT_EQ(m.line(3), placed({{6, "OPTIONS MENU"}}));
    EXPECT_EQ(m.line(5), placed({{6, "21  SECTIONS THAT CAN BE DELETED FROM ZELKOR OUTPUT:"}}));
    EXPECT_EQ(m.line(6), placed({{10, "1  THERMOCHEMICAL DATA LIST"}, {46, "(NOT DELETED)"}}));
    EXPECT_EQ(m.line(7), placed({{10, "2  CONVERGENCE ITERATIONS"}, {46, "(NOT DELETED)"}}));
    EXPECT_EQ(m.line(8), placed({{10, "3  ION RATIOS"}, {46, "(NOT DELETED)"}}));
    EXPECT_EQ(m.line(9), placed({{10, "4  SATURATION INDICES"}, {46, "(NOT DELETED)"}}));
    EXPECT_EQ(m.line(11), placed({{6, "22  ERROR CHECK ON ANALYTICAL DATA INPUT"}, {55, "(WILL NOT BE CHECKED)"}}));
    EXPECT_EQ(m.line(13), placed({{6, "23  RESTRICT SPECIES DISTRIBUTION LIST IN OUTPUT"}, {60, "(NOT RESTRICTED)"}}));
    EXPECT_EQ(m.line(15), placed({{6, "24  RESTRICT SATURATION INDEX LIST IN OUTPUT"}, {60, "(NOT RESTRICTED)"}}));
    EXPECT_EQ(m.line(17), placed({{6, "25  ALTER MASS BALANCE CONVERGENCE CRITERIA"}, {60, "(DEFAULT = 0.1%)"}}));
    EXPECT_EQ(m.line(19), placed({{25, "ALTER THE THERMOCHEMICAL DATABASE"}}));
    EXPECT_EQ(m.line(20),
              placed({{5, "26  ENTHALPY VALUES"}, {31, "27  LOG K VALUES"}, {54, "28  LOG K COEFFICIENTS"}}));
    EXPECT_EQ(m.line(21), placed({{7, "(NOT ALTERED)"}, {33, "(NOT ALTERED)"}, {59, "(NOT ALTERED)"}}));
    EXPECT_EQ(m.line(23), placed({{6, "TYPE A RESPONSE OR ENTER A ZERO FOR MASTER MENU."}}));
    EXPECT_EQ(m.screensShown(), 1);
}

TEST(OptionsMenu, PositiveStatusesOverwriteTheNegativeOnesAtTheirStart) {
    MenuRun m;
    m.doc.deletedSections(1) = 1;
    m.doc.deletedSections(2) = 2;  // neither kept nor deleted: shown as kept
    m.doc.errorCheckOff = 0;
    m.doc.speciesListCount = 1;
    m.doc.saturationListCount = 3;
    m.doc.convergenceAltered = 1;
    m.doc.enthalpyCount = 1;
    m.doc.logKCount = -1;  // a negative count shows the negative form
    m.doc.coefficientCount = 2;
    m.run(melvo::optionsMenu, "0\n");
    EXPECT_EQ(m.line(6), placed({{10, "1  THERMOCHEMICAL DATA LIST"}, {50, "(DELETED)"}}));
    EXPECT_EQ(m.line(7), placed({{10, "2  CONVERGENCE ITERATIONS"}, {46, "(NOT DELETED)"}}));
    EXPECT_EQ(m.line(11), placed({{6, "22  ERROR CHECK ON ANALYTICAL DATA INPUT"}, {59, "(WILL BE CHECKED)"}}));
    EXPECT_EQ(m.line(13), placed({{6, "23  RESTRICT SPECIES DISTRIBUTION LIST IN OUTPUT"}, {64, "(RESTRICTED)"}}));
    EXPECT_EQ(m.line(15), placed({{6, "24  RESTRICT SATURATION INDEX LIST IN OUTPUT"}, {64, "(RESTRICTED)"}}));
    EXPECT_EQ(m.line(17), placed({{6, "25  ALTER MASS BALANCE CONVERGENCE CRITERIA"}, {67, "(ALTERED)"}}));
    EXPECT_EQ(m.line(21), placed({{11, "(ALTERED)"}, {33, "(NOT ALTERED)"}, {63, "(ALTERED)"}}));
}

struct ToggleCase {
    const char* answer;
    int before[4];
    int after[4];
};

TEST(OptionsMenu, SectionIndicesToggleEachNamedSection) {
    const ToggleCase cases[] = {
        {"3,1,0,0", {0, 0, 0, 0}, {1, 0, 1, 0}},
        {"3,1,0,0", {1, 0, 1, 0}, {0, 0, 0, 0}},
        {"2,2,0,0", {0, 1, 0, 0}, {0, 1, 0, 0}},
        {"4 0 0 0", {0, 0, 0, 1}, {0, 0, 0, 0}},
        {"1,2", {0, 0, 0, 0}, {1, 1, 0, 0}},      // the answer goes on in the next line ("0 0")
        {"1,0,0,0", {2, 0, 0, 0}, {2, 0, 0, 0}},  // values other than 0 and 1 stay
        // Indices outside 0 to 4 name no section and are passed over.
        {"5,-1,2,9", {0, 0, 0, 0}, {0, 1, 0, 0}},
    };
    for (const ToggleCase& c : cases) {
        SCOPED_TRACE(c.answer);
        MenuRun m;
        for (int i = 1; i <= 4; ++i) m.doc.deletedSections(i) = c.before[i - 1];
        m.run(melvo::optionsMenu, std::string("21\n") + c.answer + "\n0 0\n");
        EXPECT_EQ(m.next, 2);
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(m.doc.deletedSections(i), c.after[i - 1]) << "section " << i;
        EXPECT_EQ(m.afterLastScreen(),
                  (std::vector<std::string>{"  ENTER FOUR INDICES.  1 - 4 TOGGLES THE INDEXED SECTION.",
                                            "  USE 0 TO INDICATE NO ACTION, E.G., '3,1,0,0'"}));
    }
}

TEST(OptionsMenu, OutOfRangeIndicesTouchNothingElse) {
    MenuRun m;
    input_file::EditorDocument before;
    m.run(melvo::optionsMenu, "21\n-1000000,5,99,1000000\n");
    EXPECT_EQ(m.next, 2);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(m.doc.deletedSections(i), 0);
    EXPECT_EQ(m.doc.errorCheckOff, before.errorCheckOff);
    EXPECT_EQ(m.doc.activityEquation, before.activityEquation);
    EXPECT_EQ(m.doc.speciesListCount, 0);
    EXPECT_EQ(m.doc.saturationListCount, 0);
}

TEST(OptionsMenu, UnreadableIndicesApplyNothingAndShowTheError) {
    MenuRun m;
    m.run(melvo::optionsMenu, "21\n1,X,0,0\n0\n");
    EXPECT_EQ(m.doc.deletedSections(1), 0);
    EXPECT_EQ(m.line(1), placed({{6, kError}}));
    EXPECT_EQ(m.screensShown(), 2);
    EXPECT_EQ(m.next, 1);
}

TEST(OptionsMenu, ErrorCheckTogglesBetweenOnAndOff) {
    const int cases[][2] = {{0, 1}, {1, 0}, {5, 0}};
    for (const auto& c : cases) {
        MenuRun m;
        m.doc.errorCheckOff = c[0];
        m.run(melvo::optionsMenu, "22\n");
        EXPECT_EQ(m.doc.errorCheckOff, c[1]) << "from " << c[0];
        EXPECT_EQ(m.next, 2);
    }
}

TEST(OptionsMenu, SubMenuChoicesHandOverTheirNumber) {
    for (int response = 23; response <= 28; ++response) {
        MenuRun m;
        m.run(melvo::optionsMenu, std::to_string(response) + "\n");
        EXPECT_EQ(m.next, response - 20);
    }
}

TEST(OptionsMenu, UnlistedResponsesPutTheErrorOnLineOne) {
    for (const char* response : {"20", "29", "-1", "1"}) {
        SCOPED_TRACE(response);
        MenuRun m;
        m.run(melvo::optionsMenu, std::string(response) + "\n0\n");
        EXPECT_EQ(m.line(1), placed({{6, kError}}));
        EXPECT_EQ(m.line(3), placed({{6, "OPTIONS MENU"}}));
        EXPECT_EQ(m.screensShown(), 2);
        EXPECT_EQ(m.next, 1);
    }
}

}  // namespace
}  // namespace menus_test
