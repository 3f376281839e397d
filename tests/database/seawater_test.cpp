// Plausibility of the bundled database: the model run on the seawater test
// case of Nordstrom and others (1979) against the figures published for it
// (PHREEQC with phreeqc.dat, and the ion-pair model of Garrels and Thompson,
// 1962). Tolerances allow for the differences of activity model and data.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "tests/common/program_run.h"

namespace {

struct SeawaterReport {
    std::string text;
    std::map<int, double> molality;  // distribution of species, by keynumber
    std::map<int, double> si;        // LOG IAP/KT, by reaction keynumber
};

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

double number(const std::string& field) {
    char* end = nullptr;
    double v = std::strtod(field.c_str(), &end);
    return end == field.c_str() ? NAN : v;
}

const SeawaterReport& seawater() {
    static const SeawaterReport report = [] {
        SeawaterReport r;
        auto dir = support::scratchDir("seawater");
        std::filesystem::copy_file(support::sourceFile("data/ZELKOR.DAT"), dir / "ZELKOR.DAT");
        std::filesystem::copy_file(support::sourceFile("examples/SEAWATER.IN"), dir / "SEAWATER.IN");
        support::runIn(dir, support::binary("zelkor"), "SEAWATER.IN\n");
        r.text = support::readFile(dir / "SEAWATER.OUT");
        bool inDistribution = false, inSaturation = false;
        for (const std::string& l : lines(r.text)) {
            if (l.find("DISTRIBUTION OF SPECIES") != std::string::npos) inDistribution = true;
            if (l.find("MOLE RATIOS FROM") != std::string::npos) inDistribution = false;
            if (l.find("LOG IAP/KT") != std::string::npos) inSaturation = true;
            if (l.size() < 14 || l[0] != ' ' || !std::isdigit(static_cast<unsigned char>(l[3]))) continue;
            int key = std::atoi(l.substr(1, 3).c_str());
            if (inDistribution && l.size() >= 40) r.molality[key] = number(l.substr(29, 11));
            if (inSaturation) r.si[key] = number(l.substr(l.find_last_of(' ') + 1));
        }
        return r;
    }();
    return report;
}

double m(int k) {
    auto it = seawater().molality.find(k);
    return it == seawater().molality.end() || std::isnan(it->second) ? 0 : it->second;
}

double percentFree(int free, std::initializer_list<int> complexes, std::initializer_list<int> twice = {}) {
    double total = m(free);
    for (int k : complexes) total += m(k);
    for (int k : twice) total += m(k);
    return 100 * m(free) / total;
}

TEST(SeawaterTest, ModelConverges) {
    ASSERT_NE(seawater().text.find("DESCRIPTION OF SOLUTION"), std::string::npos) << "no report";
}

TEST(SeawaterTest, IonicStrengthAndWaterActivity) {
    double mu = NAN, aw = NAN;
    for (const std::string& l : lines(seawater().text)) {
        if (l.rfind(" PE SATO DOX=", 0) == 0 && l.size() > 41) mu = number(l.substr(29, 13));
        std::size_t a = l.find("ACTIVITY H2O =");
        if (a != std::string::npos) aw = number(l.substr(a + 14));
    }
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
    const Expected e[] = {{13, "calcite", 0.78, 0.10},    {22, "aragonite", 0.66, 0.10},
                          {12, "dolomite", 2.49, 0.15},   {19, "gypsum", -0.72, 0.10},
                          {18, "anhydrite", -0.94, 0.10}, {102, "quartz", -0.09, 0.10},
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
    double logpco2 = NAN;
    for (const std::string& l : lines(seawater().text)) {
        std::size_t a = l.find("LOG PCO2 =");
        if (a != std::string::npos) logpco2 = number(l.substr(a + 10));
    }
    EXPECT_NEAR(logpco2, -3.35, 0.1);
}

}  // namespace
