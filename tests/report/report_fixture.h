#pragma once
// A run state filled by hand, with the report going to memory.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "layout/io.h"
#include "zelkor/core/f32.h"
#include "zelkor/run_state.h"
#include "tests/common/program_run.h"

namespace reporttest {

using zelkor::f32;

class ReportTest : public ::testing::Test {
protected:
    std::unique_ptr<zelkor::RunState> state = std::make_unique<zelkor::RunState>();
    zelkor::RunState& s = *state;
    layout::StringSink report;

    void SetUp() override {
        s.files.report = &report;
        s.constants.LN10 = f32(2.3025851);
        s.constants.RGAS = f32(0.00198719);
        s.constants.FARAD = f32(23.0603);
        s.sample.TITLE.set("TEST WATER");
        s.sample.TEMP = 25.0;
        s.derived.TK = 298.16;
        s.sample.DENS = 1.0;
        for (int k = 1; k <= zelkor::kSpecies; ++k) {
            s.db.NSPEC(k).set("SP" + std::to_string(k));
            s.db.GFW(k) = 100;
            s.sp.GAMMA(k) = 1;
        }
        for (int r = 1; r <= zelkor::kReactions; ++r) s.db.NREACT(r).set("RX" + std::to_string(r));
    }

    // A species of the converged speciation.
    void species(int k, const char* name, int z, double gfw, double m, double act, double gamma = 1) {
        s.db.NSPEC(k).set(name);
        s.db.Z(k) = z;
        s.db.GFW(k) = gfw;
        s.sp.M(k) = m;
        s.sp.ACT(k) = act;
        s.sp.GAMMA(k) = gamma;
    }

    // A reaction's constant at the sample temperature, K = 10^logK.
    void reaction(int r, const char* name, double logk, int krange = 0) {
        s.db.NREACT(r).set(name);
        s.derived.LOGKT(r) = logk;
        s.derived.KT(r) = std::pow(10.0, logk);
        s.derived.KRANGE(r) = krange;
    }

    // The small water of the complete report: calcium, sodium, chloride,
    // sulfate, bicarbonate and carbonic acid at 25 degrees C and pH 7.5.
    void fillSmallWater() {
        species(1, "CA", 2, 40.08, 0.002, 0.0015, 0.75);
        species(3, "NA", 1, 22.99, 0.001, 0.0009, 0.9);
        species(5, "CL", -1, 35.453, 0.001, 0.0009, 0.9);
        species(6, "SO4", -2, 96.06, 0.0005, 0.0003, 0.6);
        species(7, "HCO3", -1, 61.017, 0.002, 0.0018, 0.9);
        species(86, "H2CO3", 0, 62.025, 0.001, 0.001, 1.0);
        s.sp.ACT(71) = 1.5e-10;  // methane
        for (int k : {1, 3, 5, 6, 7}) s.sample.ANALM(k) = s.sp.M(k);
        s.sample.EPMCAT = 4.10;
        s.sample.EPMAN = 2.95;
        s.sample.TDS = 123.4;
        s.sample.PH = 7.5;
        s.sample.EH = 0.5;
        s.sample.PECALC = zelkor::PeSource::Eh;
        s.sp.AH2O = 0.9995;
        s.sp.LAH2O = -0.0002;
        s.sp.PE = 8.456;
        s.sp.MU = 0.0075;
        reaction(18, "ANHYDRIT", -4.36);
        reaction(19, "GYPSUM", -4.58);
        reaction(59, "NAHCOLIT", -0.548);
        reaction(65, "HALITE", 1.582);
        reaction(66, "THENARDI", -0.179);
        reaction(67, "MIRABILI", -1.114, 1);
    }

    // The first line that begins with the text, or "" when there is none.
    std::string lineStarting(const std::string& prefix) const {
        for (const std::string& l : lines())
            if (l.rfind(prefix, 0) == 0) return l;
        return "";
    }

    std::vector<std::string> lines() const { return support::splitLines(report.text()); }

    // Keynumbers (columns 2-4) of the lines of the table under the heading
    // line that begins with `heading`, in the order written.
    std::vector<int> keysUnder(const std::string& heading) const {
        std::vector<int> keys;
        bool inTable = false;
        for (const std::string& l : lines()) {
            if (l.rfind(heading, 0) == 0) {
                inTable = true;
                continue;
            }
            if (!inTable) continue;
            if (l.empty() && !keys.empty()) break;
            if (!l.empty()) keys.push_back(std::stoi(l.substr(1, 3)));
        }
        return keys;
    }

    // The title record as written by A80: a blank, then 80 columns.
    static std::string titleLine(const std::string& title) { return " " + title + std::string(80 - title.size(), ' '); }
};

}  // namespace reporttest
