#pragma once
// A JavaScript object of fields, under the Python module's keywords and
// constituent names, as a Water.
#include <emscripten/val.h>

#include "zelkor/api.h"

namespace zelkor_web {

// Throws std::invalid_argument whose message starts with the field's name.
zelkor::api::Water waterFromFields(const emscripten::val& fields, const zelkor::api::Database& db);

}  // namespace zelkor_web
