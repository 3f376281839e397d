#pragma once
// Physical constants, and the equilibrium constants and Debye-Hueckel
// parameters at a sample's temperature.
#include <cstdint>
#include <limits>

#include "zelkor/core/f32.h"
#include "zelkor/core/sizes.h"

namespace zelkor::core {

struct PhysicalConstants {
    double LN10 = 0, RGAS = 0, FARAD = 0;
};
// ln 10, the gas constant in kcal/(mol K) and the Faraday constant in
// kcal/(V mol), as single-precision numbers.
inline constexpr PhysicalConstants kPhysicalConstants{f32(2.3025851), f32(0.00198719), f32(23.0603)};

// Every entry minus infinity: ten to it is 0.
template <int N>
constexpr Keyed<double, N> minusInfinity() {
    Keyed<double, N> k;
    for (double& x : k.v) x = -std::numeric_limits<double>::infinity();
    return k;
}

struct Constants {
    double TK = 0;
    Keyed<double, kReactions> LOGKT;
    // The log K that KT is ten to: LOGKT where it lay in range, else the value
    // carried in from an earlier sample (minus infinity, K = 0, before any).
    Keyed<double, kReactions> KTLOG = minusInfinity<kReactions>();
    Keyed<double, kReactions> KT;
    Keyed<std::int32_t, kReactions> KRANGE;  // 1 where LOGKT lay out of range
    double KW = 0;
    double DHAA = 0, DHBB = 0;
};

}  // namespace zelkor::core
