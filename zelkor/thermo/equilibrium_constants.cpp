#include "zelkor/thermo/equilibrium_constants.h"

#include <cmath>

#include "layout/layout.h"
#include "zelkor/core/f32.h"

namespace zelkor {

namespace {

bool listed(const Keyed<std::int32_t, kMaxAlterations>& list, int count, int r) {
    for (int k = 1; k <= count && k <= kMaxAlterations; ++k)
        if (list(k) == r) return true;
    return false;
}

constexpr int kWaterReaction = reaction::H2O;
constexpr int kReactionWithKw = reaction::H2BO3_M;

}  // namespace

void vantHoffCorrection(RunState& s) {
    Derived& d = s.derived;
    const Constants& c = s.constants;
    d.TK = f32(273.16) + s.sample.TEMP;
    const double tref = f32(298.16);
    const double factor = (tref - d.TK) / (c.LN10 * d.TK * c.RGAS * tref);
    for (int i = 1; i <= s.NUMRX; ++i) {
        d.LOGKT(i) = s.db.LOGKTO(i) - s.db.DH(i) * factor;
        const bool out = d.LOGKT(i) < f32(-38) || d.LOGKT(i) > f32(38);
        d.KRANGE(i) = out ? 1 : 0;
        // Out of range: K keeps its value from an earlier sample (0 at first).
        if (!out) d.KTLOG(i) = d.LOGKT(i);
    }
}

double analyticalLogK(const RunState& s, int r, double t) {
    const Keyed2<double, 6, kReactions>& k = s.tables.COEF;
    return k(1, r) + k(2, r) * t + k(3, r) / t + k(4, r) * (t * t) + k(5, r) / (t * t) + k(6, r) * std::log10(t);
}

bool hasAnalyticalExpression(const RunState& s, int r) {
    for (int k = 1; k <= s.tables.NANAL && k <= kMaxExpressions; ++k)
        if (s.tables.ANLIST(k) == r) return true;
    return false;
}

void applyAnalyticalExpressions(RunState& s) {
    const RunTables& t = s.tables;
    Derived& d = s.derived;
    // The water product of the van 't Hoff step, whatever the expressions do to it.
    const double kwLog = d.KTLOG(kWaterReaction);
    for (int k = 1; k <= t.NANAL && k <= kMaxExpressions; ++k) {
        const int r = t.ANLIST(k);
        if (!Keyed<double, kReactions>::inRange(r)) continue;
        // An altered enthalpy or 25-degree log K makes the van 't Hoff value stand.
        if (listed(t.DHALT, t.NDHALT, r) || listed(t.LKALT, t.NLKALT, r)) continue;
        d.LOGKT(r) = analyticalLogK(s, r, d.TK);
        if (r == kReactionWithKw) d.LOGKT(r) += std::log10(std::pow(10.0, kwLog));
        d.KTLOG(r) = d.LOGKT(r);
    }
}

void raiseEquilibriumConstants(RunState& s) {
    Derived& d = s.derived;
    for (int i = 1; i <= s.NUMRX; ++i) d.KT(i) = std::pow(10.0, d.KTLOG(i));
    d.KW = d.KT(kWaterReaction);
}
}  // namespace zelkor
