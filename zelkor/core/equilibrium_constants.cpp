#include "zelkor/core/equilibrium_constants.h"

#include <cmath>

#include "format/keynumbers.h"
#include "zelkor/core/f32.h"
#include "zelkor/core/iteration.h"

namespace zelkor::core {

namespace {

bool listed(const Keyed<std::int32_t, kMaxAlterations>& list, int count, int r) {
    for (int k = 1; k <= count && k <= kMaxAlterations; ++k)
        if (list(k) == r) return true;
    return false;
}

constexpr int kWaterReaction = reaction::H2O;
constexpr int kReactionWithKw = reaction::H2BO3_M;

}  // namespace

void vantHoffCorrection(const ThermoData& db, const PhysicalConstants& c, double temperature,
                        const Keyed<double, kReactions>& carried, Constants& k) {
    k.TK = f32(273.16) + temperature;
    const double tref = f32(298.16);
    const double factor = (tref - k.TK) / (c.LN10 * k.TK * c.RGAS * tref);
    for (int i = 1; i <= kReactions; ++i) {
        k.LOGKT(i) = db.LOGKTO(i) - db.DH(i) * factor;
        const bool out = k.LOGKT(i) < f32(-38) || k.LOGKT(i) > f32(38);
        k.KRANGE(i) = out ? 1 : 0;
        // Out of range: K keeps its value from an earlier sample (0 at first).
        k.KTLOG(i) = out ? carried(i) : k.LOGKT(i);
    }
}

double analyticalLogK(const OptionChanges& t, int r, double T) {
    const Keyed2<double, 6, kReactions>& k = t.COEF;
    return k(1, r) + k(2, r) * T + k(3, r) / T + k(4, r) * (T * T) + k(5, r) / (T * T) + k(6, r) * std::log10(T);
}

bool hasAnalyticalExpression(const OptionChanges& t, int r) {
    for (int k = 1; k <= t.NANAL && k <= kMaxExpressions; ++k)
        if (t.ANLIST(k) == r) return true;
    return false;
}

void applyAnalyticalExpressions(const OptionChanges& t, Constants& k) {
    // The water product of the van 't Hoff step, whatever the expressions do to it.
    const double kwLog = k.KTLOG(kWaterReaction);
    for (int j = 1; j <= t.NANAL && j <= kMaxExpressions; ++j) {
        const int r = t.ANLIST(j);
        if (!Keyed<double, kReactions>::inRange(r)) continue;
        // An altered enthalpy or 25-degree log K makes the van 't Hoff value stand.
        if (listed(t.DHALT, t.NDHALT, r) || listed(t.LKALT, t.NLKALT, r)) continue;
        k.LOGKT(r) = analyticalLogK(t, r, k.TK);
        if (r == kReactionWithKw) k.LOGKT(r) += std::log10(std::pow(10.0, kwLog));
        k.KTLOG(r) = k.LOGKT(r);
    }
}

void raiseEquilibriumConstants(Constants& k) {
    for (int i = 1; i <= kReactions; ++i) k.KT(i) = std::pow(10.0, k.KTLOG(i));
    k.KW = k.KT(kWaterReaction);
}

Constants constantsAt(const ThermoData& db, const OptionChanges& t, const PhysicalConstants& c, double temperature,
                      const Keyed<double, kReactions>& carried) {
    Constants k;
    vantHoffCorrection(db, c, temperature, carried, k);
    applyAnalyticalExpressions(t, k);
    raiseEquilibriumConstants(k);
    debyeHueckelParameters(temperature, k);
    return k;
}

}  // namespace zelkor::core
