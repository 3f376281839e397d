#pragma once
// The sizes of the model's tables: the database's keynumbers, the input
// species, and the room of the run-wide change lists and the output lists.
#include "format/input_format.h"
#include "format/keyed.h"
#include "format/log_k_expressions.h"
#include "format/text.h"

namespace zelkor {

using input_format::Keyed;
using input_format::Keyed2;

constexpr int kSpecies = input_format::kSpecies;      // NUMSP
constexpr int kReactions = input_format::kReactions;  // NUMRX
constexpr int kInputSpecies = input_format::kInputSpeciesCount;
constexpr int kBuiltInExpressions = input_format::kBuiltInExpressionCount;
constexpr int kMaxExpressions = 50;
constexpr int kMaxAlterations = 52;
constexpr int kMaxSpeciesRestriction = 120;
constexpr int kMaxReactionRestriction = 200;

using Name = input_format::Text<8>;

}  // namespace zelkor
