// Temperature change, reactants, mixing, charge balance, the degenerate cases
// that must give the water back, and the errors, each as data.
#include <cmath>
#include <string>

#include "tests/reactions/reaction_fixture.h"
#include "zelkor/core/formula.h"
#include "zelkor/core/speciate.h"

namespace reaction_test {
namespace {

const Bundled& bundled() {
    static const Bundled b;
    return b;
}

Prepared groundwater() {
    return bundled().water(15, 7.4,
                           {{species::CA, 1.2e-3}, {species::MG, 0.5e-3}, {species::NA, 0.9e-3}, {species::K, 0.05e-3},
                            {species::CL, 0.8e-3}, {species::SO4, 0.3e-3}, {species::HCO3, 3.6e-3},
                            {species::SIO2_TOT, 0.15e-3}, {species::F, 0.01e-3}},
                           Alkalinity::CorrectionA);
}

Speciation tightly(const Prepared& p) {
    Water w = p.w;
    w.CONVCR.fill(1e-12);
    return speciate(bundled().db(), p.k, w);
}

// The reacted water is the starting water: pH and every molality.
void expectSameWater(const Reacted& r, const Prepared& start, const char* what) {
    ASSERT_EQ(r.outcome.status, ReactionStatus::Solved) << what << " " << static_cast<int>(r.outcome.reason);
    const Speciation sp = tightly(start);
    EXPECT_NEAR(r.water.PH, start.w.PH, 1e-8) << what;
    for (int i = 1; i <= zelkor::kSpecies; ++i)
        EXPECT_NEAR(r.sp.M(i), sp.M(i), 1e-8 * sp.M(i) + 1e-25) << what << " species " << i;
}

TEST(Reactions, DegenerateCasesGiveTheWaterBack) {
    const Prepared gw = groundwater();
    const Model m = bundled().model();
    expectSameWater(equilibrate(m, gw.start(), {}), gw, "no phases");
    const std::vector<Reacted> zero = react(m, gw.start(), {{"NaCl", 1}}, {0.0});
    ASSERT_EQ(zero.size(), 1u);
    expectSameWater(zero[0], gw, "amount 0");
    expectSameWater(mix(m, {{gw.start(), 0.5}, {gw.start(), 0.5}}), gw, "mixed with itself");
    expectSameWater(mix(m, {{gw.start(), 1.0}}), gw, "mixed alone");

    // Heated and cooled back: the start again.
    const Reacted hot = equilibrate(m, gw.start(), {}, 80.0);
    ASSERT_EQ(hot.outcome.status, ReactionStatus::Solved);
    EXPECT_GT(std::abs(hot.water.PH - gw.w.PH), 0.05);  // heating moves the pH
    const Prepared hotWater{hot.water, hot.k};
    expectSameWater(equilibrate(m, hotWater.start(), {}, 15.0), gw, "heated and cooled");
}

// Strong acid and base in pure water: pH = -log(gamma c) and 14 + log(gamma c),
// with gamma of a monovalent ion about 0.965 at 1 mmol/kg (Davies, by hand).
TEST(Reactions, TitrationOfPureWater) {
    const Prepared pure = bundled().water(25, 7, {});
    const Model m = bundled().model();
    const std::vector<Reacted> acid = react(m, pure.start(), {{"HCl", 1}}, {1e-4, 1e-3, 1e-2});
    ASSERT_EQ(acid.size(), 3u);
    const double expectedAcid[] = {4.0 + 0.005, 3.0 + 0.015, 2.0 + 0.045};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(acid[static_cast<std::size_t>(i)].outcome.status, ReactionStatus::Solved) << i;
        EXPECT_NEAR(acid[static_cast<std::size_t>(i)].water.PH, expectedAcid[i], 0.01) << i;
    }
    const std::vector<Reacted> base = react(m, pure.start(), {{"NaOH", 1}}, {1e-3});
    ASSERT_EQ(base[0].outcome.status, ReactionStatus::Solved);
    EXPECT_NEAR(base[0].water.PH, -base[0].k.LOGKT(reaction::H2O) - 3 - 0.03, 0.02);
    // Sodium and chloride totals are exactly what was added.
    EXPECT_EQ(base[0].water.ANALM(species::NA), 1e-3);
    EXPECT_NEAR(chlorideIn(acid[1].sp), 1e-3, 1e-12);
    // The charge balance is kept: added salts are neutral.
    EXPECT_NEAR(chargeSum(bundled().db(), acid[1].sp), chargeSum(bundled().db(), tightly(pure)),
                1e-10 * chargeMagnitude(bundled().db(), acid[1].sp));
}

TEST(Reactions, FormulasReadAsTotals) {
    struct Case {
        const char* formula;
        std::vector<std::pair<int, double>> adds;
    };
    const Case cases[] = {
        {"HCl", {{species::CL, 1}}},
        {"NaOH", {{species::NA, 1}}},
        {"KOH", {{species::K, 1}}},
        {"CO2", {{species::HCO3, 1}}},
        {"CaCO3", {{species::CA, 1}, {species::HCO3, 1}}},
        {"MgCO3", {{species::MG, 1}, {species::HCO3, 1}}},
        {"NaHCO3", {{species::NA, 1}, {species::HCO3, 1}}},
        {"Na2CO3", {{species::NA, 2}, {species::HCO3, 1}}},
        {"NaCl", {{species::NA, 1}, {species::CL, 1}}},
        {"KCl", {{species::K, 1}, {species::CL, 1}}},
        {"CaCl2", {{species::CA, 1}, {species::CL, 2}}},
        {"MgCl2", {{species::MG, 1}, {species::CL, 2}}},
        {"CaSO4", {{species::CA, 1}, {species::SO4, 1}}},
        {"Na2SO4", {{species::NA, 2}, {species::SO4, 1}}},
        {"H2SO4", {{species::SO4, 1}}},
        {"HNO3", {{species::NO3, 1}}},
        {"NaF", {{species::NA, 1}, {species::F, 1}}},
        {"SiO2", {{species::SIO2_TOT, 1}}},
        {"CaSO4:2H2O", {{species::CA, 1}, {species::SO4, 1}}},
        {"Al2(SO4)3", {{species::AL, 2}, {species::SO4, 3}}},
        {"NH4Cl", {{species::NH4, 1}, {species::CL, 1}}},
        {"H2S", {{species::H2S_TOT, 1}}},
        {"FeSO4", {{species::FE, 1}, {species::SO4, 1}}},
        {"Ca(OH)2", {{species::CA, 1}}},
    };
    for (const Case& c : cases) {
        const FormulaReading f = readFormula(c.formula);
        ASSERT_EQ(f.problem, FormulaProblem::None) << c.formula;
        Composition want;
        for (const auto& [k, n] : c.adds) want(k) = n;
        for (int i = 1; i <= zelkor::kSpecies; ++i) EXPECT_EQ(f.adds(i), want(i)) << c.formula << " " << i;
    }
    EXPECT_EQ(readFormula("Xy2O").problem, FormulaProblem::Unreadable);
    EXPECT_EQ(readFormula("Ca(OH").problem, FormulaProblem::Unreadable);
    EXPECT_EQ(readFormula("").problem, FormulaProblem::Unreadable);
    EXPECT_EQ(readFormula("nacl").problem, FormulaProblem::Unreadable);
    const FormulaReading cu = readFormula("CuSO4");
    EXPECT_EQ(cu.problem, FormulaProblem::NotCarried);
    EXPECT_EQ(cu.element, "Cu");
    EXPECT_EQ(readFormula("NaCO3").problem, FormulaProblem::NotNeutral);
}

// Seawater-like and fresh water mixed: totals and charge by fraction.
TEST(Reactions, MixingByFractions) {
    const Model m = bundled().model();
    const Prepared sea = bundled().water(20, 8.1,
                                         {{species::CA, 10.3e-3}, {species::MG, 53e-3}, {species::NA, 469e-3},
                                          {species::K, 10.2e-3}, {species::CL, 546e-3}, {species::SO4, 28.2e-3},
                                          {species::HCO3, 2.0e-3}},
                                         Alkalinity::NoCorrection);
    const Prepared fresh = groundwater();
    const Reacted r = mix(m, {{sea.start(), 0.1}, {fresh.start(), 0.9}});
    ASSERT_EQ(r.outcome.status, ReactionStatus::Solved) << static_cast<int>(r.outcome.reason);
    EXPECT_NEAR(r.water.TEMP, 0.1 * 20 + 0.9 * 15, 1e-12);
    EXPECT_NEAR(chlorideIn(r.sp), 0.1 * 546e-3 + 0.9 * 0.8e-3, 1e-9 * chlorideIn(r.sp));
    EXPECT_NEAR(sodiumIn(r.sp), 0.1 * 469e-3 + 0.9 * 0.9e-3, 1e-9 * sodiumIn(r.sp));
    const Speciation a = tightly(sea), b = tightly(fresh);
    EXPECT_NEAR(carbonIn(r.sp), 0.1 * carbonIn(a) + 0.9 * carbonIn(b), 1e-9 * carbonIn(r.sp));
    const double e = 0.1 * chargeSum(bundled().db(), a) + 0.9 * chargeSum(bundled().db(), b);
    EXPECT_NEAR(chargeSum(bundled().db(), r.sp), e, 1e-10 * chargeMagnitude(bundled().db(), r.sp));

    EXPECT_EQ(mix(m, {{sea.start(), 0.5}, {fresh.start(), 0.6}}).outcome.reason, ReactionReason::FractionsNotOne);
    EXPECT_EQ(mix(m, {{sea.start(), 1.5}, {fresh.start(), -0.5}}).outcome.reason, ReactionReason::FractionsNotOne);
    EXPECT_EQ(mix(m, {}).outcome.reason, ReactionReason::NoWaters);
}

TEST(Reactions, ChargeBalanceByAConstituentOrPh) {
    const Model m = bundled().model();
    // Cations 2 meq/kg over the anions.
    const Prepared w = bundled().water(25, 7.5,
                                       {{species::CA, 2e-3}, {species::NA, 2e-3}, {species::CL, 2e-3},
                                        {species::HCO3, 2e-3}},
                                       Alkalinity::NoCorrection);
    const Reacted byCl = balanceCharge(m, w.start(), species::CL);
    ASSERT_EQ(byCl.outcome.status, ReactionStatus::Solved) << static_cast<int>(byCl.outcome.reason);
    EXPECT_NEAR(chargeSum(bundled().db(), byCl.sp), 0, 1e-10 * chargeMagnitude(bundled().db(), byCl.sp));
    EXPECT_EQ(byCl.water.PH, 7.5);
    EXPECT_NEAR(byCl.water.ANALM(species::CL), 4e-3, 0.1e-3);  // about 2 mmol/kg more, less the ion pairs' share

    const Reacted byNa = balanceCharge(m, w.start(), species::NA);
    EXPECT_EQ(byNa.outcome.reason, ReactionReason::CannotBalance);  // it would take negative sodium

    const Prepared even = bundled().water(25, 7, {{species::NA, 1e-3}, {species::CL, 1e-3}, {species::HCO3, 0.5e-3}},
                                          Alkalinity::TotalCarbon);
    const Reacted byPh = balanceCharge(m, even.start(), 0);
    ASSERT_EQ(byPh.outcome.status, ReactionStatus::Solved);
    EXPECT_NEAR(chargeSum(bundled().db(), byPh.sp), 0, 1e-10 * chargeMagnitude(bundled().db(), byPh.sp));
    // Carbon alone, as carbonic acid with a little bicarbonate: slightly acid.
    EXPECT_LT(byPh.water.PH, 7);
    EXPECT_EQ(balanceCharge(m, w.start(), species::H).outcome.reason, ReactionReason::UnknownConstituent);
}

TEST(Reactions, ErrorsAreData) {
    const Model m = bundled().model();
    const Prepared pure = bundled().water(25, 7, {});
    struct Case {
        int mineral;
        ReactionReason why;
    };
    const Case minerals[] = {
        {0, ReactionReason::UnknownMineral},
        {reaction::HCO3, ReactionReason::UnknownMineral},  // a complex, not a mineral
        {reaction::HALLOYST, ReactionReason::NoConstant},
        {reaction::BEIDELLT, ReactionReason::ExchangeMineral},
        {reaction::PYRITE, ReactionReason::ElectronMineral},
        {reaction::HEMATITE, ReactionReason::NeedsPe},
    };
    for (const Case& c : minerals) {
        Phases ph;
        ph.minerals.push_back({c.mineral, 0, {}});
        const Reacted r = equilibrate(m, pure.start(), ph);
        EXPECT_EQ(r.outcome.status, ReactionStatus::Invalid) << c.mineral;
        EXPECT_EQ(r.outcome.reason, c.why) << c.mineral;
    }
    Phases negative;
    negative.minerals.push_back({reaction::CALCITE, 0, -1.0});
    EXPECT_EQ(equilibrate(m, pure.start(), negative).outcome.reason, ReactionReason::NegativeAvailable);

    const std::vector<Reacted> bad = react(m, pure.start(), {{"CuCl2", 1}}, {1e-3, 2e-3});
    ASSERT_EQ(bad.size(), 2u);
    EXPECT_EQ(bad[1].outcome.reason, ReactionReason::NotCarried);
    EXPECT_EQ(bad[1].outcome.subject, "Cu");
    EXPECT_EQ(react(m, pure.start(), {{"Zz", 1}}, {1e-3})[0].outcome.reason, ReactionReason::UnknownFormula);
    const std::vector<Reacted> removal = react(m, groundwater().start(), {{"NaCl", 1}}, {-0.5e-3, -2e-3});
    EXPECT_EQ(removal[0].outcome.status, ReactionStatus::Solved);
    EXPECT_EQ(removal[1].outcome.reason, ReactionReason::NegativeTotal);
    EXPECT_EQ(removal[1].outcome.keynumber, species::NA);
}

}  // namespace
}  // namespace reaction_test
