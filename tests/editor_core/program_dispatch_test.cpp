// The menu loop: which menu the driver runs after each one returns.
#include <gtest/gtest.h>

#include <map>

#include "tests/editor_core/melvo_run.h"

namespace {

using namespace editor_test;

// The heading line of each screen, as shown (trailing blanks dropped).
std::string screensShown(const EditorRun& r) {
    static const std::map<std::string, std::string> kHeadings = {
        {"     MASTER MENU", "M"},
        {"     OPTIONS MENU", "O"},
        {"     REQUIRED NON-ANALYTICAL INFORMATION MENU", "I"},
        {"     REQUIRED ANALYTICAL DATA", "D"},
        {"     OPTIONAL REDOX INFORMATION", "R"},
        {"     OPTIONAL ANALYTICAL DATA", "P"},
        {"     SPECIES DISTRIBUTION LIST IN OUTPUT", "S"},
        {"     SATURATION INDEX LIST IN OUTPUT", "T"},
        {"     ALTER MASS BALANCE CONVERGENCE CRITERIA", "C"},
        {"     ALTER THERMOCHEMICAL DATABASE:  ENTHALPIES", "H"},
        {"     ALTER THERMOCHEMICAL DATABASE:  LOG K VALUES", "K"},
        {"     ALTER THERMOCHEMICAL DATABASE:  LOG K COEFFICIENTS", "F"},
        {"  FILENAME:  test.IN", "="},
    };
    std::string seen;
    for (std::string line : r.lines) {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        auto it = kHeadings.find(line);
        if (it != kHeadings.end()) seen += it->second;
    }
    return seen;
}

const std::string kCreate = "A\ntest\n\nN\n";

TEST(MenuLoop, EachChoiceRunsItsMenuAndComesBack) {
    EditorRun r = runEditor(kCreate + "3\n0\n4\n0\n5\n0\n6\n0\n1\n0\n");
    EXPECT_EQ(screensShown(r), "MIMDMRMPM=M");
    EXPECT_EQ(r.lines.back(), kStop);
}

TEST(MenuLoop, OptionSubMenusReturnToTheOptionsMenu) {
    EditorRun r = runEditor(kCreate + "2\n23\n0\n24\n0\n25\n0\n26\n0\n27\n0\n28\n0\n0\n");
    EXPECT_EQ(screensShown(r), "MOSOTOCOHOKOFOM");
}

TEST(MenuLoop, ANextActionOfTwoRunsTheSameMenuAgain) {
    // A unit code entered in the information menu, a toggle in the options menu.
    EditorRun r = runEditor(kCreate + "3\n31\n2\n0\n2\n22\n0\n0\n0\n0\nA\n");
    EXPECT_EQ(screensShown(r), "MIIMOOM=");
    std::string file = support::readFile(r.dir / "test.IN");
    ASSERT_GT(file.size(), 81u + 60u);
    EXPECT_EQ(file.substr(81 + 50, 4), "2900");  // units 2, alkalinity 9, pe 0, error check now on
}

}  // namespace
