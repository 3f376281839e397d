#pragma once
// The bundled database and the run's tables, and waters made from molalities,
// for the reaction tests.
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <utility>

#include "format/coded_choices.h"
#include "format/keynumbers.h"
#include "layout/io.h"
#include "zelkor/core/analysis.h"
#include "zelkor/core/equilibrate.h"
#include "zelkor/core/equilibrium_constants.h"
#include "zelkor/core/f32.h"
#include "zelkor/core/redox.h"
#include "zelkor/run_state.h"
#include "zelkor/thermo/database.h"
#include "zelkor/thermo/run_tables.h"

namespace reaction_test {

using namespace zelkor::core;  // NOLINT: the test speaks the core's language
using zelkor::f32;
using zelkor::Keyed;

// A water with its constants, as reactions start from it.
struct Prepared {
    Water w;
    Constants k;
    StartingWater start() const { return {w, k}; }
};

class Bundled {
public:
    Bundled() {
        std::ifstream f(std::string(ZELKOR_SOURCE_DIR) + "/data/ZELKOR.DAT", std::ios::binary);
        std::stringstream text;
        text << f.rdbuf();
        layout::StringSource in(text.str());
        zelkor::setStartOfRun(*s_);
        ok_ = zelkor::loadDatabase(*s_, in).ok;
        phys_.LN10 = f32(2.3025851);
        phys_.FARAD = f32(23.0603);
        phys_.RGAS = f32(0.00198719);
    }
    bool ok() const { return ok_; }
    Model model() const { return {s_->db, s_->tables, phys_}; }
    const ThermoData& db() const { return s_->db; }
    const PhysicalConstants& phys() const { return phys_; }

    // A water of the given molalities (keynumbers of input species), without a pe.
    Prepared water(double T, double pH, std::initializer_list<std::pair<int, double>> molal,
                   Alkalinity alk = Alkalinity::TotalCarbon) const {
        Prepared p;
        Water& w = p.w;
        w.TEMP = T;
        w.PH = pH;
        w.EH = w.EHCAL = w.ZOBELL = 99;
        w.DENS = 1;
        w.CORALK = alk;
        w.PECALC = PeSource::None;
        w.CONVCR.fill(f32(0.001));
        w.ERRCHK = 1;
        Keyed<double, zelkor::kSpecies> c;
        for (const auto& [key, m] : molal) c(key) = m;
        convertUnits(db(), input_format::digit(input_format::Units::MolePerKg), c, w);
        formTotals(db(), w);
        p.k = constantsAt(db(), s_->tables, phys_, T, minusInfinity<zelkor::kReactions>());
        settleEh(w, phys_, p.k.TK);
        return p;
    }

private:
    std::unique_ptr<zelkor::RunState> s_ = std::make_unique<zelkor::RunState>();
    PhysicalConstants phys_;
    bool ok_ = false;
};

// Sums of the species that hold an element, written out from the database's
// species names, as an independent look at the mass balance.
inline double sumOf(const Speciation& sp, std::initializer_list<std::pair<int, double>> terms) {
    double s = 0;
    for (const auto& [k, n] : terms) s += n * sp.M(k);
    return s;
}
inline double calciumIn(const Speciation& sp) {
    return sumOf(sp, {{species::CA, 1}, {species::CAOH_P, 1}, {species::CAHCO3_P, 1}, {species::CACO3, 1},
                      {species::CASO4, 1}, {species::CAF_P, 1}, {species::CAHPO4, 1}, {species::CAPO4_M, 1},
                      {species::CAH2PO4_P, 1}});
}
inline double carbonIn(const Speciation& sp) {
    return sumOf(sp, {{species::HCO3, 1}, {species::CO3, 1}, {species::H2CO3, 1}, {species::MGCO3, 1},
                      {species::MGHCO3_P, 1}, {species::CAHCO3_P, 1}, {species::CACO3, 1}, {species::NACO3_M, 1},
                      {species::NAHCO3, 1}, {species::SRHCO3_P, 1}, {species::SRCO3, 1}, {species::MNHCO3_P, 1}});
}
inline double sulfateIn(const Speciation& sp) {
    return sumOf(sp, {{species::SO4, 1}, {species::FESO4_P, 1}, {species::MGSO4, 1}, {species::CASO4, 1},
                      {species::FESO4, 1}, {species::NASO4_M, 1}, {species::KSO4_M, 1}, {species::ALSO4_P, 1},
                      {species::AL_SO4_2, 2}, {species::HSO4_M, 1}, {species::LISO4_M, 1}, {species::NH4SO4_M, 1},
                      {species::H2SO4, 1}, {species::MNSO4, 1}, {species::SRSO4, 1}});
}
inline double sodiumIn(const Speciation& sp) {
    return sumOf(sp, {{species::NA, 1}, {species::NACO3_M, 1}, {species::NAHCO3, 1}, {species::NASO4_M, 1},
                      {species::NAHPO4_M, 1}, {species::NACL, 1}});
}
inline double chlorideIn(const Speciation& sp) {
    return sumOf(sp, {{species::CL, 1}, {species::FECL_P2, 1}, {species::FECL2_P, 2}, {species::FECL3, 3},
                      {species::HCL, 1}, {species::NACL, 1}, {species::KCL, 1}, {species::MNCL_P, 1},
                      {species::MNCL2, 2}, {species::MNCL3_M, 3}});
}

}  // namespace reaction_test
