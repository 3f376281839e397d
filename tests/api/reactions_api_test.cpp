// The library's reactions: names and formulas in, Results out, bad input as
// std::invalid_argument naming what is wrong.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "zelkor/api.h"

namespace {

using namespace zelkor::api;

Result groundwater(const Database& db) {
    Water w;
    w.title = "GROUNDWATER";
    w.temperature = 12;
    w.ph = 7.2;
    w.constituents = {{"Ca", 60}, {"Mg", 12}, {"Na", 20}, {"K", 2}, {"Cl", 30}, {"SO4", 40}, {"HCO3", 220}};
    return speciate(db, w);
}

const Mineral& mineral(const Result& r, const std::string& name) {
    for (const Mineral& m : r.saturation)
        if (m.name == name) return m;
    throw std::runtime_error("no " + name);
}

TEST(ReactionsApi, EquilibrateWithCalciteAndCo2) {
    const Database db = Database::bundled();
    const Result gw = groundwater(db);
    ASSERT_EQ(gw.status, Status::Converged);
    const Result r = equilibrate(gw, {{"calcite", 0, {}}}, {{"co2", -2.5}}, 20.0);
    ASSERT_EQ(r.status, Status::Converged) << r.message;
    ASSERT_EQ(r.phases.size(), 2u);
    EXPECT_EQ(r.phases[0].name, "CALCITE");
    EXPECT_EQ(r.phases[1].name, "CO2");
    ASSERT_TRUE(r.description);
    EXPECT_NEAR(r.description->logPco2, -2.5, 1e-8);
    EXPECT_NEAR(r.description->temperature, 20, 1e-12);
    ASSERT_TRUE(mineral(r, "CALCITE").si);
    EXPECT_NEAR(*mineral(r, "CALCITE").si, 0, 1e-8);
    EXPECT_EQ(r.title, "GROUNDWATER");
    // Carbon as total carbon: the HCO3 row of the totals is the description's CO2 TOT.
    int found = 0;
    for (const Total& t : r.totals)
        if (t.name == "HCO3") {
            EXPECT_NEAR(t.molality, r.description->co2Total, 1e-12);
            ++found;
        }
    EXPECT_EQ(found, 1);
    // A reacted water reacts again.
    const Result back = equilibrate(r, {}, {}, 12.0);
    EXPECT_EQ(back.status, Status::Converged);
}

TEST(ReactionsApi, ReactMixAndChargeBalance) {
    const Database db = Database::bundled();
    const Result gw = groundwater(db);
    const std::vector<Result> curve = react(gw, {{"HCl", 1}}, {0, 1e-3, 2e-3, 3e-3});
    ASSERT_EQ(curve.size(), 4u);
    for (std::size_t i = 1; i < curve.size(); ++i) EXPECT_LT(curve[i].description->ph, curve[i - 1].description->ph);
    EXPECT_NEAR(curve[0].description->ph, 7.2, 1e-6);

    const Result m = mix({{gw, 0.25}, {curve[3], 0.75}});
    ASSERT_EQ(m.status, Status::Converged) << m.message;

    Water w;
    w.ph = 7.5;
    w.constituents = {{"Ca", 80}, {"Na", 46}, {"Cl", 35}, {"HCO3", 122}};
    const Result byCl = speciate(db, w, "Cl");
    ASSERT_EQ(byCl.status, Status::Converged) << byCl.message;
    EXPECT_NEAR(byCl.description->electricalBalance, 0, 1e-9);
    const Result byPh = speciate(db, w, "pH");
    EXPECT_NEAR(byPh.description->electricalBalance, 0, 1e-9);
}

TEST(ReactionsApi, BadInputNamesWhatIsWrong) {
    const Database db = Database::bundled();
    const Result gw = groundwater(db);
    auto message = [](auto&& f) {
        try {
            f();
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_NE(message([&] { equilibrate(gw, {{"unobtainium", 0, {}}}, {}); }).find("unobtainium"), std::string::npos);
    EXPECT_NE(message([&] { equilibrate(gw, {{"HALLOYST", 0, {}}}, {}); }).find("log K 99"), std::string::npos);
    EXPECT_NE(message([&] { equilibrate(gw, {}, {{"N2", -1}}); }).find("N2"), std::string::npos);
    EXPECT_NE(message([&] { react(gw, {{"CuSO4", 1}}, {1e-3}); }).find("Cu"), std::string::npos);
    EXPECT_NE(message([&] { react(gw, {{"NaCl", 1}}, {-1}); }).find("negative"), std::string::npos);
    EXPECT_NE(message([&] { mix({{gw, 0.5}, {gw, 0.4}}); }).find("sum to 1"), std::string::npos);
    EXPECT_NE(message([&] { speciate(db, Water{}, "XY"); }).find("XY"), std::string::npos);
    EXPECT_NE(message([&] { equilibrate(Result{}, {}, {}); }).find("converged"), std::string::npos);
}

}  // namespace
