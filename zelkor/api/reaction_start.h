#pragma once
// What a reaction of the library starts from: the computed water of a
// result, with the run's tables it was computed with, and the way back from
// a reacted water to a Result.
#include <memory>
#include <string>

#include "zelkor/api.h"
#include "zelkor/core/equilibrate.h"
#include "zelkor/run_state.h"

namespace zelkor::api {

struct ReactionStart {
    Database database;
    core::OptionChanges changes;
    core::PhysicalConstants phys;
    core::Water water;
    core::Constants k;
    std::string title;
};

// The water of a state whose sample converged.
std::shared_ptr<const ReactionStart> reactionStartOf(const RunState& s, const Database& db);

}  // namespace zelkor::api
