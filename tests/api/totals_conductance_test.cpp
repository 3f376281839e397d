// The library's totals carry the database's formula weights, and its
// description the specific conductance of the speciation.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "zelkor/api.h"

namespace {

using namespace zelkor::api;

TEST(Totals, FormulaWeightsAreTheMolarMasses) {
    Water w;
    w.ph = 7;
    w.constituents = {{"Ca", 40}, {"Na", 23}, {"Cl", 35}, {"SO4", 96}, {"HCO3", 61}};
    const Result r = speciate(Database::bundled(), w);
    // IUPAC standard atomic weights: Ca 40.078, Na 22.990, Cl 35.453, S 32.065, O 15.999, C 12.011, H 1.008.
    const std::map<std::string, double> expected{
        {"CA", 40.078}, {"NA", 22.990}, {"CL", 35.453}, {"SO4", 96.06}, {"HCO3", 61.017}};
    ASSERT_EQ(r.totals.size(), expected.size());
    for (const Total& t : r.totals) EXPECT_NEAR(t.formulaWeight, expected.at(t.name), 0.02) << t.name;
}

// Seawater of salinity 35 (the test case of Nordstrom and others, 1979) has a
// conductivity of 53065 uS/cm at 25 C: 42.914 mS/cm at 15 C times the ratio
// 1.23654 of the Practical Salinity Scale 1978 (Lewis, 1980).
TEST(Description, SpecificConductanceOfSeawater) {
    Water w;
    w.ph = 8.22;
    w.density = 1.023;
    w.units = "ppm";
    w.constituents = {{"Ca", 412.3}, {"Mg", 1291.8}, {"Na", 10768}, {"K", 399.1},
                      {"Cl", 19353}, {"SO4", 2712},  {"HCO3", 141.68}};
    const Result r = speciate(Database::bundled(), w);
    ASSERT_TRUE(r.description);
    EXPECT_NEAR(r.description->specificConductance, 53065, 0.03 * 53065);
}

}  // namespace
