#include "zelkor/core/redox.h"

#include <algorithm>
#include <cmath>

#include "format/sentinels.h"
#include "zelkor/core/f32.h"

namespace zelkor::core {

namespace {
constexpr double kNoValue = input_format::kNoPe;
constexpr double kNotGiven = input_format::kEhNotMeasured;
}  // namespace

double tenTo(double x) {
    // Beyond 1E+300 the power would overflow to inf, and inf times a zero
    // molality is a NaN. Small powers may fade to 0: nothing divides by them.
    constexpr double kLimit = 300;
    return std::pow(10.0, std::min(x, kLimit));
}

void settleEh(Water& w, const PhysicalConstants& c, double TK) {
    if (w.EH >= kNotGiven) {
        double e;
        if (w.ZOBELL > kNotGiven) {
            e = f32(0.244) + f32(0.00086) * (25 - w.TEMP);
        } else {
            e = f32(0.429) + f32(0.0024) * (25 - w.TEMP) - w.ZOBELL;
        }
        if (w.EHCAL < kNotGiven) w.EH = w.EHCAL + e;
    }
    w.PEEH = w.EH / (c.RGAS * c.LN10 * TK / c.FARAD);
    if (w.EH >= kNotGiven) w.PEEH = kNoValue;
}

bool peSetToZero(const Water& w) {
    return w.PECALC == PeSource::None && (w.ANALM(species::FE) > 0 || w.ANALM(species::MN) > 0);
}

double startingPe(const Water& w) {
    // Every source starts from "no pe"; a value left by an earlier sample never carries over.
    if (w.PECALC == PeSource::Eh) return w.PEEH;
    return peSetToZero(w) ? 0 : kNoValue;
}

void peFromDissolvedOxygen(const Inputs& in, Speciation& sp) {
    const double dox = in.w.DOX;
    if (dox > 0) {
        const double o2 = f32(0.25) * std::log10(dox / 32000);
        sp.PEDOX = -(in.w.PH + std::log10(in.k.KT(reaction::DOX_PE)) + f32(0.5) * sp.LAH2O - o2);
        sp.PESATO = -(in.w.PH + std::log10(in.k.KT(reaction::SATO)) + f32(0.5) * sp.LAH2O - o2);
    }
    if (in.w.PECALC == PeSource::Oxygen) sp.PE = sp.PEDOX;
    if (in.w.PECALC == PeSource::OxygenSato) sp.PE = sp.PESATO;
}

void peFromSulfide(const Inputs& in, Speciation& sp) {
    if (!(sp.ACT(species::H2S) * sp.ACT(species::SO4) > 0)) return;
    sp.PES = f32(0.125) * in.k.LOGKT(reaction::SO4_H2S) + f32(0.125) * std::log10(sp.ACT(species::SO4)) -
             f32(1.25) * in.w.PH - f32(0.125) * std::log10(sp.ACT(species::H2S)) - f32(0.5) * sp.LAH2O;
    if (in.w.PECALC == PeSource::SulfateSulfide) sp.PE = sp.PES;
}

void electronActivity(Speciation& sp) {
    // A pe of 0 set for iron or manganese without redox data is a pe like any other.
    if (!(sp.PE < kNoValue)) {
        sp.AE = f32(1.0E-30);
    } else {
        sp.AE = tenTo(-sp.PE);
    }
}

void oxygenAndMethane(const Inputs& in, Speciation& sp) {
    const double ph = in.w.PH;
    if (!(std::fabs(sp.PE) < 19)) return;
    sp.ACT(species::O2) = tenTo(4 * (ph + std::log10(in.k.KT(reaction::O2_H2O)) + sp.PE + f32(0.5) * sp.LAH2O));
    if (sp.ACT(species::HCO3) > 0) {
        sp.LOGACH4 = std::log10(in.k.KT(reaction::HCO3_CH4)) - 8 * sp.PE - 9 * ph - 3 * sp.LAH2O +
                     std::log10(sp.ACT(species::HCO3));
        if (sp.LOGACH4 >= -38) sp.ACT(species::CH4) = tenTo(sp.LOGACH4);
    }
}

}  // namespace zelkor::core
