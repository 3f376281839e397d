#include "zelkor/run/reaction_step.h"

#include <memory>

#include "layout/compiled.h"
#include "layout/decimal_real.h"
#include "zelkor/core/phases.h"
#include "zelkor/report/converged_report.h"
#include "zelkor/report/report_layouts.h"

namespace zelkor {

namespace {

bool readNumber(std::string_view text, double& v) {
    const auto [end, ec] = layout::decimalToReal(text.data(), text.data() + text.size(), v);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Why a reaction was not computed, in the report's upper case.
const char* notComputed(core::ReactionReason why) {
    using R = core::ReactionReason;
    switch (why) {
        case R::StartNotConverged: return "THE SAMPLE DOES NOT CONVERGE TO THE REACTION'S CRITERIA";
        case R::NoConstant: return "A MINERAL HAS NO CONSTANT (LOG K 99)";
        case R::ExchangeMineral: return "A MINERAL HAS AN EXCHANGE TERM";
        case R::ElectronMineral: return "A MINERAL'S REACTION TAKES ELECTRONS";
        case R::NeedsPe: return "A MINERAL NEEDS A PE AND THE SAMPLE HAS NONE";
        case R::NoOxygenReaction: return "THE DATABASE HAS NO CONSTANT FOR THE OXYGEN COUPLE";
        case R::Singular: return "THE PHASES ARE NOT INDEPENDENT";
        case R::Speciation: return "A SPECIATION ON THE WAY DID NOT CONVERGE";
        case R::StepLimit: return "NO CONVERGENCE WITHIN THE STEP LIMIT";
        default: return "THE REACTION CANNOT BE COMPUTED";
    }
}

}  // namespace

std::string readReactionRequest(const core::ThermoData& db, std::string_view text, ReactionRequest& out) {
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view item = trimmed(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        const std::size_t eq = item.find('=');
        const std::string_view name = trimmed(item.substr(0, eq));
        double value = 0;
        if (eq != std::string_view::npos && !readNumber(trimmed(item.substr(eq + 1)), value))
            return "--equilibrate: the value of " + std::string(name) + " is not a number";
        if (const std::optional<core::Gas> gas = core::gasNamed(name)) {
            if (eq == std::string_view::npos)
                return "--equilibrate: " + std::string(name) + " needs its log partial pressure (" +
                       std::string(name) + "=-3.5)";
            out.phases.gases.push_back({*gas, value});
            continue;
        }
        const int r = core::mineralNamed(db, name);
        if (r == 0) return "--equilibrate: no mineral or gas named '" + std::string(name) + "' in the database";
        core::MineralPhase phase;
        if (core::mineralPhase(db, r, phase) == core::MineralProblem::NoConstant)
            return "--equilibrate: " + std::string(name) + " has no constant in the database (log K 99)";
        out.phases.minerals.push_back({r, value, {}});
    }
    return {};
}

void writeReaction(RunState& s) {
    static constexpr layout::Compiled<report_layouts::kReactionHeading> kHeading;
    static constexpr layout::Compiled<report_layouts::kReactionPhaseHeading> kPhaseHeading;
    static constexpr layout::Compiled<report_layouts::kReactionPhaseLine> kPhaseLine;
    static constexpr layout::Compiled<report_layouts::kReactionNotComputed> kNotComputed;
    if (s.files.report == nullptr || s.reaction == nullptr) return;
    const ReactionRequest& q = *s.reaction;
    const core::Model m{s.db, s.tables, s.constants};
    const core::Reacted r = core::equilibrate(m, {s.sample, s.derived}, q.phases, q.temperature);
    layout::Sink& out = *s.files.report;
    layout::write(out, kHeading, q.temperature.value_or(s.sample.TEMP));
    if (r.outcome.status != core::ReactionStatus::Solved) {
        layout::write(out, kNotComputed, notComputed(r.outcome.reason));
        return;
    }
    if (!r.phases.empty()) layout::write(out, kPhaseHeading);
    for (const core::PhaseAmount& p : r.phases) {
        const std::string name = p.reaction != 0 ? std::string(s.db.NREACT(p.reaction).trimmed())
                                 : p.gas == core::Gas::CO2 ? "CO2"
                                                           : "O2";
        layout::write(out, kPhaseLine, name, p.target, p.moles, p.reached);
    }
    // The reacted water, reported from a copy: what the report keeps from one
    // sample to the next stays the sample's.
    auto reacted = std::make_unique<RunState>(s);
    static_cast<core::Water&>(reacted->sample) = r.water;
    static_cast<core::Constants&>(reacted->derived) = r.k;
    reacted->sp = r.sp;
    reacted->report.earlier = nullptr;
    reacted->files.console = nullptr;
    writeSolutionReport(*reacted);
    if (reacted->sample.IDEL(4) == 0) writeSaturationIndices(*reacted);
}

}  // namespace zelkor
