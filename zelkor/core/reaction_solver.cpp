#include "zelkor/core/reaction_solver.h"

#include <algorithm>
#include <cmath>

#include "format/input_format.h"
#include "format/keynumbers.h"
#include "format/sentinels.h"
#include "zelkor/core/analysis.h"
#include "zelkor/core/redox.h"
#include "zelkor/core/saturation.h"
#include "zelkor/core/solution_description.h"
#include "zelkor/core/speciate.h"

namespace zelkor::core {

namespace {

constexpr const auto& kInputs = input_format::kInputSpecies;
constexpr int kContinuations = 8;  // further speciations of up to 25 iterations each
constexpr int kStepLimit = 60;
constexpr int kHalvings = 12;
constexpr double kPhLow = -2, kPhHigh = 16;
constexpr double kMaxPhStep = 1;
constexpr double kKeptFraction = 0.1;  // a step leaves each total at least this part of itself
constexpr double kDisregarded = -6000.0;
// Speciation criteria for the differences of a Jacobian (well below their
// steps of 1e-6), and the loosest for a step far from the answer.
constexpr double kDifferenceCriterion = 1e-10;
constexpr double kLooseCriterion = 1e-6;
// What steps that no longer gain must have reached, and how many show it.
constexpr double kResolvedTolerance = 1e-7;
constexpr int kStalledSteps = 5;

// A warm start is only as good as the balances it ran: one whose totals were
// zero where the new ones are not (or the other way) starts afresh.
bool samePresence(const Water& a, const Water& b) {
    for (int i : kInputs)
        if ((a.ANALM(i) > 0) != (b.ANALM(i) > 0)) return false;
    return true;
}

struct Point {
    double x0 = 0;  // pH, or the adjusted total
    std::vector<double> n;
};

struct Eval {
    double criterion = 0;  // the speciation's
    Water w;
    Speciation sp;
    std::vector<double> phaseResidual;  // reached minus target, every phase
    double chargeResidual = 0;
};

double maxAbs(const std::vector<double>& v) {
    double m = 0;
    for (double x : v) m = std::max(m, std::abs(x));
    return m;
}

// Solves a x = b in place by Gaussian elimination with partial pivoting.
bool solveLinear(std::vector<std::vector<double>>& a, std::vector<double>& b) {
    const std::size_t n = b.size();
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t p = c;
        for (std::size_t r = c + 1; r < n; ++r)
            if (std::abs(a[r][c]) > std::abs(a[p][c])) p = r;
        if (!(std::abs(a[p][c]) > 0) || !std::isfinite(a[p][c])) return false;
        std::swap(a[p], a[c]);
        std::swap(b[p], b[c]);
        for (std::size_t r = c + 1; r < n; ++r) {
            const double f = a[r][c] / a[c][c];
            for (std::size_t k = c; k < n; ++k) a[r][k] -= f * a[c][k];
            b[r] -= f * b[c];
        }
    }
    for (std::size_t c = n; c-- > 0;) {
        double s = b[c];
        for (std::size_t k = c + 1; k < n; ++k) s -= a[c][k] * b[k];
        b[c] = s / a[c][c];
        if (!std::isfinite(b[c])) return false;
    }
    return true;
}

class Newton {
public:
    Newton(const Model& m, const Problem& p, Reacted& out)
        : m_(m), p_(p), out_(out), fixed_(p.phases.size(), false) {}

    void run(const Water& fromWater, const Speciation& fromSp) {
        Point x;
        x.x0 = p_.pHFree ? p_.water.PH : p_.totals(p_.adjustSlot);
        for (const SolvePhase& ph : p_.phases) x.n.push_back(std::min(ph.initial, ph.available));
        Eval e;
        if (!evaluate(x, fromWater, fromSp, e)) return;
        // The Jacobian by finite differences, then Broyden's updates while
        // full steps keep the residual falling fast.
        Jacobian J;
        bool current = false;
        std::vector<bool> heldFor;
        Point before;
        std::vector<double> rBefore;
        double best = std::numeric_limits<double>::infinity();
        int sinceBest = 0;
        for (int step = 0;; ++step) {
            if (holdAtAvailable(x, e) && !evaluate(x, e.w, e.sp, e)) return;
            std::vector<double> r = residuals(e);
            // Far from the answer a step needs no tight speciation; the answer
            // and the differences of a Jacobian do.
            if (maxAbs(r) <= kTolerance && e.criterion > kInnerCriterion) {
                criterion_ = kInnerCriterion;
                if (!evaluate(x, e.w, e.sp, e)) return;
                r = residuals(e);
            }
            if (maxAbs(r) <= kTolerance) return finish(x, e);
            // A phase precipitated all but a trace: its total is a difference
            // the amounts can no longer resolve. Where steps stop gaining, what
            // they resolve is the answer.
            if (maxAbs(r) < 0.9 * best) {
                best = maxAbs(r);
                sinceBest = 0;
            } else if (++sinceBest >= kStalledSteps && best <= kResolvedTolerance && e.criterion <= kInnerCriterion) {
                return finish(x, e);
            }
            if (step >= kStepLimit) return fail(ReactionStatus::NotConverged, ReactionReason::StepLimit);
            const bool broyden = current && heldFor == fixed_;
            if (!broyden && e.criterion > kDifferenceCriterion) {
                criterion_ = kDifferenceCriterion;
                if (!evaluate(x, e.w, e.sp, e)) return;
                r = residuals(e);
            }
            if (broyden) {
                broydenUpdate(J, before, x, rBefore, r);
            } else {
                criterion_ = kDifferenceCriterion;
                if (!differences(x, e, r, J)) return;
                heldFor = fixed_;
            }
            criterion_ = std::clamp(1e-4 * maxAbs(r), kInnerCriterion, kLooseCriterion);
            std::vector<double> d;
            if (!newtonStep(J, r, d)) return;
            before = x;
            rBefore = r;
            double lambda = 0, fall = 0;
            if (!lineSearch(x, e, r, d, lambda, fall)) return;
            current = lambda == stepBound(before, d) && fall < 0.5;
            ++out_.steps;
        }
    }

private:
    const Model& m_;
    const Problem& p_;
    Reacted& out_;
    std::vector<bool> fixed_;  // held at what is available
    double criterion_ = kInnerCriterion;  // of the anion balances, in the next speciations

    void fail(ReactionStatus s, ReactionReason why, int keynumber = 0) {
        out_.outcome.status = s;
        out_.outcome.reason = why;
        out_.outcome.keynumber = keynumber;
    }

    Composition totalsAt(const Point& x) const {
        Composition t = p_.totals;
        for (std::size_t j = 0; j < p_.phases.size(); ++j)
            if (x.n[j] != 0)
                for (int i : kInputs) t(i) += x.n[j] * p_.phases[j].adds(i);
        if (!p_.pHFree) t(p_.adjustSlot) = x.x0;
        return t;
    }

    bool evaluate(const Point& x, const Water& fromWater, const Speciation& fromSp, Eval& e) {
        const Composition t = totalsAt(x);
        Water w = p_.water;
        w.CONVCR.fill(criterion_);
        for (int i : kInputs) {
            double v = t(i);
            // Rounding in a sum that should cancel to zero is no negative total.
            if (v < 0 && v > -1e-14 * (p_.totals(i) + 1e-300)) v = 0;
            if (v < 0) {
                fail(ReactionStatus::Invalid, ReactionReason::NegativeTotal, i);
                return false;
            }
            w.ANALM(i) = v;
        }
        if (p_.pHFree) w.PH = x.x0;
        Speciation sp;
        const Speciation* warm = samePresence(fromWater, w) ? &fromSp : nullptr;
        if (!speciateTightly(m_.db, p_.k, w, warm, sp, out_.speciations, out_.iterations)) {
            fail(ReactionStatus::NotConverged, ReactionReason::Speciation);
            return false;
        }
        e.w = w;
        e.w.CONVCR.fill(kInnerCriterion);
        e.sp = sp;
        e.criterion = criterion_;
        const double magnitude = chargeMagnitude(m_.db, e.sp);
        e.chargeResidual = (chargeSum(m_.db, e.sp) - p_.chargeTarget) / (magnitude > 0 ? magnitude : 1e-300);
        e.phaseResidual.assign(p_.phases.size(), 0);
        Keyed<double, kReactions> LOGIAP;
        bool iapDone = false;
        for (std::size_t j = 0; j < p_.phases.size(); ++j) {
            const SolvePhase& ph = p_.phases[j];
            double reached;
            if (ph.kind == SolvePhase::Kind::CO2) {
                const double a = e.sp.ACT(species::H2CO3);
                reached = a > 0 ? std::log10(a) - logHenryCO2(p_.k.TK) : -300;
            } else {
                if (!iapDone) logIonActivityProducts(w.PH, e.sp, LOGIAP);
                iapDone = true;
                const int r = ph.mineral.reaction;
                if (LOGIAP(r) == kDisregarded) {
                    fail(ReactionStatus::Invalid, ReactionReason::NeedsPe, r);
                    return false;
                }
                // An absent constituent puts the log IAP near -20000: far
                // below, but finite, so Newton still sees the way up.
                reached = LOGIAP(r) - p_.k.LOGKT(r);
            }
            e.phaseResidual[j] = reached - ph.target;
        }
        return true;
    }

    std::vector<double> residuals(const Eval& e) const {
        std::vector<double> r{e.chargeResidual};
        for (std::size_t j = 0; j < p_.phases.size(); ++j)
            if (!fixed_[j]) r.push_back(e.phaseResidual[j]);
        return r;
    }

    // A phase that would dissolve beyond what is available is held there; a
    // held one that the water is now supersaturated with is let go.
    bool holdAtAvailable(Point& x, const Eval& e) {
        bool moved = false;
        for (std::size_t j = 0; j < p_.phases.size(); ++j) {
            const double avail = p_.phases[j].available;
            if (!fixed_[j] && x.n[j] >= avail && e.phaseResidual[j] < 0) {
                fixed_[j] = true;
                moved = x.n[j] != avail;
                x.n[j] = avail;
            } else if (fixed_[j] && e.phaseResidual[j] > kTolerance) {
                fixed_[j] = false;
            }
        }
        return moved;
    }

    // The smallest total among those a phase adds to, per mole of it: the
    // scale of a step in its amount.
    double amountScale(const Composition& t, const Composition& adds, double n) const {
        double ref = std::numeric_limits<double>::infinity();
        for (int i : kInputs)
            if (adds(i) > 0 && t(i) > 0) ref = std::min(ref, t(i) / adds(i));
        // Nothing of it there yet: the amount itself, or a small one.
        if (!std::isfinite(ref)) ref = std::max(std::abs(n), 1e-9);
        return std::max(ref, 1e-30);
    }

    struct Jacobian {
        std::vector<std::vector<double>> a;
        std::vector<std::size_t> free;  // the phases of its columns after the first
    };

    std::vector<std::size_t> freePhases() const {
        std::vector<std::size_t> free;
        for (std::size_t j = 0; j < p_.phases.size(); ++j)
            if (!fixed_[j]) free.push_back(j);
        return free;
    }

    // The scale of each unknown: what a step in it is measured against.
    std::vector<double> scales(const Point& x, const std::vector<std::size_t>& free) const {
        const Composition t = totalsAt(x);
        std::vector<double> s{p_.pHFree ? 1.0 : std::max(std::abs(x.x0), 1e-12)};
        for (std::size_t j : free) s.push_back(amountScale(t, p_.phases[j].adds, x.n[j]));
        return s;
    }

    bool differences(const Point& x, const Eval& e, const std::vector<double>& r, Jacobian& J) {
        J.free = freePhases();
        const std::size_t n = 1 + J.free.size();
        J.a.assign(n, std::vector<double>(n, 0));
        const std::vector<double> s = scales(x, J.free);
        for (std::size_t c = 0; c < n; ++c) {
            Point xp = x;
            const double h = 1e-6 * s[c];
            if (c == 0)
                xp.x0 += h;
            else
                xp.n[J.free[c - 1]] += h;
            Eval ep;
            if (!evaluate(xp, e.w, e.sp, ep)) return false;
            const std::vector<double> rp = residuals(ep);
            for (std::size_t k = 0; k < n; ++k) J.a[k][c] = (rp[k] - r[k]) / h;
        }
        return true;
    }

    // Broyden's rank-one update, in the unknowns divided by their scales.
    void broydenUpdate(Jacobian& J, const Point& x0, const Point& x1, const std::vector<double>& r0,
                       const std::vector<double>& r1) const {
        const std::size_t n = 1 + J.free.size();
        const std::vector<double> s = scales(x1, J.free);
        std::vector<double> du(n);
        du[0] = x1.x0 - x0.x0;
        for (std::size_t c = 1; c < n; ++c) du[c] = x1.n[J.free[c - 1]] - x0.n[J.free[c - 1]];
        double norm = 0;
        for (std::size_t c = 0; c < n; ++c) norm += (du[c] / s[c]) * (du[c] / s[c]);
        if (!(norm > 0)) return;
        for (std::size_t k = 0; k < n; ++k) {
            double predicted = 0;
            for (std::size_t c = 0; c < n; ++c) predicted += J.a[k][c] * du[c];
            const double miss = (r1[k] - r0[k]) - predicted;
            for (std::size_t c = 0; c < n; ++c) J.a[k][c] += miss * du[c] / (s[c] * s[c]) / norm;
        }
    }

    bool newtonStep(const Jacobian& J, const std::vector<double>& r, std::vector<double>& d) {
        const std::size_t n = r.size();
        std::vector<std::vector<double>> a = J.a;
        std::vector<double> b(n);
        for (std::size_t k = 0; k < n; ++k) b[k] = -r[k];
        if (!solveLinear(a, b)) {
            fail(ReactionStatus::NotConverged, ReactionReason::Singular);
            return false;
        }
        d.assign(p_.phases.size() + 1, 0);
        d[0] = b[0];
        for (std::size_t c = 1; c < n; ++c) d[J.free[c - 1] + 1] = b[c];
        return true;
    }

    // The longest part of the step that keeps pH in bounds and every total
    // above a part of itself.
    double stepBound(const Point& x, const std::vector<double>& d) const {
        double lambda = 1;
        if (p_.pHFree) {
            if (std::abs(d[0]) > kMaxPhStep) lambda = kMaxPhStep / std::abs(d[0]);
            const double to = x.x0 + lambda * d[0];
            if (to < kPhLow) lambda = (kPhLow - x.x0) / d[0];
            if (to > kPhHigh) lambda = (kPhHigh - x.x0) / d[0];
        }
        const Composition t = totalsAt(x);
        for (int i : kInputs) {
            double change = 0;
            for (std::size_t j = 0; j < p_.phases.size(); ++j) change += d[j + 1] * p_.phases[j].adds(i);
            if (!p_.pHFree && i == p_.adjustSlot) change = d[0];
            if (change < 0 && t(i) > 0) lambda = std::min(lambda, (1 - kKeptFraction) * t(i) / -change);
        }
        return std::max(lambda, 0.0);
    }

    // Halves the step until the residual falls; lambda is the part taken and
    // fall the residual after over the residual before.
    bool lineSearch(Point& x, Eval& e, const std::vector<double>& r, const std::vector<double>& d, double& lambda,
                    double& fall) {
        const double before = maxAbs(r);
        bool any = false;
        Point best;
        Eval bestEval;
        double bestNorm = std::numeric_limits<double>::infinity(), bestLambda = 0;
        double l = stepBound(x, d);
        for (int k = 0; k <= kHalvings; ++k, l /= 2) {
            Point xn = x;
            xn.x0 += l * d[0];
            for (std::size_t j = 0; j < p_.phases.size(); ++j) xn.n[j] += l * d[j + 1];
            Eval en;
            if (!evaluate(xn, e.w, e.sp, en)) continue;
            const double after = maxAbs(residuals(en));
            if (after < bestNorm) {
                any = true;
                bestNorm = after;
                best = xn;
                bestEval = en;
                bestLambda = l;
            }
            if (after < before) break;
        }
        if (!any) return false;
        out_.outcome = {};
        x = best;
        e = bestEval;
        lambda = bestLambda;
        fall = before > 0 ? bestNorm / before : 0;
        return true;
    }

    void finish(const Point& x, const Eval& e) {
        out_.water = e.w;
        out_.k = p_.k;
        out_.sp = e.sp;
        if (!finishWater(m_.db, out_.water)) return fail(ReactionStatus::Invalid, ReactionReason::Speciation);
        out_.phases.clear();
        for (std::size_t j = 0; j < p_.phases.size(); ++j) {
            const SolvePhase& ph = p_.phases[j];
            PhaseAmount a;
            a.reaction = ph.kind == SolvePhase::Kind::Mineral ? ph.mineral.reaction : 0;
            a.gas = Gas::CO2;
            a.target = ph.target;
            a.moles = x.n[j];
            a.reached = ph.target + e.phaseResidual[j];
            a.exhausted = fixed_[j] && e.phaseResidual[j] < 0;
            out_.phases.push_back(a);
        }
        out_.outcome = {ReactionStatus::Solved, ReactionReason::None, 0, {}};
    }
};

}  // namespace

double chargeSum(const ThermoData& db, const Speciation& sp) {
    double e = 0;
    for (int i = 1; i <= kSpecies; ++i) e += db.Z(i) * sp.M(i);
    return e;
}

double chargeMagnitude(const ThermoData& db, const Speciation& sp) {
    double e = 0;
    for (int i = 1; i <= kSpecies; ++i) e += std::abs(db.Z(i)) * sp.M(i);
    return e;
}

bool speciateTightly(const ThermoData& db, const Constants& k, const Water& w, const Speciation* from,
                     Speciation& out, int& speciations, int& iterations) {
    out = from != nullptr ? speciateFrom(db, k, w, *from) : speciate(db, k, w);
    ++speciations;
    iterations += out.ITER;
    for (int r = 0; out.outcome.status == Status::NotConverged && r < kContinuations; ++r) {
        out = speciateFrom(db, k, w, out);
        ++speciations;
        iterations += out.ITER;
    }
    return out.outcome.status == Status::Converged;
}

bool settleStart(const Model& m, StartingWater s, Start& out, int& speciations, int& iterations) {
    out.w = s.w;
    out.w.CONVCR.fill(kInnerCriterion);
    out.k = s.k;
    if (!speciateTightly(m.db, out.k, out.w, nullptr, out.sp, speciations, iterations)) return false;
    out.totals = {};
    for (int i : kInputs) out.totals(i) = out.w.ANALM(i);
    // Carbon as the speciation holds it, whichever way the water gave it.
    out.totals(species::CO3) = 0;
    out.totals(species::HCO3) = describeSolution(m.db, out.k, m.phys, out.w, out.sp).CO2TOT;
    out.charge = chargeSum(m.db, out.sp);
    return true;
}

Water reactionWater(const Model& m, const Water& from, double T, const Constants& k) {
    Water w = from;
    w.CORALK = Alkalinity::TotalCarbon;
    w.ERRCHK = 1;
    w.CONVCR.fill(kInnerCriterion);
    w.TEMP = T;
    // The Eh as settled stands; the readings it was corrected from are done with.
    w.EHCAL = input_format::kEhNotGiven;
    w.ZOBELL = input_format::kEhNotGiven;
    settleEh(w, m.phys, k.TK);
    return w;
}

bool finishWater(const ThermoData& db, Water& w) {
    Keyed<double, kSpecies> c;
    for (int i : kInputs) c(i) = w.ANALM(i);
    w.LOGM.fill(0);
    w.MGL.fill(0);
    const Outcome o = convertUnits(db, input_format::digit(input_format::Units::MolePerKg), c, w);
    if (o.status == Status::Rejected) return false;
    formTotals(db, w);
    return true;
}

void solve(const Model& m, const Problem& p, const Water& fromWater, const Speciation& fromSp, Reacted& out) {
    Newton(m, p, out).run(fromWater, fromSp);
}

}  // namespace zelkor::core
