// The database follows the keynumbers that the model's formulas are written
// in: each complex forms from its free species and ligands exactly as its
// mass-action ratio is written, and each mineral dissolves into what its ion
// activity product uses.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/database/database_table.h"
#include "zelkor/report/report_tables.h"

namespace {

using dbtest::reaction;
using dbtest::species;

struct Fixed {
    int key;
    const char* formula;
};

TEST(KeynumberMapTest, SpeciesWithFixedRoles) {
    const Fixed fixed[] = {{1, "Ca+2"},  {2, "Mg+2"},   {3, "Na+"},   {4, "K+"},     {5, "Cl-"},     {6, "SO4-2"},
                           {7, "HCO3-"}, {8, "Fe+2"},   {14, "H2S"},  {17, "H2S"},   {18, "CO3-2"},  {24, "H4SiO4"},
                           {27, "OH-"},  {35, "SiO2"},  {39, "NH4+"}, {45, "PO4-3"}, {47, "HPO4-2"}, {48, "H2PO4-"},
                           {51, "Al+3"}, {62, "F-"},    {64, "H+"},   {70, "O2"},    {71, "CH4"},    {81, "Li+"},
                           {85, "NO3-"}, {86, "H2CO3"}, {87, "B"},    {88, "Sr+2"},  {90, "Ba+2"},   {98, "Br-"},
                           {101, "Mn+2"}};
    for (const Fixed& f : fixed) EXPECT_EQ(species(f.key).formula, f.formula) << f.key;
    for (int unused : {66, 72, 84}) {
        EXPECT_EQ(species(unused).name, "UNUSED");
        EXPECT_EQ(species(unused).gfw, 0.0);
    }
}

// M(j) = K(r) * prod a(ligand)^n * H^h * w^m / e^q / gamma(j) * a(free), so
// reaction r reads: sum n ligand + m H2O = j + h H+ + q e-.
struct Ratio {
    int j, r;
    std::vector<std::pair<int, double>> ligands;  // keynumber and count, the free species included
    double h = 0, m = 0, q = 0;
};

const std::vector<Ratio>& ratios() {
    static const std::vector<Ratio> rows = {
        // sulfide, silica, boron, ammonium
        {67, 92, {{14, 1}}, 1},
        {68, 93, {{67, 1}}, 1},
        {25, 14, {{24, 1}}, 1},
        {26, 15, {{24, 1}}, 2},
        {37, 26, {{36, 1}}, 1},
        {38, 27, {{39, 1}}, 1},
        {92, 132, {{39, 1}, {6, 1}}},
        // magnesium
        {19, 25, {{2, 1}, {27, 1}}},
        {20, 23, {{2, 1}, {62, 1}}},
        {21, 74, {{2, 1}, {18, 1}}},
        {22, 75, {{2, 1}, {7, 1}}},
        {23, 76, {{2, 1}, {6, 1}}},
        {40, 124, {{2, 1}, {45, 1}}},
        {41, 125, {{2, 1}, {48, 1}}},
        {73, 34, {{2, 1}, {47, 1}}},
        // calcium
        {29, 77, {{1, 1}, {27, 1}}},
        {30, 78, {{1, 1}, {7, 1}}},
        {31, 79, {{1, 1}, {18, 1}}},
        {32, 24, {{1, 1}, {6, 1}}},
        {74, 35, {{1, 1}, {47, 1}}},
        {75, 122, {{1, 1}, {45, 1}}},
        {76, 123, {{1, 1}, {48, 1}}},
        {49, 80, {{1, 1}, {62, 1}}},
        // sodium, potassium
        {42, 70, {{3, 1}, {18, 1}}},
        {43, 71, {{3, 1}, {7, 1}}},
        {44, 72, {{3, 1}, {6, 1}}},
        {50, 31, {{3, 1}, {47, 1}}},
        {94, 134, {{3, 1}, {5, 1}}},
        {46, 73, {{4, 1}, {6, 1}}},
        {61, 33, {{4, 1}, {47, 1}}},
        {95, 135, {{4, 1}, {5, 1}}},
        // aluminium
        {52, 81, {{51, 1}, {27, 1}}},
        {53, 82, {{51, 1}, {27, 2}}},
        {54, 83, {{51, 1}, {27, 4}}},
        {55, 84, {{51, 1}, {62, 1}}},
        {56, 85, {{51, 1}, {62, 2}}},
        {57, 86, {{51, 1}, {62, 3}}},
        {58, 87, {{51, 1}, {62, 4}}},
        {59, 88, {{51, 1}, {6, 1}}},
        {60, 89, {{51, 1}, {6, 2}}},
        // iron: the ferric species through the electron
        {9, 1, {{8, 1}}, 0, 0, 1},
        {10, 2, {{8, 1}}, 1, 1, 1},
        {11, 3, {{8, 1}}, 1, 1},
        {12, 4, {{8, 1}}, 3, 3},
        {13, 140, {{8, 1}, {47, 1}}, 0, 0, 1},
        {15, 5, {{8, 1}, {6, 1}}, 0, 0, 1},
        {16, 6, {{8, 1}, {5, 1}}, 0, 0, 1},
        {28, 7, {{8, 1}, {5, 2}}, 0, 0, 1},
        {33, 8, {{8, 1}, {5, 3}}, 0, 0, 1},
        {34, 9, {{8, 1}, {6, 1}}},
        {65, 121, {{8, 1}, {48, 1}}},
        {77, 103, {{8, 1}}, 2, 2, 1},
        {78, 104, {{8, 1}}, 3, 3, 1},
        {79, 105, {{8, 1}}, 4, 4, 1},
        {80, 106, {{8, 1}}, 2, 2},
        {99, 157, {{8, 1}, {48, 1}}, 0, 0, 1},
        {100, 139, {{8, 1}, {47, 1}}},
        // manganese
        {102, 158, {{101, 1}}, 0, 0, 1},
        {103, 159, {{101, 1}, {5, 1}}},
        {104, 160, {{101, 1}, {5, 2}}},
        {105, 161, {{101, 1}, {5, 3}}},
        {106, 162, {{101, 1}, {27, 1}}},
        {107, 163, {{101, 1}, {27, 3}}},
        {108, 164, {{101, 1}, {62, 1}}},
        {109, 165, {{101, 1}, {6, 1}}},
        {110, 166, {{101, 1}, {85, 2}}},
        {111, 167, {{101, 1}, {7, 1}}},
        {112, 168, {{101, 1}}, 8, 4, 5},
        {113, 169, {{101, 1}}, 8, 4, 4},
        {115, 171, {{101, 1}}, 3, 2},
        // lithium, strontium, barium
        {82, 126, {{81, 1}, {27, 1}}},
        {83, 127, {{81, 1}, {6, 1}}},
        {89, 130, {{88, 1}, {27, 1}}},
        {69, 149, {{88, 1}, {7, 1}}},
        {97, 170, {{88, 1}, {18, 1}}},
        {114, 182, {{88, 1}, {6, 1}}},
        {91, 131, {{90, 1}, {27, 1}}},
        // protonated ligands
        {7, 69, {{18, 1}, {64, 1}}},
        {86, 36, {{7, 1}, {64, 1}}},
        {63, 90, {{6, 1}, {64, 1}}},
        {96, 136, {{6, 1}, {64, 2}}},
        {47, 16, {{45, 1}, {64, 1}}},
        {48, 17, {{45, 1}, {64, 2}}},
        {93, 133, {{5, 1}, {64, 1}}},
    };
    return rows;
}

TEST(KeynumberMapTest, ComplexesFormAsTheirRatiosAreWritten) {
    for (const Ratio& x : ratios()) {
        dbgen::NetEquation expected;
        expected[species(x.j).formula] += 1;
        for (const auto& [k, n] : x.ligands) expected[species(k).formula] -= n;
        if (x.h) expected["H+"] += x.h;
        if (x.m) expected["H2O"] -= x.m;
        if (x.q) expected["e-"] += x.q;
        auto e = dbgen::parseEquation(reaction(x.r).equation);
        ASSERT_TRUE(e) << "reaction " << x.r;
        dbgen::NetEquation diff = dbgen::net(*e);
        dbgen::NetEquation minus;
        for (const auto& [s, c] : expected) minus[s] = -c;
        dbgen::accumulate(diff, minus);
        EXPECT_TRUE(diff.empty()) << "species " << x.j << " reaction " << x.r << ": " << reaction(x.r).equation;
    }
}

TEST(KeynumberMapTest, RedoxAndWaterReactions) {
    // pe from sulfate/sulfide uses +LOGKT(91)/8: sulfate is reduced to H2S
    EXPECT_EQ(reaction(91).equation, "SO4-2 + 10 H+ + 8 e- = H2S + 4 H2O");
    // a(O2) = 10^(4(pH + log K + pe + LAH2O/2)); the two dissolved-oxygen pe constants alike
    for (int r : {94, 137, 152}) EXPECT_EQ(reaction(r).equation, "0.5 H2O = 0.25 O2 + H+ + e-") << r;
    EXPECT_EQ(reaction(95).equation, "HCO3- + 9 H+ + 8 e- = CH4 + 3 H2O");
    EXPECT_EQ(reaction(153).equation, "H2O = H+ + OH-");
    for (int r : {128, 138}) EXPECT_EQ(reaction(r).name, "UNUSED");
}

// The log IAP a mineral's equation implies, slot by slot as the formula table
// of the saturation indices writes it.
std::array<double, zelkor::iap::kSlots> impliedFormula(int r) {
    using namespace zelkor;
    std::array<double, iap::kSlots> c{};
    auto e = dbgen::parseEquation(reaction(r).equation);
    if (!e) {
        ADD_FAILURE() << "reaction " << r;
        return c;
    }
    int solids = 0;
    for (const auto& [s, n] : dbgen::net(*e)) {
        if (s == "H2O") {
            c[iap::kSlotLAH2O] += n;
            continue;
        }
        if (s == "H+") {
            c[iap::kSlotPH] -= n;
            continue;
        }
        if (s == "e-") {
            c[iap::kSlotPE] -= n;
            continue;
        }
        bool found = false;
        for (std::size_t i = 0; i < LSPECIES.size(); ++i)
            if (species(LSPECIES[i]).formula == s) {
                std::size_t slot = i;
                // the exchange-cation terms of the clays and zeolites
                if (r == 49 && s == "Na+") slot = iap::kSlotLW;
                if ((r == 57 || r == 58) && (s == "Na+" || s == "K+")) slot = iap::kSlotLY;
                if (slot == iap::kSlotLY && s == "K+") {
                    found = true;
                    break;
                }
                c[slot] += n;
                found = true;
            }
        if (!found) {
            EXPECT_DOUBLE_EQ(n, -1) << "reaction " << r << ": " << s << " is neither a species nor one solid";
            ++solids;
        }
    }
    EXPECT_EQ(solids, 1) << "reaction " << r;
    return c;
}

TEST(KeynumberMapTest, MineralsDissolveIntoWhatTheirIonActivityProductUses) {
    for (const zelkor::iap::Formula& f : zelkor::iap::FORMULAS) {
        std::array<double, zelkor::iap::kSlots> model{};
        for (int t = 0; t < f.count; ++t) model[f.terms[t].slot] += f.terms[t].c;
        auto implied = impliedFormula(f.reaction);
        for (std::size_t s = 0; s < model.size(); ++s)
            EXPECT_NEAR(implied[s], model[s], 1e-6)
                << "reaction " << f.reaction << " " << reaction(f.reaction).name << " slot " << s;
    }
}

}  // namespace
