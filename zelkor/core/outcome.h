#pragma once
// How a water's computation ended, as data: which check ended it and, where
// one is to blame, which species.
#include <cstdint>

namespace zelkor::core {

enum class Status { Converged, NotConverged, Rejected };

enum class Reason {
    None,                   // converged
    IterationLimit,         // no convergence within the iteration limit
    WaterActivity,          // the water activity came out not positive
    UnknownUnits,           // the units code is none of the known ones
    NegativeConcentration,  // species names the first one given below zero
    NoDensity,              // volume-based units without a positive density
    NoWater,                // the dissolved solids leave no water
    DataChecks,             // pH outside 3..11 or cation-anion balance beyond 30 %
};

struct Outcome {
    Status status = Status::Rejected;
    Reason reason = Reason::None;
    std::int32_t species = 0;
};

}  // namespace zelkor::core
