// Formula and equation reading of the database tools.
#include <gtest/gtest.h>

#include "tools/dbgen_chem.h"

namespace {

struct FormulaCase {
    const char* formula;
    std::map<std::string, double> elements;
    double charge;
};

class FormulaTest : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(FormulaTest, ElementsAndCharge) {
    const FormulaCase& c = GetParam();
    auto parsed = dbgen::parseFormula(c.formula);
    ASSERT_TRUE(parsed) << c.formula;
    EXPECT_DOUBLE_EQ(parsed->charge, c.charge) << c.formula;
    ASSERT_EQ(parsed->elements.size(), c.elements.size()) << c.formula;
    for (const auto& [el, n] : c.elements) EXPECT_NEAR(parsed->elements.at(el), n, 1e-12) << c.formula << " " << el;
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, FormulaTest,
    ::testing::Values(
        FormulaCase{"Ca+2", {{"Ca", 1}}, 2}, FormulaCase{"Cl-", {{"Cl", 1}}, -1},
        FormulaCase{"SO4-2", {{"S", 1}, {"O", 4}}, -2}, FormulaCase{"Fe(OH)2+", {{"Fe", 1}, {"O", 2}, {"H", 2}}, 1},
        FormulaCase{"FeH2PO4+2", {{"Fe", 1}, {"H", 2}, {"P", 1}, {"O", 4}}, 2},
        FormulaCase{"CaMg(CO3)2", {{"Ca", 1}, {"Mg", 1}, {"C", 2}, {"O", 6}}, 0},
        // hydrate water counts with its multiplier
        FormulaCase{"Na2CO3:10H2O", {{"Na", 2}, {"C", 1}, {"O", 13}, {"H", 20}}, 0},
        // fractional amounts with and without a leading zero
        FormulaCase{"Na.33Al2.33Si3.67O10(OH)2", {{"Na", 0.33}, {"Al", 2.33}, {"Si", 3.67}, {"O", 12}, {"H", 2}}, 0},
        FormulaCase{"Mg2Si3O7.5OH:3H2O", {{"Mg", 2}, {"Si", 3}, {"O", 11.5}, {"H", 7}}, 0},
        // a state tag is not a group
        FormulaCase{"SiO2(aq)", {{"Si", 1}, {"O", 2}}, 0}, FormulaCase{"e-", {}, -1}));

TEST(FormulaTest, MalformedFormulasAreRejected) {
    for (const char* bad : {"", "+2", "ca", "Fe(OH", "Fe)OH(", "Ca+2x", "3"})
        EXPECT_FALSE(dbgen::parseFormula(bad)) << bad;
}

TEST(EquationTest, SidesCoefficientsAndNet) {
    auto e = dbgen::parseEquation("0.5 H2O = 0.25 O2 + H+ + e-");
    ASSERT_TRUE(e);
    ASSERT_EQ(e->reactants.size(), 1u);
    ASSERT_EQ(e->products.size(), 3u);
    EXPECT_DOUBLE_EQ(e->reactants[0].coefficient, 0.5);
    EXPECT_EQ(e->products[1].species, "H+");
    auto n = dbgen::net(*e, 4);
    EXPECT_DOUBLE_EQ(n.at("H2O"), -2);
    EXPECT_DOUBLE_EQ(n.at("O2"), 1);
    EXPECT_DOUBLE_EQ(n.at("e-"), 4);
}

TEST(EquationTest, MalformedEquationsAreRejected) {
    for (const char* bad : {"CaCO3", "CaCO3 = ", "= Ca+2", "A = B = C", "2x Ca+2 = Ca+2", "Ca+2 +  = Ca+2"})
        EXPECT_FALSE(dbgen::parseEquation(bad)) << bad;
}

TEST(ImbalanceTest, BalancedAndUnbalancedEquations) {
    auto ok = dbgen::parseEquation("SO4-2 + 10 H+ + 8 e- = H2S + 4 H2O");
    ASSERT_TRUE(ok);
    EXPECT_TRUE(dbgen::imbalance(*ok)->empty());
    // one oxygen and two charges short on the right
    auto bad = dbgen::parseEquation("CaCO3 = Ca+2 + CO2");
    ASSERT_TRUE(bad);
    auto r = dbgen::imbalance(*bad);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->at("O"), -1);
    EXPECT_DOUBLE_EQ(r->at("charge"), 2);
    EXPECT_EQ(r->size(), 2u);
}

TEST(NetTest, ReactionsThatCancelLeaveNothing) {
    auto a = dbgen::parseEquation("CO3-2 + H+ = HCO3-");
    auto b = dbgen::parseEquation("HCO3- = CO3-2 + H+");
    dbgen::NetEquation sum = dbgen::net(*a);
    dbgen::accumulate(sum, dbgen::net(*b));
    EXPECT_TRUE(sum.empty());
}

}  // namespace
