#include "zelkor/core/saturation.h"

#include <cmath>

#include "format/keynumbers.h"
#include "format/sentinels.h"
#include "zelkor/core/reactions.h"
#include "zelkor/core/solution_description.h"

namespace zelkor::core {
namespace {

constexpr double kAbsent = -20000.0;      // log of an activity too small to count
constexpr double kDisregarded = -6000.0;  // log IAP of a pe-dependent reaction out of range

constexpr std::array<bool, kReactions + 1> redoxMask() {
    std::array<bool, kReactions + 1> m{};
    for (int r : REDOXPHASES) m[static_cast<std::size_t>(r)] = true;
    return m;
}
constexpr std::array<bool, kReactions + 1> kRedox = redoxMask();

// The terms in the order written; a negative coefficient adds the negated
// product, which is the same number as subtracting the product.
double evaluate(const iap::Formula& f, const double* x) {
    double v = f.terms[0].c * x[f.terms[0].slot];
    for (int i = 1; i < f.count; ++i) {
        const iap::Term& t = f.terms[static_cast<std::size_t>(i)];
        v += t.c * x[t.slot];
    }
    return v;
}

}  // namespace

bool logIonActivityProducts(double PH, const Speciation& sp, Keyed<double, kReactions>& LOGIAP) {
    double x[iap::kSlots];
    for (std::size_t i = 0; i < LSPECIES.size(); ++i) {
        const double a = sp.ACT(LSPECIES[i]);
        x[i] = a >= MINMOL ? std::log10(a) : kAbsent;
    }
    // Exchange-cation terms.
    const double S = sp.GAMMA(species::CA) * sp.M(species::CA) + sp.GAMMA(species::MG) * sp.M(species::MG) +
                     sp.GAMMA(species::NA) * sp.M(species::NA);
    x[iap::kSlotLW] = S > 0 ? std::log10(std::sqrt(S)) : kAbsent;
    const double T = sp.GAMMA(species::NA) * sp.M(species::NA) + sp.GAMMA(species::K) * sp.M(species::K);
    x[iap::kSlotLY] = T > 0 ? std::log10(T) : kAbsent;
    x[iap::kSlotLAH2O] = sp.LAH2O;
    x[iap::kSlotPH] = PH;
    x[iap::kSlotPE] = sp.PE;

    // 100, the mark of a missing pe, is out of range too.
    const bool peInRange = std::abs(sp.PE) < 20;
    for (const iap::Formula& f : iap::FORMULAS) {
        if (kRedox[static_cast<std::size_t>(f.reaction)] && !peInRange)
            LOGIAP(f.reaction) = kDisregarded;
        else
            LOGIAP(f.reaction) = evaluate(f, x);
    }
    return !peInRange;
}

SaturationLine saturationLine(const Constants& d, const Keyed<double, kReactions>& LOGIAP, int r) {
    SaturationLine l;
    const double lg = LOGIAP(r);
    l.LOGIAP = lg;
    l.LOGKT = d.LOGKT(r);
    // Judged as the LOG KT column prints it (F8.3).
    l.noConstant = std::abs(l.LOGKT - input_format::kPlaceholderLogK) < 5e-4;
    if (lg >= -38 && lg <= 38 && d.KRANGE(r) != 1) {
        const double D = lg - std::log10(d.KT(r));
        if (D <= 75) {
            l.form = SaturationLine::Form::Full;
            l.IAP = std::pow(10.0, lg);
            l.KT = d.KT(r);
            l.RATIO = l.IAP / d.KT(r);
            l.SI = std::log10(l.RATIO);
            return l;
        }
    }
    if (lg >= -5000 && lg <= 5000) {
        l.form = SaturationLine::Form::Short;
        l.SI = lg - d.LOGKT(r);
    }
    return l;
}

bool mineralListed(const Water& w, int r) { return w.NMREST == 0 || inRestriction(r, w.NMREST, w.MREST); }

}  // namespace zelkor::core
