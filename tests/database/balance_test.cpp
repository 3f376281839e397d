// Every reaction of the bundled database balances in elements and charge, and
// every combined reaction is what its published parts add up to.
#include <gtest/gtest.h>

#include <set>

#include "tests/database/database_table.h"

namespace {

using dbtest::bundledTable;

std::string show(const std::map<std::string, double>& m) {
    std::string s;
    for (const auto& [k, v] : m) s += k + "=" + std::to_string(v) + " ";
    return s.empty() ? "(none)" : s;
}

TEST(BalanceTest, TableReadsWithoutErrors) {
    for (const std::string& e : bundledTable().errors) ADD_FAILURE() << e;
}

TEST(BalanceTest, PublishedReactionsBalanceAsTranscribed) {
    for (const dbgen::Source& s : bundledTable().table.sources) {
        auto e = dbgen::parseEquation(s.equation);
        ASSERT_TRUE(e) << s.id << ": " << s.equation;
        auto r = dbgen::imbalance(*e);
        ASSERT_TRUE(r) << s.id;
        EXPECT_TRUE(r->empty()) << s.id << ": " << show(*r);
    }
}

TEST(BalanceTest, EveryReactionBalancesOrCarriesItsDocumentedImbalance) {
    int checked = 0;
    for (const dbgen::Reaction& x : bundledTable().table.reactions) {
        if (x.kind == "unused") {
            EXPECT_EQ(x.name, "UNUSED");
            EXPECT_TRUE(x.equation.empty());
            continue;
        }
        auto e = dbgen::parseEquation(x.equation);
        ASSERT_TRUE(e) << x.key << ": " << x.equation;
        auto r = dbgen::imbalance(*e);
        ASSERT_TRUE(r) << x.key << ": a formula does not parse";
        EXPECT_EQ(r->size(), x.residual.size()) << x.key << " " << x.name << ": " << show(*r);
        for (const auto& [what, amount] : x.residual) {
            auto it = r->find(what);
            ASSERT_NE(it, r->end()) << x.key << " " << what;
            EXPECT_NEAR(it->second, amount, 1e-9) << x.key << " " << what;
        }
        ++checked;
    }
    // 193 less the two unused keynumbers 128 and 138
    EXPECT_EQ(checked, 191);
}

TEST(BalanceTest, CombinedReactionsEqualTheSumOfTheirParts) {
    for (const dbgen::Reaction& x : bundledTable().table.reactions) {
        if (x.kind != "net") continue;
        auto sum = dbgen::recipeNet(bundledTable().table, x);
        ASSERT_TRUE(sum) << x.key;
        auto target = dbgen::parseEquation(x.equation);
        ASSERT_TRUE(target) << x.key;
        dbgen::NetEquation diff = dbgen::net(*target);
        dbgen::NetEquation minus;
        for (const auto& [s, c] : *sum) minus[s] = -c;
        dbgen::accumulate(diff, minus);
        EXPECT_TRUE(diff.empty()) << x.key << " " << x.name << ": " << show(diff);
    }
}

TEST(BalanceTest, AnalogsAndPlaceholdersAreFewAndExplained) {
    std::set<int> analog, nodata;
    for (const dbgen::Reaction& x : bundledTable().table.reactions) {
        if (x.kind == "analog") analog.insert(x.key);
        if (x.kind == "nodata") nodata.insert(x.key);
        if (x.kind == "analog" || x.kind == "nodata" || x.kind == "off") {
            EXPECT_FALSE(x.note.empty()) << x.key;
        }
    }
    EXPECT_EQ(analog, (std::set<int>{43, 64, 151, 188}));
    EXPECT_EQ(nodata, (std::set<int>{48, 55, 56, 57, 58, 60, 99, 110, 116, 117, 119, 148, 174, 191}));
}

TEST(BalanceTest, EveryPublishedReactionIsUsed) {
    std::set<std::string> used;
    for (const dbgen::Reaction& x : bundledTable().table.reactions)
        for (const dbgen::RecipeTerm& t : x.terms) used.insert(t.id);
    for (const dbgen::Source& s : bundledTable().table.sources) EXPECT_TRUE(used.count(s.id)) << s.id;
}

}  // namespace
