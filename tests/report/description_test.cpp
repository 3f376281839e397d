// The description of solution: the quantities only this block shows.
#include <gtest/gtest.h>

#include "tests/report/report_fixture.h"
#include "zelkor/report/converged_report.h"

namespace reporttest {
namespace {

using Description = ReportTest;

TEST_F(Description, WaterWithoutCarbonateHasNoCarbonDioxidePressure) {
    species(1, "CA", 2, 40.08, 0.001, 0.001);
    species(5, "CL", -1, 35.453, 0.002, 0.002);
    zelkor::writeSolutionReport(s);
    EXPECT_EQ(lineStarting(" EPMCAT"), " EPMCAT      .00      2.00        .000         PCO2=  0.000000E+00");
    EXPECT_EQ(lineStarting(" EPMAN"), " EPMAN       .00      2.00                     LOG PCO2 = -99.9000");
    EXPECT_EQ(lineStarting(" PE CALC S"), " PE CALC S =  100.000                          CO2 TOT =  0.000000E+00");
    // 2(0.001) - 0.002 = 0.
    EXPECT_EQ(lineStarting(" ELECT"), " ELECT   =  0.000E+00 MEQ");
}

// The strontium carbonate complex holds one carbon: it counts once in the
// total carbonate, though twice in both alkalinities.
TEST_F(Description, StrontiumCarbonateCountsOnceInTotalCarbonate) {
    species(97, "SRCO3", 0, 147.63, 0.001, 0.001);
    zelkor::writeSolutionReport(s);
    EXPECT_EQ(lineStarting(" PE CALC S"), " PE CALC S =  100.000                          CO2 TOT =  1.000000E-03");
    EXPECT_EQ(lineStarting(" TOT ALK"), " TOT ALK =  2.000E+00 MEQ                      CARB ALK =  2.000E+00 MEQ");
}

TEST_F(Description, AlkalinitiesWeighTheirSpecies) {
    // Total: 7 (1) + 18 (2) + 54 (4) - 64 (1) - 96 (2), each 0.0001 mol/kg
    //   = (1 + 2 + 4 - 1 - 2) * 0.1 meq = 0.4 meq. Carbonate: 7 + 2 * 18 = 0.3 meq.
    for (int k : {7, 18, 54, 64, 96}) species(k, "X", 0, 1, 0.0001, 0.0001);
    zelkor::writeSolutionReport(s);
    EXPECT_EQ(lineStarting(" TOT ALK"), " TOT ALK =  4.000E-01 MEQ                      CARB ALK =  3.000E-01 MEQ");
}

// The computed sums are per kilogram of solution, the charge balance per
// kilogram of water: with 1000 ppm dissolved, 0.05 mol/kg of calcium is
// 100 meq of water, times 1 - 1E-6 * 1000 = 99.90 of solution.
TEST_F(Description, ComputedSumsAreConvertedButNotTheBalance) {
    species(1, "CA", 2, 40.08, 0.05, 0.05);
    s.sample.TDSPPM = 1000;
    zelkor::writeSolutionReport(s);
    EXPECT_EQ(lineStarting(" EPMCAT"), " EPMCAT      .00     99.90        .000         PCO2=  0.000000E+00");
    EXPECT_EQ(lineStarting(" ELECT"), " ELECT   =  1.000E+02 MEQ");
}

// Without a pe the line shows the marker 100 and its Eh:
// 100 * 2.3025851 * 0.00198719 * 298.16 / 23.0603 = 5.916 volts.
TEST_F(Description, MissingPeShowsItsMarker) {
    s.sp.PE = 100;
    zelkor::writeSolutionReport(s);
    EXPECT_EQ(lineStarting(" PE ="), " PE = 100.000     EQUIVALENT EH =  5.916VOLTS");
}

TEST_F(Description, TitleHeadsTheBlockAndEndsThePrintStep) {
    s.sample.IDEL(3) = 1;
    zelkor::writeSolutionReport(s);
    const std::vector<std::string> got = lines();
    ASSERT_GE(got.size(), 4u);
    EXPECT_EQ(got[0], "");
    EXPECT_EQ(got[1], titleLine("TEST WATER"));
    EXPECT_EQ(got[got.size() - 2], "");
    EXPECT_EQ(got.back(), titleLine("TEST WATER"));
}

}  // namespace
}  // namespace reporttest
