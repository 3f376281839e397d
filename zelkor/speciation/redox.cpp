#include "zelkor/speciation/redox.h"

#include <algorithm>
#include <cmath>

#include "format/sentinels.h"
#include "zelkor/core/f32.h"

namespace zelkor {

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

bool ehToPe(RunState& s) {
    auto& smp = s.sample;
    const auto& k = s.constants;
    if (smp.EH >= kNotGiven) {
        double c;
        if (smp.ZOBELL > kNotGiven) {
            c = f32(0.244) + f32(0.00086) * (25 - smp.TEMP);
        } else {
            c = f32(0.429) + f32(0.0024) * (25 - smp.TEMP) - smp.ZOBELL;
        }
        if (smp.EHCAL < kNotGiven) smp.EH = smp.EHCAL + c;
    }
    s.sample.PEEH = smp.EH / (k.RGAS * k.LN10 * s.derived.TK / k.FARAD);

    // Every source starts from "no pe"; a value left by an earlier sample never carries over.
    s.sp.PE = kNoValue;
    bool warn = false;
    if (smp.PECALC == PeSource::None && (s.sp.M(species::FE) > 0 || s.sp.M(species::MN) > 0)) {
        s.sp.PE = 0;
        warn = true;
    }
    if (smp.EH >= kNotGiven) s.sample.PEEH = kNoValue;
    return warn;
}

void peFromDissolvedOxygen(RunState& s) {
    auto& sp = s.sp;
    const double dox = s.sample.DOX;
    if (dox > 0) {
        const double o2 = f32(0.25) * std::log10(dox / 32000);
        sp.PEDOX = -(s.sample.PH + std::log10(s.derived.KT(reaction::DOX_PE)) + f32(0.5) * sp.LAH2O - o2);
        sp.PESATO = -(s.sample.PH + std::log10(s.derived.KT(reaction::SATO)) + f32(0.5) * sp.LAH2O - o2);
    }
    if (s.sample.PECALC == PeSource::Oxygen) sp.PE = sp.PEDOX;
    if (s.sample.PECALC == PeSource::OxygenSato) sp.PE = sp.PESATO;
}

void peFromSulfide(RunState& s) {
    auto& sp = s.sp;
    if (!(sp.ACT(species::H2S) * sp.ACT(species::SO4) > 0)) return;
    sp.PES = f32(0.125) * s.derived.LOGKT(reaction::SO4_H2S) + f32(0.125) * std::log10(sp.ACT(species::SO4)) -
             f32(1.25) * s.sample.PH - f32(0.125) * std::log10(sp.ACT(species::H2S)) - f32(0.5) * sp.LAH2O;
    if (s.sample.PECALC == PeSource::SulfateSulfide) sp.PE = sp.PES;
}

void electronActivity(RunState& s) {
    // A pe of 0 set for iron or manganese without redox data is a pe like any other.
    if (!(s.sp.PE < kNoValue)) {
        s.sp.AE = f32(1.0E-30);
    } else {
        s.sp.AE = tenTo(-s.sp.PE);
    }
}

void oxygenAndMethane(RunState& s) {
    auto& sp = s.sp;
    const double ph = s.sample.PH;
    if (!(std::fabs(sp.PE) < 19)) return;
    sp.ACT(species::O2) = tenTo(4 * (ph + std::log10(s.derived.KT(reaction::O2_H2O)) + sp.PE + f32(0.5) * sp.LAH2O));
    if (sp.ACT(species::HCO3) > 0) {
        sp.LOGACH4 = std::log10(s.derived.KT(reaction::HCO3_CH4)) - 8 * sp.PE - 9 * ph - 3 * sp.LAH2O +
                     std::log10(sp.ACT(species::HCO3));
        if (sp.LOGACH4 >= -38) sp.ACT(species::CH4) = tenTo(sp.LOGACH4);
    }
}

}  // namespace zelkor
