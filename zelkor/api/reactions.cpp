// The library's reactions: the core's equilibrium, reactants, mixing and
// charge balance on the water a Result holds, and the reacted water made a
// Result like any other.
#include <cctype>
#include <memory>
#include <stdexcept>
#include <string>

#include "format/constituents.h"
#include "format/keynumbers.h"
#include "zelkor/api.h"
#include "zelkor/api/loaded_database.h"
#include "zelkor/api/reaction_start.h"
#include "zelkor/api/sample_result.h"
#include "zelkor/thermo/run_tables.h"

namespace zelkor::api {

std::shared_ptr<const ReactionStart> reactionStartOf(const RunState& s, const Database& db) {
    return std::make_shared<ReactionStart>(
        ReactionStart{db, s.tables, s.constants, s.sample, s.derived, std::string(s.sample.TITLE.trimmed())});
}

namespace {

const ReactionStart& startOf(const Result& r, const char* what) {
    if (r.status != Status::Converged || !r.reactionStart.p)
        throw std::invalid_argument(std::string(what) +
                                    ": a converged result of speciate, run or a reaction is needed (a result "
                                    "brought back from a pickle holds no computed water)");
    return *r.reactionStart.p;
}

core::Model modelOf(const ReactionStart& s) { return {s.database.loaded().db, s.changes, s.phys}; }

std::string reactionName(const ReactionStart& s, int r) {
    return r >= 1 && r <= kReactions ? std::string(s.database.loaded().db.NREACT(r).trimmed()) : std::to_string(r);
}

std::string speciesName(const ReactionStart& s, int k) {
    return k >= 1 && k <= kSpecies ? std::string(s.database.loaded().db.NSPEC(k).trimmed()) : std::to_string(k);
}

// What went wrong, in a few words; bad input is an exception, a solve that
// did not converge a message.
std::string reasonText(const ReactionStart& s, const core::ReactionOutcome& o) {
    using R = core::ReactionReason;
    switch (o.reason) {
        case R::None: return {};
        case R::StartNotConverged: return "the starting water does not converge to the reaction's criteria";
        case R::UnknownMineral: return "unknown mineral " + (o.subject.empty() ? reactionName(s, o.keynumber) : o.subject);
        case R::NoConstant: return "mineral " + reactionName(s, o.keynumber) + " has no constant (log K 99)";
        case R::ExchangeMineral:
            return "mineral " + reactionName(s, o.keynumber) + " has an exchange term of no fixed composition";
        case R::ElectronMineral:
            return "mineral " + reactionName(s, o.keynumber) + " takes electrons, which the model does not balance";
        case R::NeedsPe: return "mineral " + reactionName(s, o.keynumber) + " needs a pe; the water has none";
        case R::NegativeAvailable: return "the amount of " + reactionName(s, o.keynumber) + " is below zero";
        case R::UnknownGas: return "unknown gas " + o.subject + " (CO2 or O2)";
        case R::NoOxygenReaction: return "the database has no constant for the oxygen couple";
        case R::UnknownFormula: return "unknown formula " + o.subject;
        case R::NotCarried: return "element " + o.subject + " is not carried by the model";
        case R::NotNeutral: return "formula " + o.subject + " is not neutral in the oxidation states the model carries";
        case R::FractionsNotOne: return "the fractions must be 0 or more and sum to 1";
        case R::NoWaters: return "no waters to mix";
        case R::NegativeTotal: return "the amount would make the total of " + speciesName(s, o.keynumber) + " negative";
        case R::UnknownConstituent: return "the charge cannot be balanced by species " + speciesName(s, o.keynumber);
        case R::CannotBalance: return "no value of it makes the charge balance zero";
        case R::Speciation: return "a speciation on the way did not converge";
        case R::Singular: return "the phases are not independent";
        case R::StepLimit: return "no convergence within the step limit";
    }
    return "?";
}

// The reacted water as a Result, through a run state of its own.
Result resultOf(const ReactionStart& base, const core::Reacted& r, const char* what) {
    if (r.outcome.status == core::ReactionStatus::Invalid)
        throw std::invalid_argument(std::string(what) + ": " + reasonText(base, r.outcome));
    if (r.outcome.status == core::ReactionStatus::NotConverged) {
        Result res;
        res.status = Status::NotConverged;
        res.title = base.title;
        res.message = reasonText(base, r.outcome);
        res.database = base.database;
        return res;
    }
    auto s = std::make_unique<RunState>();
    setStartOfRun(*s);
    s->db = base.database.loaded().db;
    static_cast<core::OptionChanges&>(s->tables) = base.changes;
    s->constants = base.phys;
    static_cast<core::Water&>(s->sample) = r.water;
    s->sample.TITLE.set(base.title);
    // The reacted water is given in MOLE/KG: its concentrations are its molalities.
    s->sample.FLAG = input_format::digit(input_format::Units::MolePerKg);
    for (int i : input_format::kInputSpecies) s->sample.CONCIN(i) = r.water.ANALM(i);
    static_cast<core::Constants&>(s->derived) = r.k;
    s->sp = r.sp;
    Result res = sampleResult(*s, SampleStart::Ready, SampleEnd::Converged, {}, {});
    res.iterations = r.iterations;
    res.database = base.database;
    for (const core::PhaseAmount& p : r.phases) {
        Phase ph;
        ph.name = p.reaction != 0 ? reactionName(base, p.reaction) : p.gas == core::Gas::CO2 ? "CO2" : "O2";
        ph.target = p.target;
        ph.moles = p.moles;
        ph.reached = p.reached;
        ph.exhausted = p.exhausted;
        res.phases.push_back(ph);
    }
    auto next = std::make_shared<ReactionStart>(base);
    next->water = r.water;
    next->k = r.k;
    res.reactionStart.p = std::move(next);
    return res;
}

std::string lower(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace

Result equilibrate(const Result& water, const std::vector<MineralTarget>& minerals,
                   const std::vector<GasTarget>& gases, std::optional<double> temperature) {
    const ReactionStart& s = startOf(water, "equilibrate");
    core::Phases phases;
    for (const MineralTarget& m : minerals) {
        const int r = core::mineralNamed(s.database.loaded().db, m.name);
        if (r == 0) throw std::invalid_argument("minerals: unknown mineral '" + m.name + "'");
        phases.minerals.push_back({r, m.si, m.available});
    }
    for (const GasTarget& g : gases) {
        const std::optional<core::Gas> gas = core::gasNamed(g.name);
        if (!gas) throw std::invalid_argument("gases: unknown gas '" + g.name + "' (CO2 or O2)");
        phases.gases.push_back({*gas, g.logP});
    }
    const core::Reacted r = core::equilibrate(modelOf(s), {s.water, s.k}, phases, temperature);
    return resultOf(s, r, "equilibrate");
}

std::vector<Result> react(const Result& water, const std::vector<Reactant>& reactants,
                          const std::vector<double>& amounts, std::optional<double> temperature) {
    const ReactionStart& s = startOf(water, "react");
    std::vector<core::Reactant> rs;
    for (const Reactant& x : reactants) rs.push_back({x.formula, x.coefficient});
    const std::vector<core::Reacted> out = core::react(modelOf(s), {s.water, s.k}, rs, amounts, temperature);
    std::vector<Result> results;
    for (const core::Reacted& r : out) results.push_back(resultOf(s, r, "react"));
    return results;
}

Result mix(const std::vector<std::pair<Result, double>>& parts, std::optional<double> temperature) {
    if (parts.empty()) throw std::invalid_argument("mix: no waters to mix");
    std::vector<core::MixPart> ps;
    for (const auto& [w, f] : parts) {
        const ReactionStart& s = startOf(w, "mix");
        ps.push_back({{s.water, s.k}, f});
    }
    const ReactionStart& first = *parts.front().first.reactionStart.p;
    const core::Reacted r = core::mix(modelOf(first), ps, temperature);
    return resultOf(first, r, "mix");
}

Result speciate(const Database& db, const Water& water, std::string_view chargeBalance) {
    const std::string by = lower(chargeBalance);
    int key = -1;
    if (by == "ph") key = 0;
    for (const input_format::Constituent& c : input_format::kConstituents) {
        if (lower(c.label) == by) key = c.species;
        for (std::string_view n : c.names)
            if (!n.empty() && n == by) key = c.species;
    }
    if (key < 0)
        throw std::invalid_argument("charge_balance: '" + std::string(chargeBalance) +
                                    "' is neither pH nor a constituent");
    const Result first = speciate(db, water);
    if (first.status != Status::Converged) return first;
    const ReactionStart& s = *first.reactionStart.p;
    const core::Reacted r = core::balanceCharge(modelOf(s), {s.water, s.k}, key);
    return resultOf(s, r, "charge_balance");
}

}  // namespace zelkor::api
