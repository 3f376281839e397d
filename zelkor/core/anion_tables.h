#pragma once
// Complexes of the five anion balances. The same rows form the mass-balance
// sums of the convergence test.
#include "zelkor/core/complex_tables.h"

namespace zelkor::core::tables {

// Forms of the ligand: written with carbonate or bicarbonate, with phosphate,
// or its once (HPO4) or twice (H2PO4) protonated form.
inline constexpr Complex kCarbonateRows[] = {
    {.species = species::HCO3,
     .reaction = reaction::HCO3,
     .partner = species::H,
     .form = species::CO3,
     .alkalinity = 1},
    {.species = species::MGCO3,
     .reaction = reaction::MGCO3,
     .partner = species::MG,
     .form = species::CO3,
     .alkalinity = 2},
    {.species = species::MGHCO3_P,
     .reaction = reaction::MGHCO3_P,
     .partner = species::MG,
     .form = species::HCO3,
     .alkalinity = 1},
    {.species = species::CAHCO3_P,
     .reaction = reaction::CAHCO3_P,
     .partner = species::CA,
     .form = species::HCO3,
     .alkalinity = 1},
    {.species = species::CACO3,
     .reaction = reaction::CACO3,
     .partner = species::CA,
     .form = species::CO3,
     .alkalinity = 2},
    {.species = species::NACO3_M,
     .reaction = reaction::NACO3_M,
     .partner = species::NA,
     .form = species::CO3,
     .alkalinity = 2},
    {.species = species::NAHCO3,
     .reaction = reaction::NAHCO3,
     .partner = species::NA,
     .form = species::HCO3,
     .alkalinity = 1},
    {.species = species::H2CO3,
     .reaction = reaction::H2CO3,
     .partner = species::H,
     .form = species::HCO3,
     .alkalinity = 0},
    {.species = species::MNHCO3_P,
     .reaction = reaction::MNHCO3_P,
     .partner = species::MN,
     .form = species::HCO3,
     .alkalinity = 1},
    {.species = species::SRHCO3_P,
     .reaction = reaction::SRHCO3_P,
     .partner = species::SR,
     .form = species::HCO3,
     .alkalinity = 1},
    {.species = species::SRCO3,
     .reaction = reaction::SRCO3,
     .partner = species::SR,
     .form = species::CO3,
     .alkalinity = 2},
};
inline constexpr Balance kCarbonate{species::CO3, kCarbonateRows};

inline constexpr Complex kSulfateRows[] = {
    {.species = species::FESO4_P, .reaction = reaction::FESO4_P, .partner = species::FE},
    {.species = species::MGSO4, .reaction = reaction::MGSO4, .partner = species::MG},
    {.species = species::CASO4, .reaction = reaction::CASO4, .partner = species::CA},
    {.species = species::FESO4, .reaction = reaction::FESO4, .partner = species::FE},
    {.species = species::NASO4_M, .reaction = reaction::NASO4_M, .partner = species::NA},
    {.species = species::KSO4_M, .reaction = reaction::KSO4_M, .partner = species::K},
    {.species = species::ALSO4_P, .reaction = reaction::ALSO4_P, .partner = species::AL},
    {.species = species::AL_SO4_2, .reaction = reaction::AL_SO4_2, .partner = species::AL, .multiplicity = 2},
    {.species = species::HSO4_M, .reaction = reaction::HSO4_M, .partner = species::H},
    {.species = species::LISO4_M, .reaction = reaction::LISO4_M, .partner = species::LI},
    {.species = species::NH4SO4_M, .reaction = reaction::NH4SO4_M, .partner = species::NH4},
    {.species = species::H2SO4, .reaction = reaction::H2SO4, .partner = species::H},
    {.species = species::MNSO4, .reaction = reaction::MNSO4, .partner = species::MN},
    {.species = species::SRSO4, .reaction = reaction::SRSO4, .partner = species::SR},
};
inline constexpr Balance kSulfate{species::SO4, kSulfateRows};

inline constexpr Complex kFluorideRows[] = {
    {.species = species::MGF_P, .reaction = reaction::MGF_P, .partner = species::MG},
    {.species = species::ALF_P2, .reaction = reaction::ALF_P2, .partner = species::AL},
    {.species = species::ALF2_P, .reaction = reaction::ALF2_P, .partner = species::AL, .multiplicity = 2},
    {.species = species::ALF3, .reaction = reaction::ALF3, .partner = species::AL, .multiplicity = 3},
    {.species = species::ALF4_M, .reaction = reaction::ALF4_M, .partner = species::AL, .multiplicity = 4},
    {.species = species::MNF_P, .reaction = reaction::MNF_P, .partner = species::MN},
    {.species = species::CAF_P, .reaction = reaction::CAF_P, .partner = species::CA},
};
inline constexpr Balance kFluoride{species::F, kFluorideRows};

inline constexpr Complex kPhosphateRows[] = {
    {.species = species::FEHPO4_P, .reaction = reaction::FEHPO4_P, .partner = species::FE, .form = species::HPO4},
    {.species = species::MGPO4_M, .reaction = reaction::MGPO4_M, .partner = species::MG, .form = species::PO4},
    {.species = species::MGH2PO4_P, .reaction = reaction::MGH2PO4_P, .partner = species::MG, .form = species::H2PO4},
    {.species = species::HPO4, .reaction = reaction::HPO4, .partner = species::H, .form = species::PO4},
    {.species = species::H2PO4, .reaction = reaction::H2PO4, .partner = species::H, .form = species::PO4},
    {.species = species::NAHPO4_M, .reaction = reaction::NAHPO4_M, .partner = species::NA, .form = species::HPO4},
    {.species = species::KHPO4_M, .reaction = reaction::KHPO4_M, .partner = species::K, .form = species::HPO4},
    {.species = species::FEH2PO4_P, .reaction = reaction::FEH2PO4_P, .partner = species::FE, .form = species::H2PO4},
    {.species = species::MGHPO4, .reaction = reaction::MGHPO4, .partner = species::MG, .form = species::HPO4},
    {.species = species::CAHPO4, .reaction = reaction::CAHPO4, .partner = species::CA, .form = species::HPO4},
    {.species = species::CAPO4_M, .reaction = reaction::CAPO4_M, .partner = species::CA, .form = species::PO4},
    {.species = species::CAH2PO4_P, .reaction = reaction::CAH2PO4_P, .partner = species::CA, .form = species::H2PO4},
    {.species = species::FEH2PO4, .reaction = reaction::FEH2PO4, .partner = species::FE, .form = species::H2PO4},
    {.species = species::FEHPO4, .reaction = reaction::FEHPO4, .partner = species::FE, .form = species::HPO4},
};
inline constexpr Balance kPhosphate{species::PO4, kPhosphateRows};

inline constexpr Complex kChlorideRows[] = {
    {.species = species::FECL_P2, .reaction = reaction::FECL_P2, .partner = species::FE},
    {.species = species::FECL2_P, .reaction = reaction::FECL2_P, .partner = species::FE, .multiplicity = 2},
    {.species = species::FECL3, .reaction = reaction::FECL3, .partner = species::FE, .multiplicity = 3},
    {.species = species::HCL, .reaction = reaction::HCL, .partner = species::H},
    {.species = species::NACL, .reaction = reaction::NACL, .partner = species::NA},
    {.species = species::KCL, .reaction = reaction::KCL, .partner = species::K},
    {.species = species::MNCL_P, .reaction = reaction::MNCL_P, .partner = species::MN},
    {.species = species::MNCL2, .reaction = reaction::MNCL2, .partner = species::MN, .multiplicity = 2},
    {.species = species::MNCL3_M, .reaction = reaction::MNCL3_M, .partner = species::MN, .multiplicity = 3},
};
inline constexpr Balance kChloride{species::CL, kChlorideRows};

}  // namespace zelkor::core::tables
