#pragma once
// The options of equilibrate from JavaScript, {minerals, gases, temperature},
// in the Python module's forms.
#include <emscripten/val.h>

#include <optional>
#include <vector>

#include "zelkor/api.h"

namespace zelkor_web {

struct Equilibrium {
    std::vector<zelkor::api::MineralTarget> minerals;
    std::vector<zelkor::api::GasTarget> gases;
    std::optional<double> temperature;
};

// Throws std::invalid_argument whose message starts with the field's name.
Equilibrium equilibriumFromOptions(const emscripten::val& options);

}  // namespace zelkor_web
