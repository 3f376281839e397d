#include <gtest/gtest.h>

#include "melvo/menus.h"
#include "tests/editor_menus/menu_harness.h"

namespace menus_test {
namespace {

constexpr std::string_view kNoSelection = "*** NO SELECTION YET ***";

const std::string kUnitsRow =
    placed({{3, "0 - MMOLE/L"}, {18, "1 - MEQ/L"}, {34, "2 - MG/L"}, {50, "3 - PPM"}, {63, "4 - MOLE/KG"}});
const std::string kAlkalinityRow =
    placed({{3, "0 - CORRECTION A"}, {22, "1 - NO CORRECTION"}, {46, "2 - TOTAL C"}, {63, "3 - CORRECTION B"}});

TEST(RequiredInformationMenu, NewDocumentShowsNoSelectionForAllThree) {
    MenuRun m;
    m.run(melvo::requiredInformationMenu, "0\n");
    EXPECT_EQ(m.next, 1);
    EXPECT_EQ(m.line(9), placed({{6, "REQUIRED NON-ANALYTICAL INFORMATION MENU"}}));
    EXPECT_EQ(m.line(11), placed({{6, "31  CONCENTRATION UNITS:"}}));
    EXPECT_EQ(m.line(12), kUnitsRow);
    EXPECT_EQ(m.line(13), placed({{28, kNoSelection}}));
    EXPECT_EQ(m.line(15), placed({{6, "32  ACTIVITY COEFFICIENTS FOR CHARGED ION PAIRS:"}}));
    EXPECT_EQ(m.line(16), placed({{13, "0 - DEBYE-HUCKEL"}, {55, "1 - DAVIES"}}));
    EXPECT_EQ(m.line(17), placed({{28, kNoSelection}}));
    EXPECT_EQ(m.line(19), placed({{6, "33  ALKALINITY INPUT:     *SELECT 34 FOR HELP*"}}));
    EXPECT_EQ(m.line(20), kAlkalinityRow);
    EXPECT_EQ(m.line(21), placed({{28, kNoSelection}}));
    EXPECT_EQ(m.line(23), placed({{6, "TYPE A RESPONSE OR ENTER A ZERO FOR MASTER MENU."}}));
    EXPECT_EQ(m.line(2), blankLine());
}

struct CodeCase {
    int response;
    const char* code;
    int stored;
    int markLine;
    int markColumn;  // 0: no selection
    int markLength;
};

TEST(RequiredInformationMenu, EnteredCodesAreStoredAndUnderlined) {
    const CodeCase cases[] = {
        {31, "4", 4, 13, 63, 11}, {31, "0", 0, 13, 3, 11},  {31, "1", 1, 13, 18, 9},  {31, "5", 9, 13, 0, 0},
        {31, "-1", 9, 13, 0, 0},  {32, "0", 0, 17, 13, 16}, {32, "1", 1, 17, 55, 10}, {32, "2", 9, 17, 0, 0},
        {33, "2", 2, 21, 46, 11}, {33, "3", 3, 21, 63, 16}, {33, "1", 1, 21, 22, 17}, {33, "4", 9, 21, 0, 0},
    };
    const char* prompts[] = {"  ENTER CODE FOR UNITS:", "  ENTER CODE FOR ACTIVITY COEFFICIENTS EQUATION:",
                             "  ENTER CODE FOR ALKALINITY INPUT"};
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.response) + " " + c.code);
        MenuRun m;
        m.run(melvo::requiredInformationMenu, std::to_string(c.response) + "\n" + c.code + "\n");
        EXPECT_EQ(m.next, 2);
        EXPECT_EQ(m.afterLastScreen(), std::vector<std::string>{prompts[c.response - 31]});
        const int stored = c.response == 31   ? m.doc.concentrationUnits
                           : c.response == 32 ? m.doc.activityEquation
                                              : m.doc.alkalinityOption;
        EXPECT_EQ(stored, c.stored);
        m.run(melvo::requiredInformationMenu, "0\n");  // the redrawn menu
        const std::string mark =
            c.markColumn == 0 ? placed({{28, kNoSelection}}) : placed({{c.markColumn, std::string(c.markLength, '*')}});
        EXPECT_EQ(m.line(c.markLine), mark);
    }
}

TEST(RequiredInformationMenu, UnreadableCodeAndUnlistedResponseShowTheErrorOnLineTwo) {
    MenuRun m;
    m.doc.concentrationUnits = 2;
    m.run(melvo::requiredInformationMenu, "31\nMG\n35\n30\n0\n");
    EXPECT_EQ(m.doc.concentrationUnits, 2);
    EXPECT_EQ(m.line(2), placed({{6, kError}}));
    EXPECT_EQ(m.line(13), placed({{34, "********"}}));
    EXPECT_EQ(m.screensShown(), 4);
    EXPECT_EQ(m.next, 1);
}

TEST(RequiredInformationMenu, HelpScreenExplainsAlkalinityAndAnyAnswerBringsBackTheMenu) {
    MenuRun m;
    m.run(melvo::requiredInformationMenu, "35\n34\n9\n0\n");
    std::vector<std::string> lines = splitLines(m.output);
    // First screen, the error screen, then the help screen.
    ASSERT_GE(lines.size(), 75u);
    const std::size_t help = 50;
    EXPECT_EQ(lines[help + 2], placed({{6, "[EXPLANATION OF ALKALINITY INPUT OPTIONS]"}}));
    EXPECT_EQ(lines[help + 3], placed({{6, "*** ENTER A ZERO FOR REQUIRED INFORMATION MENU ***"}}));
    EXPECT_EQ(lines[help + 4], placed({{6, "CORRECTION A"}}));
    EXPECT_EQ(lines[help + 5], placed({{8, "SIMPLE CORRECTION THAT ASSUMES THAT YOUR INORGANIC"}}));
    EXPECT_EQ(lines[help + 13], blankLine());
    EXPECT_EQ(lines[help + 14], placed({{6, "TOTAL CARBON"}}));
    EXPECT_EQ(lines[help + 19], placed({{6, "CORRECTION B"}}));
    EXPECT_EQ(lines[help + 22], placed({{8, "ALKALINITY-CONTRIBUTING SPECIES"}}));
    EXPECT_EQ(lines[help + 24], blankLine());
    // The menu is drawn again from the start: the error text is gone.
    EXPECT_EQ(m.screensShown(), 4);
    EXPECT_EQ(m.line(2), blankLine());
    EXPECT_EQ(m.line(9), placed({{6, "REQUIRED NON-ANALYTICAL INFORMATION MENU"}}));
    EXPECT_EQ(m.next, 1);
}

}  // namespace
}  // namespace menus_test
