#pragma once
// The command line's reaction: one equilibrium (minerals, gases, a
// temperature) applied to every converged sample, written after its report
// with the reacted water in the report's own layouts.
#include <optional>
#include <string>
#include <string_view>

#include "zelkor/core/equilibrate.h"
#include "zelkor/run_state.h"

namespace zelkor {

struct ReactionRequest {
    core::Phases phases;
    std::optional<double> temperature;
};

// Reads "CALCITE=0,CO2=-3.5" (a mineral of the saturation indices at a
// target SI, 0 when no value is given; CO2 or O2 at a log partial pressure)
// against the database. Returns why it cannot be read, or empty.
std::string readReactionRequest(const core::ThermoData& db, std::string_view text, ReactionRequest& out);

// The reaction block and the reacted water's report, for the converged
// sample in s (its report already written).
void writeReaction(RunState& s);

}  // namespace zelkor
