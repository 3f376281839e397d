#pragma once
// Log K and K of every reaction at a temperature, from the database and the
// option changes, and the Debye-Hueckel parameters there.
#include "zelkor/core/constants.h"
#include "zelkor/core/option_changes.h"
#include "zelkor/core/thermo_data.h"

namespace zelkor::core {

// TK, then LOGKT and KRANGE of every reaction from LOGKTO and DH by van 't
// Hoff; KTLOG is LOGKT where it lies in range, else carried, the KTLOG of an
// earlier sample (carried may be k.KTLOG itself).
void vantHoffCorrection(const ThermoData& db, const PhysicalConstants& c, double temperature,
                        const Keyed<double, kReactions>& carried, Constants& k);

// LOGKT and KTLOG from the analytical expressions of ANLIST, except for
// reactions whose DH or LOGKTO an option record altered.
void applyAnalyticalExpressions(const OptionChanges& t, Constants& k);

// KT of every reaction, ten to KTLOG, and KW.
void raiseEquilibriumConstants(Constants& k);

// Log K of one expression (coefficients A..F of COEF column r) at T kelvin.
double analyticalLogK(const OptionChanges& t, int r, double T);

// True when reaction r has an entry in ANLIST(1..NANAL).
bool hasAnalyticalExpression(const OptionChanges& t, int r);

// Everything above at one temperature, with the Debye-Hueckel A and B.
Constants constantsAt(const ThermoData& db, const OptionChanges& t, const PhysicalConstants& c, double temperature,
                      const Keyed<double, kReactions>& carried);

}  // namespace zelkor::core
