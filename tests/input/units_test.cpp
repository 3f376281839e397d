// The unit cascade to molalities and the analytical totals.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/speciation/sample_fixture.h"
#include "zelkor/input/sample_input.h"
#include "zelkor/run/prep.h"

namespace {

using speciation_test::Sample;
using zelkor::f32;

struct UnitCase {
    const char* name;
    int flag;
    double dens;
    int species;
    double given;
    double ppm;  // what the cascade reaches before the molality step
};

// 1 mmol/L Na with density 1: 22.9898 mg/L = 22.9898 ppm.
// 2 meq/L Ca (divalent) = 1 mmol/L = 40.08 mg/L; density 1.25 makes 32.064 ppm.
// 1 meq/L silica (neutral, counted as charge 1) = 60.085 mg/L.
// 100 mg/L Cl with density 1.25 = 80 ppm; 80 ppm stays 80 ppm.
const UnitCase kUnitCases[] = {
    {"mmole", 0, 1.0, 3, 1.0, 22.9898},      {"meqDivalent", 1, 1.25, 1, 2.0, 40.08 / 1.25},
    {"meqNeutral", 1, 1.0, 35, 1.0, 60.085}, {"mgPerL", 2, 1.25, 5, 100.0, 80.0},
    {"ppm", 3, 1.25, 5, 80.0, 80.0},
};

TEST(UnitCascade, EveryVolumeAndMassUnitReachesTheSameMolalityRule) {
    for (const UnitCase& c : kUnitCases) {
        SCOPED_TRACE(c.name);
        Sample t;
        auto& s = t.s;
        s.sample.FLAG = c.flag;
        s.sample.DENS = c.dens;
        s.sample.CONCIN(c.species) = c.given;
        zelkor::convertUnits(s);
        ASSERT_EQ(s.ISKIP, 0);
        EXPECT_NEAR(s.sample.TDSPPM, c.ppm, 1e-9);
        const double w = 1 - 1e-6 * c.ppm;
        const double m = c.ppm / (1000 * s.db.GFW(c.species)) / w;
        EXPECT_NEAR(s.sp.M(c.species), m, m * 1e-12);
        EXPECT_NEAR(s.sample.LOGM(c.species), std::log10(m), 1e-12);
        EXPECT_NEAR(s.sample.MGL(c.species), c.dens * c.ppm, 1e-9);
        // Species not analysed keep a zero log.
        EXPECT_EQ(s.sample.LOGM(1 + (c.species == 1)), 0.0);
    }
}

TEST(UnitCascade, MmoleGivesOneThousandthOverTheWaterFraction) {
    Sample t;
    t.s.sample.FLAG = 0;
    t.s.sample.CONCIN(3) = 1.0;
    zelkor::convertUnits(t.s);
    // 22.9898 ppm of dissolved solids: W = 1 - 22.9898E-6.
    EXPECT_NEAR(t.s.sp.M(3), 0.001 / (1 - 22.9898e-6), 1e-15);
}

TEST(UnitCascade, MolePerKgKeepsTheMolalitiesAndIgnoresTheDensity) {
    Sample t;
    auto& s = t.s;
    s.sample.FLAG = 4;
    s.sample.DENS = 2.0;
    s.sample.CONCIN(3) = 0.1;
    zelkor::convertUnits(s);
    EXPECT_EQ(s.sp.M(3), 0.1);
    // X = 22.9898 * 0.1 * 1000 = 2298.98 ppm at W = 1.
    // Pass 2: T = X (1 - 1E-6 X) = 2293.694691; pass 3: T = X (1 - 1E-6 * 2293.694691) = 2293.706842.
    EXPECT_NEAR(s.sample.TDSPPM, 2293.706842, 1e-5);
    // MGL = X (1 - 1E-6 * TDSPPM) = 2293.706814 (ppm: no density).
    EXPECT_NEAR(s.sample.MGL(3), 2293.706814, 1e-5);
    EXPECT_NEAR(s.sample.LOGM(3), -1.0, 1e-15);
}

TEST(UnitCascade, OnlyInputSpeciesAreConverted) {
    Sample t;
    auto& s = t.s;
    s.sample.FLAG = 2;
    s.sample.CONCIN(86) = 50.0;  // a CONC value for a species that is not an input species
    s.sample.CONCIN(5) = 35.453;
    zelkor::convertUnits(s);
    zelkor::formTotals(s);
    EXPECT_EQ(s.sample.CONCIN(86), 50.0);
    EXPECT_EQ(s.sp.M(86), 0.0);
    EXPECT_NEAR(s.sample.TDSPPM, 35.453, 1e-12);
    EXPECT_NEAR(s.sample.TDS, 35.453, 1e-12);
}

TEST(UnitCascade, UnknownUnitsRejectTheSampleWithItsMessage) {
    for (int flag : {9, 5, -1}) {
        Sample t;
        t.s.sample.FLAG = flag;
        t.s.sample.CONCIN(3) = 1.0;
        zelkor::convertUnits(t.s);
        EXPECT_EQ(t.s.ISKIP, 1);
        EXPECT_EQ(t.report.text(), " INPUT ERROR---UNITS OF CONCENTRATION ARE NOT KNOWN\n\n\n\n");
        EXPECT_EQ(t.s.sp.M(3), 0.0);
    }
}

// A negative amount is a typing error: the sample is rejected before any
// conversion, naming the first input species (in input order) that holds one.
TEST(UnitCascade, ANegativeConcentrationRejectsTheSampleNamingTheSpecies) {
    for (int flag : {0, 2, 4}) {
        Sample t;
        t.s.db.NSPEC(5).set("CL");
        t.s.db.NSPEC(17).set("H2S AQ");
        t.s.sample.FLAG = flag;
        t.s.sample.CONCIN(3) = 1.0;
        t.s.sample.CONCIN(17) = -1e-6;  // input position 13, from a CONC record
        t.s.sample.CONCIN(5) = -2.0;    // input position 5
        zelkor::convertUnits(t.s);
        EXPECT_EQ(t.s.ISKIP, 1);
        EXPECT_EQ(t.report.text(), " INPUT ERROR---CONCENTRATION OF CL IS NEGATIVE\n\n\n\n");
        EXPECT_EQ(t.s.sp.M(3), 0.0);
    }
    Sample kept;  // zero is "not analysed", and a species no balance uses is only stored
    kept.s.sample.FLAG = 2;
    kept.s.sample.CONCIN(3) = -0.0;
    kept.s.sample.CONCIN(86) = -5.0;
    zelkor::convertUnits(kept.s);
    EXPECT_EQ(kept.s.ISKIP, 0);
    EXPECT_EQ(kept.report.text(), "");
}

// A density of 0 (a blank field) would divide every volume-based value by zero.
TEST(UnitCascade, VolumeUnitsWithoutADensityRejectTheSample) {
    for (int flag : {0, 1, 2}) {
        Sample t;
        t.s.sample.FLAG = flag;
        t.s.sample.DENS = 0;
        t.s.sample.CONCIN(3) = 1.0;
        zelkor::convertUnits(t.s);
        EXPECT_EQ(t.s.ISKIP, 1);
        EXPECT_EQ(t.report.text(), " INPUT ERROR---DENSITY IS NOT POSITIVE\n\n\n\n");
    }
    Sample ppm;  // ppm and mole/kg need no density
    ppm.s.sample.FLAG = 3;
    ppm.s.sample.DENS = 0;
    ppm.s.sample.CONCIN(3) = 1.0;
    zelkor::convertUnits(ppm.s);
    EXPECT_EQ(ppm.s.ISKIP, 0);
    EXPECT_GT(ppm.s.sp.M(3), 0.0);
}

TEST(UnitCascade, DissolvedSolidsBeyondAMillionPpmRejectTheSample) {
    Sample t;
    t.s.sample.FLAG = 3;
    t.s.sample.CONCIN(5) = 600000;
    t.s.sample.CONCIN(3) = 500000;  // W = 1 - 1E-6 * 1.1E6 = -0.1
    zelkor::convertUnits(t.s);
    EXPECT_EQ(t.s.ISKIP, 1);
    EXPECT_EQ(t.report.text(), " INPUT ERROR---DISSOLVED SOLIDS LEAVE NO WATER\n\n\n\n");
    Sample below;
    below.s.sample.FLAG = 3;
    below.s.sample.CONCIN(5) = 999000;
    zelkor::convertUnits(below.s);
    EXPECT_EQ(below.s.ISKIP, 0);
    EXPECT_GT(below.s.sp.M(5), 0.0);
}

TEST(Totals, ChargeSumsInMilliequivalentsPerKgOfSolution) {
    Sample t;
    auto& s = t.s;
    s.sample.FLAG = 4;
    s.sample.CONCIN(1) = 0.001;   // Ca++
    s.sample.CONCIN(5) = 0.002;   // Cl-
    s.sample.CONCIN(6) = 0.0005;  // SO4--
    s.sample.CONCIN(35) = 0.001;  // silica counts on neither side
    zelkor::convertUnits(s);
    zelkor::formTotals(s);
    const double w = 1 - f32(0.000001) * s.sample.TDSPPM;
    EXPECT_NEAR(s.sample.EPMCAT, 2 * 0.001 * w * 1000, 1e-12);
    EXPECT_NEAR(s.sample.EPMAN, (2 * 0.0005 + 0.002) * w * 1000, 1e-12);
    EXPECT_EQ(s.sample.ANALM(1), s.sp.M(1));
    // TDS = sum of the ppm values: 40.08 + 70.906 + 48.031 + 60.085 mg, times W.
    EXPECT_NEAR(s.sample.TDS, (40.08 + 70.906 + 48.031 + 60.085) * w, 1e-9);
}

TEST(Totals, AllZeroConcentrationsGiveZeroSums) {
    Sample t;
    t.s.sample.FLAG = 2;
    zelkor::convertUnits(t.s);
    zelkor::formTotals(t.s);
    EXPECT_EQ(t.s.sample.TDS, 0.0);
    EXPECT_EQ(t.s.sample.EPMCAT, 0.0);
    EXPECT_EQ(t.s.sample.EPMAN, 0.0);
    for (int k : speciation_test::kInputKeys) EXPECT_EQ(t.s.sample.LOGM(k), 0.0);
}

}  // namespace
