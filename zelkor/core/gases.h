#pragma once
// The gases a water can be held at: carbon dioxide and oxygen, with the
// Henry's-law constants that tie each to its dissolved species.
#include <cmath>
#include <optional>
#include <string_view>

#include "zelkor/core/f32.h"

namespace zelkor::core {

enum class Gas { CO2, O2 };

// log10 of the Henry's-law constant of carbon dioxide at TK kelvin,
// CO2(g) + H2O = H2CO3, after Plummer and Busenberg (1982), Geochimica et
// Cosmochimica Acta 46, 1011-1040. The report's PCO2 is formed with it.
inline double logHenryCO2(double TK) {
    return f32(108.3865) + f32(0.01985076) * TK - f32(6919.53) / TK - f32(40.45154) * std::log10(TK) +
           f32(669365.0) / (TK * TK);
}

// log10 of the Henry's-law constant of oxygen at TK kelvin, O2(g) = O2(aq),
// about -2.89 at 25 C: the analytical expression of O2(g) as recalled from the
// phreeqc.dat database of Parkhurst and Appelo (2013), not checked against
// that file; a test holds it to the oxygen solubility of Benson and Krause
// (1984) at 0 and 25 C.
inline double logHenryO2(double TK) { return f32(-7.5001) + f32(7.8981e-3) * TK + f32(2.0027e5) / (TK * TK); }

// A gas by its formula, without regard to case (phases.cpp).
std::optional<Gas> gasNamed(std::string_view name);

}  // namespace zelkor::core
