// Specific conductance: the ions' limiting conductivities against a table of
// their own, the KCl conductivity standards, and what carries no current.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "format/keynumbers.h"
#include "zelkor/core/conductivity.h"

namespace {

using zelkor::core::carriesCurrent;
using zelkor::core::IonMolality;
using zelkor::core::specificConductance;

// At infinite dilution each ion carries its limiting molar conductivity.
// Expected: the limiting ionic conductivities at 25 degrees C of the CRC
// Handbook of Chemistry and Physics (Vanysek, "Equivalent conductivity of
// electrolytes"), S cm^2/mol per mole of ions.
TEST(Conductivity, DiluteIonsCarryTheirLimitingConductivity) {
    struct Case {
        int species;
        double limiting;
    };
    const Case cases[] = {
        {species::NA, 50.08},  {species::K, 73.48},   {species::MG, 2 * 53.0}, {species::CA, 2 * 59.47},
        {species::CL, 76.31},  {species::SO4, 2 * 80.0}, {species::HCO3, 44.5}, {species::NO3, 71.42},
        {species::F, 55.4},    {species::LI, 38.66},  {species::OH, 198.0},    {species::BR, 78.1},
    };
    for (const Case& c : cases) {
        const std::vector<IonMolality> ion{{c.species, 1e-3}};
        // 1 mmol/kg at zero ionic strength: lambda0 uS/cm.
        EXPECT_NEAR(specificConductance(ion, 0), c.limiting, 0.02 * c.limiting) << "species " << c.species;
    }
}

// The molality-based KCl conductivity standards at 25 degrees C of Pratt and
// others (2001), Pure and Applied Chemistry 73, 1783-1793: 0.01 mol/kg
// 1408.23 uS/cm, 0.1 mol/kg 12824.6, 1 mol/kg 108620. The method claims a few
// percent over this range.
TEST(Conductivity, KclStandards) {
    struct Case {
        double molality, uSPerCm, tolerance;
    };
    const Case cases[] = {{0.01, 1408.23, 0.015}, {0.1, 12824.6, 0.015}, {1.0, 108620, 0.03}};
    for (const Case& c : cases) {
        const std::vector<IonMolality> ions{{species::K, c.molality}, {species::CL, c.molality}};
        EXPECT_NEAR(specificConductance(ions, c.molality), c.uSPerCm, c.tolerance * c.uSPerCm) << c.molality;
    }
}

// Neutral species and ions without data add nothing; the ion pairs with data do.
TEST(Conductivity, OnlyIonsWithDataCarryCurrent) {
    for (int k : {species::MGSO4, species::CASO4, species::H4SIO4, species::CAHCO3_P, species::H2S})
        EXPECT_FALSE(carriesCurrent(k)) << k;
    for (int k : {species::NASO4_M, species::KSO4_M, species::NACO3_M, species::HSO4_M, species::H})
        EXPECT_TRUE(carriesCurrent(k)) << k;
    const std::vector<IonMolality> neutral{{species::MGSO4, 0.1}, {species::CAHCO3_P, 0.1}};
    EXPECT_EQ(specificConductance(neutral, 0.1), 0);
    EXPECT_EQ(specificConductance({}, 0), 0);
}

// Conductance rises with temperature (about 2 % per degree near 25 C for KCl),
// and falls with ionic strength at a fixed amount of ions.
TEST(Conductivity, TemperatureAndIonicStrength) {
    const std::vector<IonMolality> ions{{species::K, 0.01}, {species::CL, 0.01}};
    const double at25 = specificConductance(ions, 0.01, 25);
    const double at26 = specificConductance(ions, 0.01, 26);
    EXPECT_NEAR(at26 / at25 - 1, 0.02, 0.003);
    EXPECT_LT(specificConductance(ions, 0.5), at25);
    // Never below zero, however far beyond the data.
    const std::vector<IonMolality> bicarbonate{{species::HCO3, 1}};
    EXPECT_GE(specificConductance(bicarbonate, 100), 0);
}

}  // namespace
