#pragma once
// A Result as a plain JavaScript object with the fields and names of the
// Python module's Result.to_dict(); absent values are null.
#include <emscripten/val.h>

#include "zelkor/api.h"

namespace zelkor_web {

emscripten::val resultValue(const zelkor::api::Result& r);
// The same with phases: [{name, target, moles, reached, exhausted}], for the
// result of a reaction.
emscripten::val reactionValue(const zelkor::api::Result& r);

}  // namespace zelkor_web
