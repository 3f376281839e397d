// The distribution of species: which species are listed, in what order, and
// the values of a line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/report/report_fixture.h"
#include "zelkor/report/converged_report.h"
#include "zelkor/report/report_parts.h"
#include "zelkor/report/report_tables.h"

namespace reporttest {
namespace {

class SpeciesDistribution : public ReportTest {
protected:
    // Keynumbers of the listed lines, in the order written.
    std::vector<int> listed() const { return keysUnder("  I  SPECIES"); }
};

struct RestrictionCase {
    const char* name;
    std::vector<int> restriction;
    std::vector<int> expected;
};

TEST_F(SpeciesDistribution, TableOrderDecidesAndRestrictionFilters) {
    // 17 is present but never listed; 64 stands fifth in the table, after 4.
    for (int k : {91, 5, 90, 17, 64, 4, 1}) species(k, "X", 0, 1, 0.001, 0.001);
    const RestrictionCase cases[] = {
        {"unrestricted", {}, {1, 4, 64, 5, 90, 91}},
        {"chloride and calcium", {5, 1}, {1, 5}},
        {"only species 17", {17}, {}},
        {"barium and an absent species", {90, 2}, {90}},
    };
    for (const RestrictionCase& c : cases) {
        report.clear();
        s.sample.NSREST = static_cast<int>(c.restriction.size());
        for (std::size_t i = 0; i < c.restriction.size(); ++i)
            s.sample.SREST(static_cast<int>(i) + 1) = c.restriction[i];
        zelkor::writeSpeciesDistribution(s);
        EXPECT_EQ(listed(), c.expected) << c.name;
    }
}

TEST_F(SpeciesDistribution, ListsFromTheSmallestCountedMolality) {
    const double below = std::nextafter(zelkor::MINMOL, 0.0);
    species(1, "X", 0, 1, zelkor::MINMOL, zelkor::MINMOL);
    species(2, "X", 0, 1, below, below);
    species(3, "X", 0, 1, 0.0, 0.0);
    s.sample.NSREST = 2;
    s.sample.SREST(1) = 3;
    s.sample.SREST(2) = 1;
    zelkor::writeSpeciesDistribution(s);
    EXPECT_EQ(listed(), std::vector<int>{1});
}

TEST_F(SpeciesDistribution, SmallestCountedMolalityIsTheFloatNearestTenToMinus38) {
    // 1e-38 lies below the smallest normal float, among the subnormals.
    const float f = static_cast<float>(zelkor::MINMOL);
    EXPECT_EQ(static_cast<double>(f), zelkor::MINMOL);
    const double gap = std::abs(zelkor::MINMOL - 1.0E-38);
    EXPECT_LT(gap, std::abs(static_cast<double>(std::nextafter(f, 0.0f)) - 1.0E-38));
    EXPECT_LT(gap, std::abs(static_cast<double>(std::nextafter(f, 1.0f)) - 1.0E-38));
}

TEST_F(SpeciesDistribution, LineValuesAndConcentrationPerKilogramOfSolution) {
    // 96.06 * 0.0005 * 1000 = 48.03 mg/kg; log10 0.0003 = -3.523.
    species(6, "SO4", -2, 96.06, 0.0005, 0.0003, 0.6);
    zelkor::writeSpeciesDistribution(s);
    EXPECT_EQ(lineStarting("   6"), "   6 SO4      -2  4.8030E+01  5.0000E-04  3.0000E-04  -3.523  6.0000E-01");

    // A solution of nothing but solutes leaves next to nothing per kilogram:
    // the float 1E-6 is 9.99999997475E-7, so 1 - 1E-6 * 1E6 = 2.524757E-9
    // and 48.03 mg/kg becomes 1.2126E-07.
    report.clear();
    s.sample.TDSPPM = 1.0E6;
    zelkor::writeSpeciesDistribution(s);
    EXPECT_EQ(lineStarting("   6"), "   6 SO4      -2  1.2126E-07  5.0000E-04  3.0000E-04  -3.523  6.0000E-01");
}

TEST_F(SpeciesDistribution, LogActivityOfAnUncountedSpeciesIsKept) {
    s.report.LOGACT(9) = -7.25;
    species(8, "FE", 2, 55.847, 1.0E-5, 1.0E-5);
    zelkor::writeSpeciesDistribution(s);
    EXPECT_EQ(s.report.LOGACT(9), -7.25);
    EXPECT_DOUBLE_EQ(s.report.LOGACT(8), -5.0);
}

// A listed species whose activity has no logarithm is marked like an absent
// one instead of showing a value from an earlier sample.
TEST_F(SpeciesDistribution, ActivityWithoutLogarithmIsMarkedAbsent) {
    s.report.LOGACT(8) = -4.5;
    species(8, "FE", 2, 55.847, 1.0E-5, 0.0);
    zelkor::writeSpeciesDistribution(s);
    EXPECT_EQ(s.report.LOGACT(8), -20000.0);
    EXPECT_EQ(lineStarting("   8"), "   8 FE        2  5.5847E-01  1.0000E-05  0.0000E+00 *******  1.0000E+00");
}

}  // namespace
}  // namespace reporttest
