#pragma once
// A mass balance as data: its free species and one row per complex, telling
// which equilibrium constant and which activities form the complex. Every row
// is written with designated fields; keynumbers by name (format/keynumbers.h).
#include <cstdint>
#include <span>

#include "format/keynumbers.h"

namespace zelkor::core {

struct Complex {
    std::int16_t species;
    std::int16_t reaction;            // KT(reaction) forms the complex
    std::int16_t partner = 0;         // species whose activity enters
    std::int8_t power = 1;            // partner units; negative: the partner divides
    std::int8_t hPower = 0;           // power of AHINV
    std::int8_t wPower = 0;           // power of AH2O
    bool jointHW = false;             // (AHINV*AH2O) to hPower
    bool perElectron = false;         // divided by AE: formed through the electron
    bool partnerByMolality = false;   // partner as M*GAMMA instead of ACT
    std::int16_t secondReaction = 0;  // a further KT factor
    std::int16_t form = 0;            // ligand form the complex is written with
    std::int8_t alkalinity = 0;       // carbonate alkalinity per mole
    std::int8_t multiplicity = 1;     // units of the balance's free species the complex holds
};

struct Balance {
    int free;
    std::span<const Complex> rows;
};

constexpr int kMaxComplexRows = 17;
constexpr int kMaxMultiplicity = 4;

// True when every row's multiplicity lies within 1..kMaxMultiplicity.
constexpr bool multiplicitiesInRange(const Balance& b) {
    for (const Complex& c : b.rows)
        if (c.multiplicity < 1 || c.multiplicity > kMaxMultiplicity) return false;
    return true;
}

// Position of a species among the rows; -1 when absent.
constexpr int rowOf(const Balance& b, int species) {
    for (int j = 0; j < static_cast<int>(b.rows.size()); ++j) {
        if (b.rows[j].species == species) return j;
    }
    return -1;
}

}  // namespace zelkor::core
