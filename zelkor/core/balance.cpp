#include "zelkor/core/balance.h"

namespace zelkor::core {

namespace {

double power(double x, int n) {
    double p = x;
    for (int k = 1; k < n; ++k) p = p * x;
    return p;
}

}  // namespace

void complexRatios(const Inputs& in, const Speciation& sp, const Balance& b, Ratios& R) {
    const double H = sp.AHINV;
    const double w = sp.AH2O;
    for (std::size_t j = 0; j < b.rows.size(); ++j) {
        const Complex& c = b.rows[j];
        double partner = 0;
        if (c.partner > 0) {
            partner = c.partnerByMolality ? sp.M(c.partner) * sp.GAMMA(c.partner) : sp.ACT(c.partner);
        }
        bool lead = true;
        double num = 0;
        if (c.jointHW) {
            num = power(H * w, c.hPower);
        } else if (c.wPower > 0) {
            num = power(w, c.wPower);
        } else if (c.partner > 0 && c.power > 0) {
            num = power(partner, c.power);
        } else {
            lead = false;
        }
        const double K = in.k.KT(c.reaction);
        num = lead ? num * K : K;
        if (c.secondReaction > 0) num = num * in.k.KT(c.secondReaction);
        if (c.hPower > 0 && !c.jointHW) num = num * power(H, c.hPower);

        double den = sp.GAMMA(c.species);
        if (c.partner > 0 && c.power < 0) den = power(partner, -c.power) * den;
        if (c.perElectron) den = den * sp.AE;
        R[j] = num / den;
    }
}

double ratioSum(const Balance& b, const Ratios& R) {
    double sum = 0;
    for (std::size_t j = 0; j < b.rows.size(); ++j) sum += R[j];
    return sum;
}

double extraUnits(const Balance& b, const Ratios& R) {
    double extra = 0;
    bool any = false;
    for (std::size_t j = 0; j < b.rows.size(); ++j) {
        if (b.rows[j].multiplicity == 1) continue;
        const double units = (b.rows[j].multiplicity - 1) * R[j];
        extra = any ? extra + units : units;
        any = true;
    }
    return extra;
}

void finishBalance(Speciation& sp, const Balance& b, const Ratios& R, double mFree) {
    sp.M(b.free) = mFree;
    sp.ACT(b.free) = sp.GAMMA(b.free) * mFree;
    const double aFree = sp.ACT(b.free);
    for (std::size_t j = 0; j < b.rows.size(); ++j) {
        const int k = b.rows[j].species;
        // No free species means no complex, even where an extreme pe made the ratio infinite.
        sp.M(k) = aFree == 0 ? 0.0 : R[j] * aFree;
        sp.ACT(k) = sp.GAMMA(k) * sp.M(k);
    }
}

}  // namespace zelkor::core
