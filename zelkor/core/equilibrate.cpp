#include "zelkor/core/equilibrate.h"

#include <algorithm>
#include <cmath>

#include "format/input_format.h"
#include "format/keynumbers.h"
#include "format/sentinels.h"
#include "zelkor/core/equilibrium_constants.h"
#include "zelkor/core/formula.h"
#include "zelkor/core/reaction_solver.h"

namespace zelkor::core {

namespace {

constexpr const auto& kInputs = input_format::kInputSpecies;

Reacted invalid(ReactionReason why, int keynumber = 0, std::string subject = {}) {
    Reacted r;
    r.outcome = {ReactionStatus::Invalid, why, keynumber, std::move(subject)};
    return r;
}

// The constants at T: the start's own at its temperature, else computed
// with the start's values carried for a log K out of range.
Constants constantsFor(const Model& m, const Start& s, double T) {
    if (T == s.w.TEMP) return s.k;
    return constantsAt(m.db, m.changes, m.phys, T, s.k.KTLOG);
}

bool placeholder(const ThermoData& db, int r) {
    return std::abs(db.LOGKTO(r) - input_format::kPlaceholderLogK) < 5e-4;
}

ReactionReason reasonOf(MineralProblem p) {
    switch (p) {
        case MineralProblem::None: return ReactionReason::None;
        case MineralProblem::Unknown: return ReactionReason::UnknownMineral;
        case MineralProblem::NoConstant: return ReactionReason::NoConstant;
        case MineralProblem::Exchange: return ReactionReason::ExchangeMineral;
        case MineralProblem::Electrons: return ReactionReason::ElectronMineral;
    }
    return ReactionReason::UnknownMineral;
}

bool gasGiven(const Phases& phases, Gas g) {
    for (const GasTarget& x : phases.gases)
        if (x.gas == g) return true;
    return false;
}

// The phases of an equilibrium as the solver takes them; oxygen gas is no
// unknown, it sets the water's pe source. Empty outcome when they are good.
ReactionOutcome setPhases(const Model& m, const Start& s, const Phases& phases, Problem& p, double& o2LogP,
                          bool& o2) {
    o2 = false;
    for (const MineralTarget& t : phases.minerals) {
        SolvePhase ph;
        const MineralProblem problem = mineralPhase(m.db, t.reaction, ph.mineral);
        if (problem != MineralProblem::None) return {ReactionStatus::Invalid, reasonOf(problem), t.reaction, {}};
        if (t.available && !(*t.available >= 0))
            return {ReactionStatus::Invalid, ReactionReason::NegativeAvailable, t.reaction, {}};
        // The pe of zero that iron or manganese without a pe source stand at is no pe to balance against.
        if (ph.mineral.redox && p.water.PECALC == PeSource::None && !gasGiven(phases, Gas::O2))
            return {ReactionStatus::Invalid, ReactionReason::NeedsPe, t.reaction, {}};
        ph.adds = ph.mineral.adds;
        ph.target = t.si;
        if (t.available) ph.available = *t.available;
        // A mineral one of whose constituents is absent has no saturation
        // index to start from: it starts from about the amount that would
        // saturate pure water.
        bool absent = false;
        for (int i : kInputs)
            if (ph.adds(i) > 0 && !(s.totals(i) > 0)) absent = true;
        if (absent && ph.mineral.stoichiometricSum > 0)
            ph.initial = std::pow(10.0, (p.k.LOGKT(t.reaction) + t.si) / ph.mineral.stoichiometricSum);
        p.phases.push_back(ph);
    }
    for (const GasTarget& g : phases.gases) {
        if (g.gas == Gas::O2) {
            if (placeholder(m.db, reaction::DOX_PE) || placeholder(m.db, reaction::O2_H2O))
                return {ReactionStatus::Invalid, ReactionReason::NoOxygenReaction, 0, {}};
            // The pe from dissolved oxygen of that activity (mg/L over 32000).
            p.water.PECALC = PeSource::Oxygen;
            p.water.DOX = 32000 * std::pow(10.0, logHenryO2(p.k.TK) + g.logP);
            o2 = true;
            o2LogP = g.logP;
            continue;
        }
        SolvePhase ph;
        ph.kind = SolvePhase::Kind::CO2;
        ph.adds(species::HCO3) = 1;
        ph.target = g.logP;
        if (!(s.totals(species::HCO3) > 0)) ph.initial = std::pow(10.0, logHenryCO2(p.k.TK) + g.logP);
        p.phases.push_back(ph);
    }
    return {ReactionStatus::Solved, ReactionReason::None, 0, {}};
}

Problem problemFrom(const Model& m, const Start& s, double T) {
    Problem p;
    p.k = constantsFor(m, s, T);
    p.water = reactionWater(m, s.w, T, p.k);
    p.totals = s.totals;
    p.chargeTarget = s.charge;
    return p;
}

}  // namespace

Reacted equilibrate(const Model& m, StartingWater start, const Phases& phases, std::optional<double> temperature) {
    Reacted out;
    Start s;
    if (!settleStart(m, start, s, out.speciations, out.iterations)) return invalid(ReactionReason::StartNotConverged);
    Problem p = problemFrom(m, s, temperature.value_or(s.w.TEMP));
    double o2LogP = 0;
    bool o2 = false;
    const ReactionOutcome set = setPhases(m, s, phases, p, o2LogP, o2);
    if (set.status != ReactionStatus::Solved) {
        out.outcome = set;
        return out;
    }
    solve(m, p, s.w, s.sp, out);
    if (o2 && out.outcome.status == ReactionStatus::Solved) {
        PhaseAmount a;
        a.gas = Gas::O2;
        a.target = o2LogP;
        // Dissolved oxygen taken up, the activity read as a molality. The
        // model keeps no electron balance, so oxygen spent on oxidation is not counted.
        a.moles = out.sp.ACT(species::O2) - s.sp.ACT(species::O2);
        const double act = out.sp.ACT(species::O2);
        a.reached = act > 0 ? std::log10(act) - logHenryO2(out.k.TK) : -300;
        out.phases.push_back(a);
    }
    return out;
}

std::vector<Reacted> react(const Model& m, StartingWater start, const std::vector<Reactant>& reactants,
                           const std::vector<double>& amounts, std::optional<double> temperature) {
    std::vector<Reacted> results;
    auto everyAmount = [&](Reacted r) {
        results.assign(amounts.size(), r);
        return results;
    };
    Composition adds;
    for (const Reactant& x : reactants) {
        const FormulaReading f = readFormula(x.formula);
        switch (f.problem) {
            case FormulaProblem::None: break;
            case FormulaProblem::Unreadable: return everyAmount(invalid(ReactionReason::UnknownFormula, 0, x.formula));
            case FormulaProblem::NotCarried: return everyAmount(invalid(ReactionReason::NotCarried, 0, f.element));
            case FormulaProblem::NotNeutral: return everyAmount(invalid(ReactionReason::NotNeutral, 0, x.formula));
        }
        for (int i : kInputs) adds(i) += x.coefficient * f.adds(i);
    }
    Start s;
    int speciations = 0, iterations = 0;
    if (!settleStart(m, start, s, speciations, iterations)) return everyAmount(invalid(ReactionReason::StartNotConverged));
    const Problem base = problemFrom(m, s, temperature.value_or(s.w.TEMP));
    // Each amount starts from the result before it.
    const Water* fromWater = &s.w;
    const Speciation* fromSp = &s.sp;
    double pH = s.w.PH;
    for (double a : amounts) {
        Problem p = base;
        p.water.PH = pH;
        for (int i : kInputs) p.totals(i) += a * adds(i);
        Reacted r;
        bool negative = false;
        for (int i : kInputs)
            if (p.totals(i) < 0 && !negative) {
                r = invalid(ReactionReason::NegativeTotal, i);
                negative = true;
            }
        if (!negative) solve(m, p, *fromWater, *fromSp, r);
        if (results.empty()) {
            r.speciations += speciations;
            r.iterations += iterations;
        }
        results.push_back(std::move(r));
        const Reacted& last = results.back();
        if (last.outcome.status == ReactionStatus::Solved) {
            fromWater = &last.water;
            fromSp = &last.sp;
            pH = last.water.PH;
        }
    }
    return results;
}

Reacted mix(const Model& m, const std::vector<MixPart>& parts, std::optional<double> temperature) {
    if (parts.empty()) return invalid(ReactionReason::NoWaters);
    double sum = 0;
    for (const MixPart& x : parts) {
        if (!(x.fraction >= 0)) return invalid(ReactionReason::FractionsNotOne);
        sum += x.fraction;
    }
    if (!(std::abs(sum - 1) <= 1e-9)) return invalid(ReactionReason::FractionsNotOne);

    Reacted out;
    std::vector<Start> starts(parts.size());
    std::size_t main = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!settleStart(m, parts[i].water, starts[i], out.speciations, out.iterations))
            return invalid(ReactionReason::StartNotConverged, static_cast<int>(i + 1));
        if (parts[i].fraction > parts[main].fraction) main = i;
    }
    // The mix: totals, charge, temperature, density and dissolved oxygen by
    // fraction; every other condition, and the pe source, from the largest part.
    Start mixed = starts[main];
    mixed.totals = {};
    mixed.charge = 0;
    double T = 0, pH = 0, dens = 0, dox = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const double f = parts[i].fraction;
        for (int k : kInputs) mixed.totals(k) += f * starts[i].totals(k);
        mixed.charge += f * starts[i].charge;
        T += f * starts[i].w.TEMP;
        pH += f * starts[i].w.PH;
        dens += f * starts[i].w.DENS;
        dox += f * std::max(starts[i].w.DOX, 0.0);
    }
    Problem p = problemFrom(m, mixed, temperature.value_or(parts.size() == 1 ? mixed.w.TEMP : T));
    p.water.PH = pH;
    p.water.DENS = dens;
    if (p.water.PECALC == PeSource::Oxygen || p.water.PECALC == PeSource::OxygenSato) p.water.DOX = dox;
    solve(m, p, starts[main].w, starts[main].sp, out);
    return out;
}

Reacted balanceCharge(const Model& m, StartingWater start, int speciesKey) {
    Reacted out;
    Start s;
    if (!settleStart(m, start, s, out.speciations, out.iterations)) return invalid(ReactionReason::StartNotConverged);
    Problem p = problemFrom(m, s, s.w.TEMP);
    p.chargeTarget = 0;
    if (speciesKey != 0) {
        const int slot = speciesKey == species::CO3 ? species::HCO3 : speciesKey;
        if (std::find(kInputs.begin(), kInputs.end(), slot) == kInputs.end())
            return invalid(ReactionReason::UnknownConstituent, speciesKey);
        p.pHFree = false;
        p.adjustSlot = slot;
    }
    solve(m, p, s.w, s.sp, out);
    // Driven against zero or a bound, the charge could not be balanced that way.
    if (out.outcome.reason == ReactionReason::StepLimit || out.outcome.reason == ReactionReason::NegativeTotal) {
        out.outcome.status = ReactionStatus::Invalid;
        out.outcome.reason = ReactionReason::CannotBalance;
        out.outcome.keynumber = speciesKey;
    }
    return out;
}

}  // namespace zelkor::core
