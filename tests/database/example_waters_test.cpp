// The two field waters among the examples, against what the chemistry of their
// published analyses puts the figures at. The expected values are worked out
// here by hand from the analyses and published constants; the windows allow for
// the database's constants and activity model, not for a wrong unit or
// temperature.
#include <gtest/gtest.h>

#include <initializer_list>

#include "tests/database/example_report.h"

namespace {

using examples::SampleReport;

const examples::ExampleReport& morro() {
    static const examples::ExampleReport r = examples::runExample("MORRO.IN");
    return r;
}

const examples::ExampleReport& bollente() {
    static const examples::ExampleReport r = examples::runExample("BOLLENTE.IN");
    return r;
}

double sum(const SampleReport& s, std::initializer_list<int> species) {
    double total = 0;
    for (int k : species) total += s.m(k);
    return total;
}

// Morro do Ferro groundwater (Bethke 2008, sect. 7.3): 22 C, pH 6.05,
// Eh 0.504 V, dissolved oxygen 4.3 mg/L, iron 0.76 mg/L of which 0.73 ferrous.

TEST(MorroDoFerro, PeFromEhLiesFarBelowPeFromOxygen) {
    ASSERT_EQ(morro().samples.size(), 1u);
    const SampleReport& s = morro().samples[0];
    // pe = Eh F / (R T ln 10); at 295.15 K, R T ln10 / F = 0.05857 V, so 0.504 / 0.05857 = 8.605.
    const double peEh = s.after("PE COMPUTED FROM CORRECTED EH =");
    EXPECT_NEAR(peEh, 8.605, 0.01);
    // Dissolved O2 4.3 mg/L = 1.34E-4 mol/L, log -3.872. 0.5 H2O = 0.25 O2 + H+ + e- has log K
    // -21.515 at 25 C and 34.6 kcal/mol (a quarter of the O2/H2O couple); van 't Hoff to 22 C gives
    // -21.77. pe = 0.25 log a(O2) - pH - log K = -0.968 - 6.05 + 21.77 = 14.75 (14.50 at 25 C).
    const double peDox = s.after("PE CALC DOX=");
    EXPECT_NEAR(peDox, 14.75, 0.1);
    EXPECT_GT(peDox - peEh, 5.0);
    // The speciation uses the pe of the measured Eh, which is the Eh it reports back.
    EXPECT_NEAR(s.after("EQUIVALENT EH ="), 0.504, 0.001);
}

TEST(MorroDoFerro, IonicStrengthIsThatOfADiluteWater) {
    const SampleReport& s = morro().samples.at(0);
    // I = 1/2 sum m z^2 from the analysis (mol/L): divalent Ca 5.9E-6, Mg 1.45E-5, Fe 1.36E-5,
    // Mn 5.0E-6 (4 x 3.9E-5); monovalent Na 1.9E-6, K 5.1E-6, HCO3 2.95E-5; SO4 1.6E-6 (x 4):
    // I = 1.0E-4 with iron as Fe+2, 0.8E-4 with it as Fe(OH)2+ (charge 1).
    const double mu = s.ionicStrength();
    EXPECT_LT(mu, 1.0E-3);
    EXPECT_GT(mu, 0.6E-4);
    EXPECT_LT(mu, 1.1E-4);
}

TEST(MorroDoFerro, OnePeForTheWholeWaterMakesTheIronFerric) {
    const SampleReport& s = morro().samples.at(0);
    // Fe+3 + e- = Fe+2, log K 13.02: a(Fe+3)/a(Fe+2) = 10^(pe - 13.02) = 10^-4.41 at pe 8.61.
    // Fe+3 + 2 H2O = Fe(OH)2+ + 2 H+, log K -5.67: Fe(OH)2+/Fe+3 = 10^(2 pH - 5.67) = 10^6.43.
    // So Fe(OH)2+/Fe+2 is about 10^2: some 99 % of the iron ferric, where the analysis found
    // 0.73 of 0.76 mg/L (96 %) ferrous.
    const double ferric = sum(s, {9, 10, 13, 15, 16, 28, 33, 77, 78, 79, 99});
    const double ferrous = sum(s, {8, 11, 12, 34, 65, 80, 100});
    ASSERT_GT(ferric + ferrous, 0);
    EXPECT_GT(ferric / (ferric + ferrous), 0.95);
}

// La Bollente hot spring (Marini and others 2000), samples 180 and 227: 69.5 C,
// a sodium chloride water with sulfate, silica and fluoride, in mg/L.

TEST(LaBollente, AnalysisInMilligramsPerLitre) {
    ASSERT_EQ(bollente().samples.size(), 2u);
    // meq/L: Na/22.99 + K/39.10 + 2 Ca/40.08 + 2 Mg/24.31 + Li/6.94, and
    // Cl/35.45 + 2 SO4/96.06 + HCO3/61.02 + F/19.00. Sample 180: 28.93 + 0.36 + 6.74 + 0.01 + 0.19
    // = 36.23 against 31.87 + 4.79 + 0.38 + 0.36 = 37.40 (the -1.6 % of the compilation);
    // sample 227: 28.75 + 0.36 + 6.79 + 0.01 + 0.19 = 36.10 against 31.59 + 4.58 + 0.46 + 0.31 = 36.94.
    const double cations[] = {36.23, 36.10}, anions[] = {37.40, 36.94};
    for (std::size_t i = 0; i < 2; ++i) {
        const SampleReport& s = bollente().samples[i];
        EXPECT_NEAR(s.after("ANALYTICAL EPMCAT ="), cations[i], 0.05) << "sample " << i + 1;
        EXPECT_NEAR(s.after("ANALYTICAL EPMAN ="), anions[i], 0.05) << "sample " << i + 1;
    }
}

TEST(LaBollente, IonicStrength) {
    // Fully dissociated, 1/2 sum m z^2 = 1/2 (0.0289 Na + 0.0319 Cl + 4 x 0.0034 Ca + 4 x 0.0024 SO4
    // + 0.0013 of K, Li, F, HCO3) = 0.0426. About 0.0005 mol/L of CaSO4 (log K 2.3 to 2.5,
    // activity coefficients 0.47 for 2+ and 0.82 for 1+ at 70 C) takes 0.002 off, NaSO4- and
    // NaCl some 0.0005 more: about 0.040.
    for (const SampleReport& s : bollente().samples) EXPECT_NEAR(s.ionicStrength(), 0.040, 0.003);
}

TEST(LaBollente, SaturationAtSixtyNineAndAHalfDegrees) {
    // Silica: 52.6 and 49.6 mg/L SiO2 are 0.876 and 0.826 mmol/L; H4SiO4 has a pK near 9.2 at 70 C,
    // so 8 and 11 % is H3SiO4- at pH 8.04 and 8.16: log a(H4SiO4) = -3.10 and -3.13. Van 't Hoff
    // from 25 C (log K, enthalpy): quartz -3.98, 5.99 kcal gives -3.41; chalcedony -3.55, 4.72
    // gives -3.10 (so Fournier's solubilities, 23 and 48 mg/L SiO2 at 70 C).
    // Calcite: a(Ca) = 3.37E-3 x 0.85 free (CaSO4) x 0.47 = 10^-2.87. The alkalinity, 0.377 and
    // 0.459 meq/L, holds 0.07 and 0.09 of silicate and 0.02 and 0.03 of OH-, leaving 0.28 and 0.34
    // of carbonate, 86 % free HCO3 (gamma 0.83); the second constant of carbonic acid of Plummer
    // and Busenberg (1982), pK 10.13 at 69.5 C, gives log a(CO3) -5.79 and -5.59; their calcite
    // constant there is -8.86.
    // Fluorite: 6.8 and 5.8 mg/L F, 0.99 free, gamma 0.81: log a(F) -3.54 and -3.61; log K -10.6
    // and 4.69 kcal give -10.15 at 69.5 C.
    // At 25 C instead quartz would be near +0.9, calcite half a unit lower, fluorite higher.
    struct Expected {
        int reaction;
        const char* name;
        double si[2];  // samples 180 and 227
        double tolerance;
    };
    const Expected expected[] = {
        {102, "quartz", {0.31, 0.28}, 0.15},
        {98, "chalcedony", {0.00, -0.03}, 0.15},
        {13, "calcite", {0.20, 0.41}, 0.25},
        {63, "fluorite", {0.20, 0.06}, 0.25},
    };
    ASSERT_EQ(bollente().samples.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        for (const Expected& e : expected) {
            const auto& si = bollente().samples[i].si;
            auto it = si.find(e.reaction);
            ASSERT_NE(it, si.end()) << e.name;
            EXPECT_NEAR(it->second, e.si[i], e.tolerance) << e.name << ", sample " << i + 1;
        }
}

}  // namespace
