#pragma once
// The constituents an analysis may give, in the editor's order (1 CA .. 23
// MN(TOT)): the first twelve fill the two concentration records, the rest are
// written as CONC records. Each has the editor's label, the species keynumber
// the model stores it under, and the names zelkor-import, the library and the
// Python module accept for it (lower case, runs of blanks as one blank).
#include <array>
#include <cstdint>
#include <string_view>

#include "format/input_format.h"

namespace input_format {

inline constexpr int kConstituentCount = 23;

struct Constituent {
    std::string_view label;
    std::int32_t species;
    std::array<std::string_view, 5> names;  // empty entries unused
};

// clang-format off
inline constexpr Constituent kConstituents[kConstituentCount] = {
    {"CA", species::CA, {"ca", "calcium", "ca+2", "ca2+"}},
    {"MG", species::MG, {"mg", "magnesium", "mg+2", "mg2+"}},
    {"NA", species::NA, {"na", "sodium", "na+"}},
    {"K", species::K, {"k", "potassium", "k+"}},
    {"CL", species::CL, {"cl", "chloride", "cl-"}},
    {"SO4", species::SO4, {"so4", "sulfate", "sulphate", "so4-2", "so4 2-"}},
    {"HCO3", species::HCO3, {"hco3", "bicarbonate", "hco3-", "alkalinity as hco3"}},
    {"SIO2", species::SIO2_TOT, {"sio2", "silica", "sio2(tot)", "sio2 tot"}},
    {"FE(TOT)", species::FE, {"fe(tot)", "fe", "iron", "fe tot", "total iron"}},
    {"PO4", species::PO4, {"po4", "phosphate"}},
    {"SR", species::SR, {"sr", "strontium"}},
    {"F", species::F, {"f", "fluoride", "f-"}},
    {"H2S(AQ)", species::H2S_TOT, {"h2s(aq)", "h2s", "hydrogen sulfide", "hydrogen sulphide"}},
    {"CO3", species::CO3, {"co3", "carbonate", "co3-2"}},
    {"NH4", species::NH4, {"nh4", "ammonium", "nh4+"}},
    {"AL(TOT)", species::AL, {"al(tot)", "al", "aluminium", "aluminum"}},
    {"LI", species::LI, {"li", "lithium"}},
    {"NO3", species::NO3, {"no3", "nitrate", "no3-"}},
    {"H2CO3", species::H2CO3, {"h2co3", "carbonic acid"}},
    {"B(TOT)", species::B_TOT, {"b(tot)", "b", "boron"}},
    {"BA", species::BA, {"ba", "barium"}},
    {"BR", species::BR, {"br", "bromide"}},
    {"MN(TOT)", species::MN, {"mn(tot)", "mn", "manganese"}},
};
// clang-format on

// The record species and the optional ones, in this order.
constexpr bool constituentsFollowTheRecords() {
    for (int k = 0; k < 12; ++k)
        if (kConstituents[k].species != kRecordSpecies[k]) return false;
    for (int k = 0; k < 11; ++k)
        if (kConstituents[12 + k].species != kOptionalSpecies[k]) return false;
    return true;
}
static_assert(constituentsFollowTheRecords());

// Molar masses of the forms a constituent may be given as, g/mol, from the
// IUPAC standard atomic weights (H 1.00794, C 12.0107, N 14.0067, O 15.9994,
// Ca 40.078).
inline constexpr double kMolarMassN = 14.0067, kMolarMassNO3 = 62.0049, kMolarMassHCO3 = 61.0168,
                        kMolarMassCaCO3 = 100.0869;

}  // namespace input_format
