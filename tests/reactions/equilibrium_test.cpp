// Equilibrium with minerals and gases, worked by hand from the database's
// constants, with the mass and charge balances checked species by species.
#include <cmath>

#include "tests/reactions/reaction_fixture.h"
#include "zelkor/core/saturation.h"
#include "zelkor/core/solution_description.h"
#include "zelkor/core/speciate.h"

namespace reaction_test {
namespace {

const Bundled& bundled() {
    static const Bundled b;
    return b;
}

double logPco2(const Reacted& r) {
    return describeSolution(bundled().db(), r.k, bundled().phys(), r.water, r.sp).LOGPCO2;
}

double si(const Reacted& r, int reaction) {
    Keyed<double, zelkor::kReactions> LOGIAP;
    logIonActivityProducts(r.water.PH, r.sp, LOGIAP);
    return saturationLine(r.k, LOGIAP, reaction).SI;
}

// The oxygen constant against the solubility of oxygen in fresh water
// saturated with water-saturated air at 1 atm, after Benson and Krause (1984),
// Limnology and Oceanography 29, 620-632, as the USGS tables give it: 14.62
// mg/L at 0 C and 8.26 mg/L at 25 C. The partial pressure of O2 is 0.20946 of
// the dry air, 1 atm less the water vapour (0.00603 atm at 0 C, 0.03126 at
// 25 C). Within 0.01 in log, which also covers mg/L against mol/kg.
TEST(Equilibrium, OxygenConstantGivesThePublishedSolubility) {
    struct Case {
        double celsius, mgPerL, vapour;
    };
    for (const Case c : {Case{0, 14.62, 0.00603}, Case{25, 8.26, 0.03126}}) {
        const double molal = c.mgPerL / 31998.8;
        const double pO2 = 0.20946 * (1 - c.vapour);
        EXPECT_NEAR(logHenryO2(c.celsius + 273.15), std::log10(molal / pO2), 0.01) << c.celsius;
    }
}

// Calcite in pure water open to log pCO2 = -3.5 at 25 C. By hand, without
// activity coefficients: a(H2CO3) = KH p; a(HCO3) = a(H2CO3) / (K36 aH);
// a(CO3) = a(HCO3) / (K69 aH); Ca = Kc / a(CO3); and the charge balance
// 2 Ca = HCO3 gives aH^3 = (KH p)^2 / (2 Kc K69 K36^2). With the model's
// constants at 25 C (log KH -1.47, log Kc -8.48, log K69 10.33, log K36 6.35)
// that is pH 8.26 and Ca 0.44 mmol/kg; the activity coefficients (gamma of
// Ca about 0.87) raise the molalities a little: pH about 8.3, Ca about 0.5.
TEST(Equilibrium, CalciteInPureWaterAtAtmosphericCo2) {
    ASSERT_TRUE(bundled().ok());
    const Prepared pure = bundled().water(25, 7, {});
    Phases ph;
    ph.minerals.push_back({reaction::CALCITE, 0, {}});
    ph.gases.push_back({Gas::CO2, -3.5});
    const Reacted r = equilibrate(bundled().model(), pure.start(), ph);
    ASSERT_EQ(r.outcome.status, ReactionStatus::Solved) << static_cast<int>(r.outcome.reason);

    const Constants& k = r.k;
    const double logKH = logHenryCO2(k.TK);
    const double logH = (2 * (logKH - 3.5) - std::log10(2.0) - k.LOGKT(reaction::CALCITE) -
                         k.LOGKT(reaction::HCO3) - 2 * k.LOGKT(reaction::H2CO3)) / 3;
    const double idealCa = std::pow(10.0, logKH - 3.5 - k.LOGKT(reaction::H2CO3) - logH) / 2;
    EXPECT_NEAR(r.water.PH, -logH, 0.06);
    EXPECT_NEAR(r.water.PH, 8.3, 0.05);
    EXPECT_NEAR(r.water.ANALM(species::CA), idealCa, 0.2 * idealCa);
    EXPECT_NEAR(r.water.ANALM(species::CA) * 1000, 0.5, 0.05);

    // What dissolved is what the water holds, species by species.
    ASSERT_EQ(r.phases.size(), 2u);
    EXPECT_NEAR(calciumIn(r.sp), r.phases[0].moles, 1e-9 * r.phases[0].moles);
    EXPECT_NEAR(carbonIn(r.sp), r.phases[0].moles + r.phases[1].moles, 1e-9 * carbonIn(r.sp));
    // Both targets reached, as the report computes them.
    EXPECT_NEAR(si(r, reaction::CALCITE), 0, 1e-9);
    EXPECT_NEAR(logPco2(r), -3.5, 1e-9);
    // Pure water at pH 7 carries a tiny imbalance; it is kept.
    const Speciation start = speciate(bundled().db(), pure.k, pure.w);
    EXPECT_NEAR(chargeSum(bundled().db(), r.sp), chargeSum(bundled().db(), start),
                1e-10 * chargeMagnitude(bundled().db(), r.sp));
}

// Gypsum in pure water at 25 C. By hand: the model's log K is -4.60, so
// a(Ca) a(SO4) = 2.5e-5. The free ions m = 5.0e-3 / gamma, with gamma of
// both ions from their fixed Debye-Hueckel parameters (a = 5, b = 0.165 and
// -0.04) at the ionic strength 4 m: about 0.50, so m = 10 mmol/kg; the ion
// pair CaSO4 (log K 2.14, gamma about 1) adds 138 x 2.5e-5 = 3.5 mmol/kg:
// 13.5 mmol/kg dissolve. (Databases with a stronger ion pair give about 15.)
// The same few lines are iterated here without the model.
TEST(Equilibrium, GypsumInPureWater) {
    const Prepared pure = bundled().water(25, 7, {});
    Phases ph;
    ph.minerals.push_back({reaction::GYPSUM, 0, {}});
    const Reacted r = equilibrate(bundled().model(), pure.start(), ph);
    ASSERT_EQ(r.outcome.status, ReactionStatus::Solved) << static_cast<int>(r.outcome.reason);

    const double A = r.k.DHAA, B = r.k.DHBB, Ksp = r.k.KT(reaction::GYPSUM), Kp = r.k.KT(reaction::CASO4);
    double m = 0.01, pair = 0;
    for (int i = 0; i < 50; ++i) {
        const double mu = 4 * m, s = std::sqrt(mu);
        const double dh = -A * 4 * s / (1 + 5 * B * s);
        const double gCa = std::pow(10.0, dh + 0.165 * mu), gSO4 = std::pow(10.0, dh - 0.04 * mu);
        m = std::sqrt(Ksp / (gCa * gSO4));
        pair = Kp * Ksp / std::pow(10.0, 0.1 * mu);
    }
    EXPECT_NEAR(r.phases[0].moles, m + pair, 0.01 * (m + pair));
    EXPECT_NEAR(r.phases[0].moles * 1000, 13.5, 0.5);
    EXPECT_NEAR(calciumIn(r.sp), r.phases[0].moles, 1e-9 * r.phases[0].moles);
    EXPECT_NEAR(sulfateIn(r.sp), r.phases[0].moles, 1e-9 * r.phases[0].moles);
    EXPECT_NEAR(si(r, reaction::GYPSUM), 0, 1e-9);
}

// A groundwater with calcite at a target above 0, gypsum and soil CO2, heated:
// every total moves by what the phases moved, the charge stays, the targets hold.
TEST(Equilibrium, ConservationAndTargetsInAGroundwater) {
    const Prepared gw = bundled().water(12, 7.2,
                                        {{species::CA, 1.5e-3}, {species::MG, 0.6e-3}, {species::NA, 1.1e-3},
                                         {species::K, 0.1e-3}, {species::CL, 1.2e-3}, {species::SO4, 0.5e-3},
                                         {species::HCO3, 4.2e-3}, {species::SIO2_TOT, 0.2e-3}},
                                        Alkalinity::NoCorrection);
    Phases ph;
    ph.minerals.push_back({reaction::CALCITE, 0.3, {}});
    ph.minerals.push_back({reaction::GYPSUM, 0, {}});
    ph.gases.push_back({Gas::CO2, -2});
    const Reacted r = equilibrate(bundled().model(), gw.start(), ph, 40.0);
    ASSERT_EQ(r.outcome.status, ReactionStatus::Solved) << static_cast<int>(r.outcome.reason);
    EXPECT_EQ(r.water.TEMP, 40);

    const Speciation start = [&] {
        Water tight = gw.w;
        tight.CONVCR.fill(1e-12);
        return speciate(bundled().db(), gw.k, tight);
    }();
    const double calcite = r.phases[0].moles, gypsum = r.phases[1].moles, co2 = r.phases[2].moles;
    EXPECT_NEAR(calciumIn(r.sp), calciumIn(start) + calcite + gypsum, 1e-9 * calciumIn(r.sp));
    EXPECT_NEAR(sulfateIn(r.sp), sulfateIn(start) + gypsum, 1e-9 * sulfateIn(r.sp));
    EXPECT_NEAR(carbonIn(r.sp), carbonIn(start) + calcite + co2, 1e-9 * carbonIn(r.sp));
    EXPECT_NEAR(sodiumIn(r.sp), 1.1e-3, 1e-12);
    EXPECT_NEAR(chlorideIn(r.sp), 1.2e-3, 1e-12);
    const double e0 = chargeSum(bundled().db(), start);
    EXPECT_NEAR(chargeSum(bundled().db(), r.sp), e0, 1e-10 * chargeMagnitude(bundled().db(), r.sp));
    EXPECT_NEAR(si(r, reaction::CALCITE), 0.3, 1e-9);
    EXPECT_NEAR(logPco2(r), -2, 1e-9);
    EXPECT_NEAR(si(r, reaction::GYPSUM), 0, 1e-9);
}

// A mineral that runs out dissolves whole and stays undersaturated; one with
// nothing available stays as it is.
TEST(Equilibrium, LimitedAmounts) {
    const Prepared pure = bundled().water(25, 7, {});
    for (double available : {1e-4, 0.0}) {
        Phases ph;
        ph.minerals.push_back({reaction::CALCITE, 0, available});
        ph.gases.push_back({Gas::CO2, -3.5});
        const Reacted r = equilibrate(bundled().model(), pure.start(), ph);
        ASSERT_EQ(r.outcome.status, ReactionStatus::Solved) << available;
        EXPECT_EQ(r.phases[0].moles, available);
        EXPECT_TRUE(r.phases[0].exhausted);
        EXPECT_LT(r.phases[0].reached, -0.5);
        EXPECT_NEAR(logPco2(r), -3.5, 1e-9);
        EXPECT_NEAR(calciumIn(r.sp), available, 1e-9 * available + 1e-20);
    }
    // Enough available: the limit does not bind.
    Phases ph;
    ph.minerals.push_back({reaction::CALCITE, 0, 1e-2});
    ph.gases.push_back({Gas::CO2, -3.5});
    const Reacted r = equilibrate(bundled().model(), pure.start(), ph);
    ASSERT_EQ(r.outcome.status, ReactionStatus::Solved);
    EXPECT_FALSE(r.phases[0].exhausted);
    EXPECT_NEAR(r.phases[0].reached, 0, 1e-9);
}

// A supersaturated water precipitates: negative moles, down to the target.
TEST(Equilibrium, PrecipitationFromASupersaturatedWater) {
    const Prepared hard = bundled().water(25, 8.5, {{species::CA, 5e-3}, {species::CL, 6e-3}, {species::HCO3, 4e-3}});
    Phases ph;
    ph.minerals.push_back({reaction::CALCITE, 0, {}});
    const Reacted r = equilibrate(bundled().model(), hard.start(), ph);
    ASSERT_EQ(r.outcome.status, ReactionStatus::Solved);
    EXPECT_LT(r.phases[0].moles, 0);
    EXPECT_NEAR(si(r, reaction::CALCITE), 0, 1e-9);
    EXPECT_NEAR(r.water.ANALM(species::CA), 5e-3 + r.phases[0].moles, 1e-15);
    EXPECT_GT(r.water.ANALM(species::CA), 0);
}

// Oxygen gas sets the pe: at equilibrium with O2(g) the pe follows from the
// oxygen couple, pe = 0.25 log(KH p) - pH - log K(152) - 0.5 log aw.
TEST(Equilibrium, OxygenSetsThePe) {
    const Prepared w = bundled().water(25, 7, {{species::NA, 1e-3}, {species::CL, 1e-3}});
    Phases ph;
    ph.gases.push_back({Gas::O2, -0.68});
    const Reacted r = equilibrate(bundled().model(), w.start(), ph);
    ASSERT_EQ(r.outcome.status, ReactionStatus::Solved);
    const double expected = 0.25 * (logHenryO2(r.k.TK) - 0.68) - r.water.PH - std::log10(r.k.KT(reaction::DOX_PE)) -
                            f32(0.5) * r.sp.LAH2O;
    EXPECT_NEAR(r.sp.PE, expected, 1e-6);
    EXPECT_GT(r.sp.PE, 12);  // an oxic water
    ASSERT_EQ(r.phases.size(), 1u);
    EXPECT_EQ(r.phases[0].gas, Gas::O2);
}

}  // namespace
}  // namespace reaction_test
