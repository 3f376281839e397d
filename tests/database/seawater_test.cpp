// Plausibility of the bundled database: the model run on the seawater test
// case of Nordstrom and others (1979) against the figures published for it
// (PHREEQC with phreeqc.dat, and the ion-pair model of Garrels and Thompson,
// 1962). Tolerances allow for the differences of activity model and data.
#include <gtest/gtest.h>

#include <initializer_list>

#include "tests/database/example_report.h"

namespace {

const examples::SampleReport& seawater() {
    static const examples::ExampleReport report = examples::runExample("SEAWATER.IN");
    static const examples::SampleReport none;
    return report.samples.empty() ? none : report.samples.front();
}

double m(int k) { return seawater().m(k); }

double percentFree(int free, std::initializer_list<int> complexes, std::initializer_list<int> twice = {}) {
    double total = m(free);
    for (int k : complexes) total += m(k);
    for (int k : twice) total += m(k);
    return 100 * m(free) / total;
}

TEST(SeawaterTest, ModelConverges) { ASSERT_TRUE(seawater().converged()) << "no report"; }

TEST(SeawaterTest, IonicStrengthAndWaterActivity) {
    const double mu = seawater().ionicStrength(), aw = seawater().after("ACTIVITY H2O =");
    EXPECT_NEAR(mu, 0.674, 0.03);  // PHREEQC 0.674
    EXPECT_NEAR(aw, 0.981, 0.002);
}

TEST(SeawaterTest, SaturationIndices) {
    struct Expected {
        int r;
        const char* name;
        double si, tolerance;
    };
    // PHREEQC with phreeqc.dat for the same water
    const Expected e[] = {{13, "calcite", 0.78, 0.10},     {22, "aragonite", 0.66, 0.10},
                          {12, "dolomite", 2.49, 0.15},    {19, "gypsum", -0.72, 0.10},
                          {18, "anhydrite", -0.94, 0.10},  {102, "quartz", -0.09, 0.10},
                          {98, "chalcedony", -0.52, 0.10}, {101, "amorphous silica", -1.35, 0.10}};
    for (const Expected& x : e) {
        auto it = seawater().si.find(x.r);
        ASSERT_NE(it, seawater().si.end()) << x.name;
        EXPECT_NEAR(it->second, x.si, x.tolerance) << x.name;
    }
}

TEST(SeawaterTest, MajorIonDistribution) {
    // Ca: CaOH+, CaHCO3+, CaCO3, CaSO4, CaF+, CaHPO4, CaPO4-, CaH2PO4+
    EXPECT_NEAR(percentFree(1, {29, 30, 31, 32, 49, 74, 75, 76}), 91.5, 3.5);
    // Mg: MgOH+, MgF+, MgCO3, MgHCO3+, MgSO4, phosphates
    EXPECT_NEAR(percentFree(2, {19, 20, 21, 22, 23, 40, 41, 73}), 87.5, 3.0);
    // the NaCl ion pair of llnl.dat binds about 3 % of sodium; the classical tables have none
    EXPECT_GT(percentFree(3, {42, 43, 44, 50, 94}), 93.0);
    EXPECT_GT(percentFree(4, {46, 61, 95}), 96.0);
    // sulfate: about half free in the classical model, 42 % in PHREEQC; Al(SO4)2- counts twice
    EXPECT_NEAR(percentFree(6, {15, 23, 32, 34, 44, 46, 59, 60, 63, 83, 92, 96, 109, 114}, {60}), 46.5, 8.5);
}

TEST(SeawaterTest, CarbonDioxidePressure) {
    const double logpco2 = seawater().after("LOG PCO2 =");
    EXPECT_NEAR(logpco2, -3.35, 0.1);
}

}  // namespace
