// Values of the bundled database worked out by hand from the published
// reactions they combine.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "format/log_k_expressions.h"
#include "tests/database/database_table.h"

namespace {

using dbtest::reaction;
using dbtest::species;

struct Value {
    int key;
    double logk, dhKcal;
};

TEST(ValuesTest, CombinedLogKAndEnthalpy) {
    const double kw = 56.4 / 4.184;  // phreeqc.dat H2O = OH- + H+, 56.4 kJ = 13.4799 kcal
    const Value v[] = {
        {13, -8.45, -3.15},                         // calcite as published
        {153, -14.0, kw},                           // water ion product
        {83, -22.7 + 4 * 14.0, 42.3 - 4 * kw},      // Al+3 + 4 OH-: hydrolysis less four water ion products
        {36, 16.681 - 10.329, -5.738 + 3.561},      // HCO3- + H+ = H2CO3: 6.352
        {94, -86.06 / 4, 138.43 / 4},               // quarter of 2 H2O = O2 + 4 H+ + 4 e-
        {91, 33.65 + 6.994, -60.14 - 5.3},          // sulfate to HS- then HS- to H2S: 40.644
        {95, 41.071 - 10.329, -61.039 + 3.561},     // methane from bicarbonate: 30.742
        {2, -13.02 - 2.19, 9.68 + 10.4},            // ferric hydrolysis from the ferrous ion
        {47, 7.435 + 2 * -22.7, -35.3 + 2 * 42.3},  // kaolinite to aluminate: -37.965
        {18, -4.3064, -18.577 / 4.184},             // anhydrite, llnl.dat
        {168, -20.2963 + 1.25 * -85.9951, (123.112 + 1.25 * 559.543) / 4.184},  // MnO4-: -127.7902
        {20, 16.298 - 2 * 13.9951, (-111.34 + 2 * 55.8146) / 4.184},            // brucite with llnl.dat's own KW
    };
    for (const Value& x : v) {
        EXPECT_NEAR(reaction(x.key).logk, x.logk, 1e-9) << x.key;
        EXPECT_NEAR(reaction(x.key).dhKcal, x.dhKcal, 1e-9) << x.key;
    }
}

TEST(ValuesTest, PlaceholdersAreOutOfRangeOrNegligible) {
    for (const dbgen::Reaction& r : dbtest::bundledTable().table.reactions) {
        if (r.kind == "nodata") {  // the report gives it the short line
            EXPECT_GT(r.logk, 38) << r.key;
        }
        if (r.kind == "unused") {
            EXPECT_EQ(r.logk, 0) << r.key;
        }
    }
    EXPECT_EQ(reaction(171).logk, -38);  // HMnO2- never forms, and its constant stays in range
}

// The 22 built-in expressions of the model at 25 C (298.16 K) agree with the
// compilation's values; a reaction written the other way round, or with OH-
// where H+ belongs, would be off by far more.
TEST(ValuesTest, BuiltInExpressionsAgreeWithTheCompilation) {
    using input_format::LogKExpression;
    const auto& x = input_format::kBuiltInExpressions;
    auto at25 = [](const LogKExpression& p) {
        const double t = 298.16;
        const float* c = p.coefficients;
        return c[0] + c[1] * t + c[2] / t + c[3] * t * t + c[4] / (t * t) + c[5] * std::log10(t);
    };
    const double logkw = at25(x[20]);
    ASSERT_EQ(x[20].reaction, reaction::H2O);
    for (const LogKExpression& p : x) {
        double value = at25(p) + (p.reaction == reaction::H2BO3_M ? logkw : 0);  // boric acid: the model adds log KW
        // H2SiO4-2 differs most: -23.0 in phreeqc.dat against -21.6 from the expression
        EXPECT_NEAR(dbtest::reaction(p.reaction).logk, value, p.reaction == reaction::H2SIO4_M2 ? 1.5 : 0.4)
            << p.reaction;
    }
}

TEST(ValuesTest, GramFormulaWeightsOfTheInputUnits) {
    const Value w[] = {
        {1, 40.08, 0},
        {6, 32.064 + 64, 0},
        {7, 1.008 + 12.0111 + 48, 0},  // HCO3 = 61.0191
        {35, 28.0843 + 32, 0},         // silica as SiO2 = 60.0843
        {17, 2 * 1.008 + 32.064, 0},   // sulfide as H2S
        {87, 10.81, 0},                // boron as B
        {39, 14.0067 + 4 * 1.008, 0},
        {45, 30.9738 + 64, 0},
        {85, 14.0067 + 48, 0},
        {101, 54.938, 0},
    };
    for (const Value& x : w) EXPECT_NEAR(species(x.key).gfw, x.logk, 1e-9) << x.key;
}

TEST(ValuesTest, IonSizesAndCharges) {
    for (const dbgen::Species& s : dbtest::bundledTable().table.species) {
        if (s.charge == 0)
            EXPECT_EQ(s.dha, 0) << s.key;
        else
            EXPECT_GE(s.dha, 2.5) << s.key;
        EXPECT_LE(s.dha, 9.0) << s.key;
    }
    EXPECT_EQ(species(9).charge, 3);
    EXPECT_EQ(species(112).charge, -1);
    EXPECT_EQ(species(115).charge, -1);
}

TEST(ValuesTest, NamesAreUnique) {
    std::set<std::string> sp, rx;
    for (const dbgen::Species& s : dbtest::bundledTable().table.species)
        if (s.name != "UNUSED") {
            EXPECT_TRUE(sp.insert(s.name).second) << s.name;
        }
    for (const dbgen::Reaction& r : dbtest::bundledTable().table.reactions)
        if (r.name != "UNUSED") {
            EXPECT_TRUE(rx.insert(r.name).second) << r.name;
        }
}

}  // namespace
