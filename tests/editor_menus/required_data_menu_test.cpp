#include <gtest/gtest.h>

#include "melvo/menus.h"
#include "tests/editor_menus/menu_harness.h"

namespace menus_test {
namespace {

using Lines = std::vector<std::string>;

// "(6(0PE12.5,1X))" of six zeros: each field "  .00000E+00" and a blank.
std::string zeroRow() {
    std::string row;
    for (int i = 0; i < 6; ++i) row += "  .00000E+00 ";
    return row;
}

TEST(RequiredDataMenu, NewDocumentShowsDefaultsAndMissingUnits) {
    MenuRun m;
    m.run(melvo::requiredDataMenu, "0\n");
    EXPECT_EQ(m.next, 1);
    EXPECT_EQ(m.line(7), placed({{6, "REQUIRED ANALYTICAL DATA"}}));
    EXPECT_EQ(m.line(9), placed({{8, "410  DENSITY"}, {32, "420  TEMPERATURE"}, {61, "430  PH"}}));
    // (10X,0PF7.4,19X,F7.3,20X,F6.3,9X): density in 11-17, temperature in 37-43, pH in 64-69.
    EXPECT_EQ(m.line(10), placed({{11, " 1.0000"}, {37, " 25.000"}, {64, " 7.000"}}));
    EXPECT_EQ(m.line(11), placed({{7, "(G/ML OR KG/L)"}, {34, "(DEGREES C)"}}));
    EXPECT_EQ(m.line(13), placed({{6, "440  CONCENTRATIONS IN UNITS OF"}, {39, "*UNITS HAVE NOT BEEN SELECTED*"}}));
    EXPECT_EQ(m.line(14), placed({{6, "441"}, {19, "442"}, {32, "443"}, {45, "444"}, {58, "445"}, {71, "446"}}));
    EXPECT_EQ(m.line(15), placed({{7, "CA"}, {20, "MG"}, {33, "NA"}, {46, "K"}, {59, "CL"}, {71, "SO4"}}));
    EXPECT_EQ(m.line(16), zeroRow());
    EXPECT_EQ(m.line(18), placed({{6, "450  CONCENTRATIONS IN UNITS OF"}, {39, "*UNITS HAVE NOT BEEN SELECTED*"}}));
    EXPECT_EQ(m.line(19), placed({{6, "451"}, {19, "452"}, {32, "453"}, {45, "454"}, {58, "455"}, {71, "456"}}));
    EXPECT_EQ(m.line(20),
              placed({{5, "HCO3"}, {16, "SIO2(TOT)"}, {30, "FE(TOT)"}, {45, "PO4"}, {59, "SR"}, {72, "F"}}));
    EXPECT_EQ(m.line(21), zeroRow());
    EXPECT_EQ(m.line(23), placed({{6, "TYPE A RESPONSE OR ENTER A ZERO FOR MASTER MENU."}}));
}

TEST(RequiredDataMenu, ValuesAndUnitsAreFormattedIntoTheirLines) {
    MenuRun m;
    m.doc.concentrationUnits = 2;
    m.doc.density = 1.0234f;
    m.doc.temperature = -3.5f;
    m.doc.ph = 12.25f;
    m.doc.concentrations(1) = 12.345f;
    m.doc.concentrations(6) = 0.0005f;
    m.doc.concentrations(12) = -1234567.0f;
    m.run(melvo::requiredDataMenu, "0\n");
    EXPECT_EQ(m.line(10), placed({{11, " 1.0234"}, {37, " -3.500"}, {64, "12.250"}}));
    EXPECT_EQ(m.line(13), placed({{6, "440  CONCENTRATIONS IN UNITS OF"}, {39, "MG/L"}}));
    EXPECT_EQ(m.line(18), placed({{6, "450  CONCENTRATIONS IN UNITS OF"}, {39, "MG/L"}}));
    EXPECT_EQ(m.line(16).substr(0, 13), "  .12345E+02 ");
    EXPECT_EQ(m.line(16).substr(65), "  .50000E-03 ");
    EXPECT_EQ(m.line(21).substr(65), " -.12346E+07 ");
}

TEST(RequiredDataMenu, ConcentrationPromptsNameTheConstituentsAndTheUnit) {
    struct Case {
        int units;
        const char* script;
        Lines prompts;
    };
    const Case cases[] = {
        {2,
         "440\n1 2 3 4 5 6\n",
         {"  ENTER CONCENTRATIONS OF CA      MG      NA      K       CL      SO4    ", "  UNITS:  MG/L"}},
        {0,
         "450\n7,8,9\n10 11 12\n",
         {"  ENTER CONCENTRATIONS OF HCO3    SIO2    FE(TOT) PO4     SR      F      ", "  UNITS:  MMOLE/L"}},
        {9, "441\n1\n", {"  ENTER CONCENTRATION OF CA     ", "  *** UNITS NOT SPECIFIED ***"}},
        {4, "452\n1\n", {"  ENTER CONCENTRATIONS OF SIO2   ", "  UNITS:  MOLE/KG"}},
        {-1, "456\n1\n", {"  ENTER CONCENTRATIONS OF F      ", "  *** UNITS NOT SPECIFIED ***"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        MenuRun m;
        m.doc.concentrationUnits = c.units;
        m.run(melvo::requiredDataMenu, c.script);
        EXPECT_EQ(m.afterLastScreen(), c.prompts);
        EXPECT_EQ(m.next, 2);
    }
}

TEST(RequiredDataMenu, ConcentrationsGoToTheirElements) {
    MenuRun m;
    m.run(melvo::requiredDataMenu, "440\n1 2 3 4 5 6\n");
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(m.doc.concentrations(i), static_cast<float>(i));
    m.run(melvo::requiredDataMenu, "450\n7 8 9 10 11 12\n");
    for (int i = 7; i <= 12; ++i) EXPECT_EQ(m.doc.concentrations(i), static_cast<float>(i));
    m.run(melvo::requiredDataMenu, "446\n-60\n");
    EXPECT_EQ(m.doc.concentrations(6), 6.0f);  // a negative value is refused
    m.run(melvo::requiredDataMenu, "451\n70.5\n");
    EXPECT_EQ(m.doc.concentrations(7), 70.5f);
    m.run(melvo::requiredDataMenu, "0\n");
    EXPECT_EQ(m.line(21).substr(0, 13), "  .70500E+02 ");
}

struct CheckCase {
    const char* script;
    float stored;
    Lines after;  // console lines after the screen
};

void runChecks(int response, const CheckCase* cases, std::size_t n, float input_file::EditorDocument::*field) {
    for (std::size_t i = 0; i < n; ++i) {
        const CheckCase& c = cases[i];
        SCOPED_TRACE(c.script);
        MenuRun m;
        m.run(melvo::requiredDataMenu, std::to_string(response) + "\n" + c.script);
        EXPECT_EQ(m.doc.*field, c.stored);
        EXPECT_EQ(m.afterLastScreen(), c.after);
        EXPECT_EQ(m.next, 2);
    }
}

TEST(RequiredDataMenu, DensityBelowOneBecomesOneAndAboveOnePointOneIsQuestioned) {
    const std::string p = "  DENSITY=??  G/ML";
    const CheckCase cases[] = {
        {"0.99\n", 1.0f, {p}},
        {"1.1\n", 1.1f, {p}},
        {"1.2\nY\n", 1.2f, {p, "  DO YOU MEAN DENSITY TO BE 1.2000 ?  (Y/N)"}},
        {"1.2\nN\n1.05\n", 1.05f, {p, "  DO YOU MEAN DENSITY TO BE 1.2000 ?  (Y/N)", p}},
    };
    runChecks(410, cases, std::size(cases), &input_file::EditorDocument::density);
}

TEST(RequiredDataMenu, TemperatureOutsideFourToFiftyIsQuestioned) {
    const std::string p = "  TEMPERATURE=??  DEGREES C";
    const CheckCase cases[] = {
        {"4.0\n", 4.0f, {p}},
        {"50\n", 50.0f, {p}},
        {"3.9\nY\n", 3.9f, {p, "  DO YOU MEAN TEMPERATURE TO BE  3.900 ?  (Y/N)"}},
        {"50.1\n\n", 50.1f, {p, "  DO YOU MEAN TEMPERATURE TO BE 50.100 ?  (Y/N)"}},
        {"50.1\nN\n20\n", 20.0f, {p, "  DO YOU MEAN TEMPERATURE TO BE 50.100 ?  (Y/N)", p}},
    };
    runChecks(420, cases, std::size(cases), &input_file::EditorDocument::temperature);
}

TEST(RequiredDataMenu, PhOutsideThreeToTenIsQuestionedAndOnlyCapitalNAsksAgain) {
    const std::string p = "  PH=??";
    const std::string q = "  DO YOU MEAN PH TO BE  2.990 ?  (Y/N)";
    const CheckCase cases[] = {
        {"3.0\n", 3.0f, {p}},
        {"10\n", 10.0f, {p}},
        {"2.99\nn\n", 2.99f, {p, q}},
        {"2.99\nY\n", 2.99f, {p, q}},
        {"2.99\nN\n11\nN\n8.1\n", 8.1f, {p, q, p, "  DO YOU MEAN PH TO BE 11.000 ?  (Y/N)", p}},
    };
    runChecks(430, cases, std::size(cases), &input_file::EditorDocument::ph);
}

TEST(RequiredDataMenu, UnlistedItemsAndUnreadableValuesShowTheErrorOnLineFour) {
    for (const char* script : {"447\n0\n", "457\n0\n", "439\n0\n", "410\nHEAVY\n0\n", "440\n1 2 X\n0\n"}) {
        SCOPED_TRACE(script);
        MenuRun m;
        m.run(melvo::requiredDataMenu, script);
        EXPECT_EQ(m.line(4), placed({{6, kError}}));
        EXPECT_EQ(m.screensShown(), 2);
        EXPECT_EQ(m.next, 1);
        EXPECT_EQ(m.doc.density, 1.0f);
    }
}

// A negative concentration is refused with the error line, the values stay as
// they were, and the menu asks again.
TEST(RequiredDataMenu, NegativeConcentrationsAreRefused) {
    for (const char* script : {"440\n1 2 -3 4 5 6\n0\n", "443\n-0.5\n0\n", "456\n-1E-3\n0\n"}) {
        SCOPED_TRACE(script);
        MenuRun m;
        m.doc.concentrations(3) = 7.0f;
        m.run(melvo::requiredDataMenu, script);
        EXPECT_EQ(m.line(4), placed({{6, kError}}));
        EXPECT_EQ(m.screensShown(), 2);
        EXPECT_EQ(m.next, 1);
        EXPECT_EQ(m.doc.concentrations(1), 0.0f);
        EXPECT_EQ(m.doc.concentrations(3), 7.0f);
        EXPECT_EQ(m.doc.concentrations(12), 0.0f);
    }
    MenuRun zero;
    zero.run(melvo::requiredDataMenu, "440\n0 2 0 4 0 6\n");  // zero is "not analysed", no error
    EXPECT_EQ(zero.next, 2);
    EXPECT_EQ(zero.doc.concentrations(6), 6.0f);
}

}  // namespace
}  // namespace menus_test
