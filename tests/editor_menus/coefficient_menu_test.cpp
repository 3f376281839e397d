#include <gtest/gtest.h>

#include "melvo/log_k_expressions.h"
#include "melvo/menus.h"
#include "tests/editor_menus/menu_harness.h"

namespace menus_test {
namespace {

using Lines = std::vector<std::string>;

// A row of "(15(I4,A1))" from (reaction, mark) pairs.
std::string viewRow(std::initializer_list<std::pair<int, char>> entries) {
    std::string row;
    for (const auto& [reaction, mark] : entries) {
        std::string n = std::to_string(reaction);
        row += std::string(4 - n.size(), ' ') + n + mark;
    }
    return row + std::string(78 - row.size(), ' ');
}

const std::string kFirstBuiltInRow = viewRow({{13, ' '},
                                              {14, ' '},
                                              {15, ' '},
                                              {19, ' '},
                                              {22, ' '},
                                              {25, ' '},
                                              {26, ' '},
                                              {27, ' '},
                                              {36, ' '},
                                              {69, ' '},
                                              {73, ' '},
                                              {74, ' '},
                                              {75, ' '},
                                              {78, ' '},
                                              {79, ' '}});

const std::string kHeadings = placed({{7, "REACTION"}, {31, "A"}, {51, "B"}, {71, "C"}});
const std::string kLowerHeadings = placed({{31, "D"}, {51, "E"}, {71, "F"}});

MenuRun& alterSet(MenuRun& m, int key, const char* first, const char* last) {
    m.run(melvo::coefficientMenu, "3\n" + std::to_string(key) + "\n" + first + "\n" + last + "\n");
    return m;
}

TEST(CoefficientMenu, NewDocumentShowsTheTwentyTwoBuiltInReactionsUnmarked) {
    MenuRun m;
    m.run(melvo::coefficientMenu, "0\n");
    EXPECT_EQ(m.next, 1);
    EXPECT_EQ(m.line(1), placed({{6, "ALTER THERMOCHEMICAL DATABASE:  LOG K COEFFICIENTS"}}));
    EXPECT_EQ(m.line(3), placed({{6, "THESE COEFFICIENTS ARE FOR TEMPERATURE-DEPENDENCE EXPRESSIONS OF THE FORM"}}));
    EXPECT_EQ(m.line(4), placed({{4, "LOG K = A + B*T + C/T + D*T**2 + E/T**2 + F*LOG(T)       (T IN DEGREES C)"}}));
    EXPECT_EQ(m.line(5), placed({{6, "THE FOLLOWING REACTIONS USE AN EXPRESSION OF THIS FORM.  THOSE"}}));
    EXPECT_EQ(m.line(6), placed({{6, "MARKED * HAVE BEEN ALTERED OR ADDED BY THE CURRENT FILE."}}));
    EXPECT_EQ(m.line(7), kFirstBuiltInRow);
    EXPECT_EQ(m.line(8), viewRow({{90, ' '}, {92, ' '}, {143, ' '}, {144, ' '}, {149, ' '}, {153, ' '}, {170, ' '}}));
    EXPECT_EQ(m.line(9), blankLine());
    EXPECT_EQ(m.line(19), placed({{6, "CHOOSE ONE OF THE FOLLOWING:"}}));
    EXPECT_EQ(m.line(20), placed({{8, "0 - RETURN TO OPTIONS MENU"}}));
    EXPECT_EQ(m.line(21), placed({{8, "1 - DISPLAY THE COEFFICIENTS OF ONE OF THE ABOVE REACTIONS"}}));
    EXPECT_EQ(m.line(22), placed({{8, "2 - ELIMINATE AN ALTERATION AND RETURN TO THE DEFAULT VALUE"}}));
    EXPECT_EQ(m.line(23), placed({{8, "3 - ALTER OR ADD A SET OF COEFFICIENTS"}}));
}

TEST(CoefficientMenu, DisplayShowsTheDefaultCoefficientsInPlaceOnTheSameScreen) {
    MenuRun m;
    m.run(melvo::coefficientMenu, "1\n13\n1\n153\n0\n");
    EXPECT_EQ(m.screensShown(), 3);
    EXPECT_EQ(m.line(7), kFirstBuiltInRow);  // not rebuilt
    EXPECT_EQ(m.line(15), kHeadings);
    // (8X,I4,13X,F10.4,9X,F12.9,8X,F11.4,3X) and (25X,E11.4,8X,E13.6,6X,E14.7,1X).
    EXPECT_EQ(m.line(16), placed({{9, " 153"}, {26, " -606.5220"}, {45, " -.097611003"}, {65, " 31286.0000"}}));
    EXPECT_EQ(m.line(17), kLowerHeadings);
    EXPECT_EQ(m.line(18), placed({{26, "  .0000E+00"}, {45, " -.217087E+07"}, {64, "  .2186843E+03"}}));

    std::vector<std::string> lines = splitLines(m.output);
    // The screen after the first display: reaction 13, A -171.9065, B -0.077993, C 2839.319, F 71.595.
    ASSERT_GE(lines.size(), 53u);
    EXPECT_EQ(lines[25], "  ENTER KEYNUMBER OF REACTION TO BE DISPLAYED");
    EXPECT_EQ(lines[26 + 1 + 16], placed({{9, "  13"}, {26, " -171.9065"}, {45, " -.077992998"}, {65, "  2839.3191"}}));
    EXPECT_EQ(lines[26 + 1 + 18], placed({{26, "  .0000E+00"}, {45, "  .000000E+00"}, {64, "  .7159500E+02"}}));
    EXPECT_EQ(m.doc.coefficientCount, 0);
    EXPECT_EQ(m.next, 1);
}

TEST(CoefficientMenu, DisplayOfAKeyNotShownOrOutOfRange) {
    MenuRun m;
    m.run(melvo::coefficientMenu, "1\n12\n0\n");
    EXPECT_EQ(m.line(15), kHeadings);
    EXPECT_EQ(m.line(16), placed({{2, "*** ERROR -- YOU DIDN'T SELECT ONE OF THE ABOVE KEYNUMBERS ***"}}));
    EXPECT_EQ(m.line(17), kLowerHeadings);
    EXPECT_EQ(m.line(18), blankLine());
    for (const char* key : {"194", "0", "-4"}) {
        MenuRun r;
        r.run(melvo::coefficientMenu, std::string("1\n") + key + "\n0\n");
        EXPECT_EQ(r.line(15), placed({{6, kError}})) << key;
        EXPECT_EQ(r.line(16), blankLine());
        EXPECT_EQ(r.line(17), kLowerHeadings);
    }
}

TEST(CoefficientMenu, AlteringABuiltInReactionMarksItAndShowsTheNewSet) {
    MenuRun m;
    alterSet(m, 13, "1.5 2.25 -3", "0,0.001,6");
    EXPECT_EQ(m.afterLastScreen(),
              (Lines{"  ENTER KEYNUMBER OF REACTION TO ADD OR ALTER", "  ENTER FIRST THREE COEFFICIENTS (A-C)",
                     "  ENTER LAST THREE COEFFICIENTS (D-F)"}));
    EXPECT_EQ(m.next, 2);
    ASSERT_EQ(m.doc.coefficientCount, 1);
    EXPECT_EQ(m.doc.coefficientReactions(1), 13);
    const float expected[6] = {1.5f, 2.25f, -3.0f, 0.0f, 0.001f, 6.0f};
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(m.doc.coefficients(j, 1), expected[j - 1]);

    m.run(melvo::coefficientMenu, "1\n13\n0\n");
    EXPECT_EQ(m.line(7).substr(0, 10), "  13*  14 ");
    EXPECT_EQ(m.line(16), placed({{9, "  13"}, {26, "    1.5000"}, {45, " 2.250000000"}, {65, "    -3.0000"}}));
    EXPECT_EQ(m.line(18), placed({{26, "  .0000E+00"}, {45, "  .100000E-02"}, {64, "  .6000000E+01"}}));

    // Altering it again replaces the set in place.
    alterSet(m, 13, "7 8 9", "1 2 3");
    EXPECT_EQ(m.doc.coefficientCount, 1);
    EXPECT_EQ(m.doc.coefficients(1, 1), 7.0f);
    EXPECT_EQ(m.doc.coefficients(6, 1), 3.0f);
}

TEST(CoefficientMenu, EliminatingASetBringsBackTheDefaults) {
    MenuRun m;
    alterSet(m, 100, "1 2 3", "4 5 6");
    alterSet(m, 13, "1 1 1", "1 1 1");
    alterSet(m, 101, "9 9 9", "9 9 9");
    m.run(melvo::coefficientMenu, "0\n");
    // Sets of other reactions follow the 22 built-in ones in document order.
    EXPECT_EQ(m.line(7).substr(0, 5), "  13*");
    EXPECT_EQ(m.line(8), viewRow({{90, ' '},
                                  {92, ' '},
                                  {143, ' '},
                                  {144, ' '},
                                  {149, ' '},
                                  {153, ' '},
                                  {170, ' '},
                                  {100, '*'},
                                  {101, '*'}}));
    m.run(melvo::coefficientMenu, "2\n13\n");
    EXPECT_EQ(m.afterLastScreen(), Lines{"  ENTER KEYNUMBER OF REACTION TO BE ELIMINATED"});
    EXPECT_EQ(m.next, 2);
    ASSERT_EQ(m.doc.coefficientCount, 2);
    EXPECT_EQ(m.doc.coefficientReactions(1), 100);
    EXPECT_EQ(m.doc.coefficientReactions(2), 101);
    EXPECT_EQ(m.doc.coefficients(1, 2), 9.0f);
    EXPECT_EQ(m.doc.coefficients(1, 3), 0.0f);
    m.run(melvo::coefficientMenu, "1\n13\n0\n");
    EXPECT_EQ(m.line(7), kFirstBuiltInRow);
    EXPECT_EQ(m.line(16), placed({{9, "  13"}, {26, " -171.9065"}, {45, " -.077992998"}, {65, "  2839.3191"}}));

    // A reaction that is not built in leaves the view.
    m.run(melvo::coefficientMenu, "2\n100\n");
    m.run(melvo::coefficientMenu, "0\n");
    EXPECT_EQ(m.line(8),
              viewRow({{90, ' '}, {92, ' '}, {143, ' '}, {144, ' '}, {149, ' '}, {153, ' '}, {170, ' '}, {101, '*'}}));
    // A built-in reaction without a set stays as it is.
    m.run(melvo::coefficientMenu, "2\n14\n");
    EXPECT_EQ(m.next, 2);
    EXPECT_EQ(m.doc.coefficientCount, 1);
}

TEST(CoefficientMenu, EliminatingAKeyNotShownOrOutOfRange) {
    MenuRun m;
    m.run(melvo::coefficientMenu, "2\n12\n0\n");
    EXPECT_EQ(m.line(18), placed({{2, "*** ERROR -- YOU DIDN'T SPECIFY ONE OF THE ABOVE KEYNUMBERS ***"}}));
    EXPECT_EQ(m.line(15), blankLine());
    EXPECT_EQ(m.next, 1);
    for (const char* key : {"194", "0"}) {
        MenuRun r;
        r.run(melvo::coefficientMenu, std::string("2\n") + key + "\n0\n");
        EXPECT_EQ(r.line(15), placed({{6, kError}})) << key;
        EXPECT_EQ(r.next, 1);
    }
}

TEST(CoefficientMenu, RefusedAlterationsStoreNothing) {
    const char* scripts[] = {
        "3\n194\n0\n",  // out of range at once
        "3\n-1\n0\n",
        "3\n0\n1 2 3\n4 5 6\n0\n",   // zero is refused once the coefficients are in
        "3\n50\n1 2 3\n4 X 6\n0\n",  // an unreadable coefficient
        "3\nFIFTY\n0\n",
        "4\n0\n",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        MenuRun m;
        m.run(melvo::coefficientMenu, script);
        EXPECT_EQ(m.line(15), placed({{6, kError}}));
        EXPECT_EQ(m.doc.coefficientCount, 0);
        EXPECT_EQ(m.doc.coefficientReactions(1), 0);
        EXPECT_EQ(m.next, 1);
    }
}

TEST(CoefficientMenu, AFullTableRefusesNewReactionsButStillTakesReplacements) {
    MenuRun m;
    // 135 sets for reactions that are not built in: 1 to 12, 16 to 18, 20, 21, ... 156.
    int key = 0;
    for (int k = 1; k <= 135; ++k) {
        do ++key;
        while (melvo::builtInExpressionRow(key) >= 0);
        m.doc.coefficientReactions(k) = key;
        m.doc.coefficients(1, k) = static_cast<float>(k);
    }
    m.doc.coefficientCount = 135;
    m.run(melvo::coefficientMenu, "0\n");
    // 157 entries in the view; nine rows of 15 are shown and the error line is row 9.
    EXPECT_EQ(m.line(7), kFirstBuiltInRow);
    EXPECT_NE(m.line(15), blankLine());
    EXPECT_EQ(m.line(16), blankLine());

    EXPECT_EQ(key, 156);

    alterSet(m, 190, "1 2 3", "4 5 6");  // reaction 190 has no set yet
    EXPECT_EQ(m.doc.coefficientCount, 135);
    EXPECT_EQ(m.line(15).substr(5), placed({{6, kError}}).substr(5));  // over row 9 from column 6 on
    EXPECT_EQ(m.next, -1);                                             // refused: the menu waited for another response
    EXPECT_TRUE(m.ended);
    alterSet(m, 1, "-1 -2 -3", "-4 -5 -6");
    EXPECT_EQ(m.doc.coefficientCount, 135);
    EXPECT_EQ(m.doc.coefficients(1, 1), -1.0f);
    EXPECT_EQ(m.next, 2);
}

}  // namespace
}  // namespace menus_test
