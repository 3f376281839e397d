#pragma once
// A water as the computation takes it: its conditions and coded choices, its
// analysis as molalities with the sums formed from them, and the species and
// minerals its report lists.
#include <cstdint>

#include "format/coded_choices.h"
#include "zelkor/core/sizes.h"

namespace zelkor::core {

using input_format::ActivityEquation;
using input_format::Alkalinity;
using input_format::PeSource;

struct Water {
    double TEMP = 0, PH = 0;
    // Eh on the hydrogen scale (9 or more: not measured), the calomel and
    // ZoBell readings it may be corrected from, and the pe it gives.
    double EH = 0, EHCAL = 0, ZOBELL = 0;
    double PEEH = 100;
    double DENS = 0, DOX = 0;
    // A code outside the named ones is kept as read: it acts as the code the
    // computation falls back to, and the report prints it.
    Alkalinity CORALK = Alkalinity::CorrectionA;
    PeSource PECALC = PeSource::None;
    ActivityEquation IDAVES = ActivityEquation::DebyeHuckel;
    Keyed<double, 5> CONVCR;  // criteria of the five anion balances
    std::int32_t ERRCHK = 0;  // 1: no pH and charge-balance checks

    // The analysis: molalities of the input species, the dissolved solids and
    // the analytical charge sums.
    Keyed<double, kSpecies> ANALM;
    Keyed<double, kSpecies> LOGM;
    Keyed<double, kSpecies> MGL;
    double TDSPPM = 0, TDS = 0;
    double EPMCAT = 0, EPMAN = 0;

    // Species and minerals to list; a count of 0 lists all.
    std::int32_t NSREST = 0;
    Keyed<std::int32_t, kMaxSpeciesRestriction> SREST;
    std::int32_t NMREST = 0;
    Keyed<std::int32_t, kMaxReactionRestriction> MREST;
};

}  // namespace zelkor::core
