// The mole ratios and the floor they put under the ratio species.
#include <gtest/gtest.h>

#include "tests/report/report_fixture.h"
#include "zelkor/report/converged_report.h"
#include "zelkor/report/report_parts.h"

namespace reporttest {
namespace {

using MoleRatios = ReportTest;

// Chloride 0.002 over an aluminium floored at 1E-30 is 2E27; at pH 7 the log
// activity ratio is 3 * 7 - 30 = -9.
TEST_F(MoleRatios, AbsentAluminiumIsFlooredAtTenToMinus30) {
    species(5, "CL", -1, 35.453, 0.002, 0.002);
    s.sample.ANALM(5) = 0.002;
    s.sample.PH = 7;
    zelkor::writeMoleRatios(s);
    EXPECT_EQ(lineStarting(" CL/AL"), " CL/AL   =  2.0000E+27    CL/AL   =  2.0000E+27    LOG AL/H3 =   -9.0000");
    EXPECT_EQ(s.report.RAISEDANALM(51), f32(1.0E-30));
    EXPECT_EQ(s.report.RAISEDM(51), f32(1.0E-30));
    EXPECT_EQ(s.report.LOGACT(51), -30.0);
    // Chloride is no ratio species and keeps its value.
    EXPECT_EQ(s.report.RAISEDM(5), 0.002);
}

TEST_F(MoleRatios, WaterWithoutChlorideHasZeroChlorideRatios) {
    species(1, "CA", 2, 40.08, 0.001, 0.001);
    s.sample.ANALM(1) = 0.001;
    s.report.LOGACT(1) = -3.0;  // as the distribution of species leaves it
    zelkor::writeMoleRatios(s);
    EXPECT_EQ(lineStarting(" CL/CA"), " CL/CA   =  0.0000E+00    CL/CA   =  0.0000E+00    LOG CA/H2 =   -3.0000");
    EXPECT_EQ(lineStarting(" CL/HCO3"), " CL/HCO3 =  0.0000E+00    CL/HCO3 =  0.0000E+00    LOG NA/K  =     .0000");
}

TEST_F(MoleRatios, LeftOutWhenTheInputSaysSo) {
    s.sample.IDEL(3) = 1;
    zelkor::writeSolutionReport(s);
    EXPECT_EQ(report.text().find("MOLE RATIOS"), std::string::npos);
    EXPECT_EQ(s.sample.ANALM(51), 0.0);
    EXPECT_EQ(s.sp.M(2), 0.0);
}

}  // namespace
}  // namespace reporttest
