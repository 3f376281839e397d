#pragma once
// Complexes of the cation and minor-element balances, in the order they are summed.
#include "zelkor/core/complex_tables.h"

namespace zelkor::core::tables {

inline constexpr Complex kSulfideRows[] = {
    {.species = species::HS_M, .reaction = reaction::HS_M, .hPower = 1},
    {.species = species::S_M2, .reaction = reaction::S_M2, .hPower = 2, .secondReaction = reaction::HS_M},
};
inline constexpr Balance kSulfide{species::H2S, kSulfideRows};

inline constexpr Complex kSilicaRows[] = {
    {.species = species::H3SIO4_M, .reaction = reaction::H3SIO4_M, .hPower = 1},
    {.species = species::H2SIO4_M2, .reaction = reaction::H2SIO4_M2, .hPower = 2},
};
inline constexpr Balance kSilica{species::H4SIO4, kSilicaRows};

inline constexpr Complex kBoronRows[] = {
    {.species = species::H2BO3_M, .reaction = reaction::H2BO3_M, .hPower = 1},
};
inline constexpr Balance kBoron{species::H3BO3, kBoronRows};

inline constexpr Complex kAmmoniumRows[] = {
    {.species = species::NH3, .reaction = reaction::NH3, .hPower = 1},
    {.species = species::NH4SO4_M, .reaction = reaction::NH4SO4_M, .partner = species::SO4},
};
inline constexpr Balance kAmmonium{species::NH4, kAmmoniumRows};

inline constexpr Complex kMagnesiumRows[] = {
    {.species = species::MGOH_P, .reaction = reaction::MGOH_P, .partner = species::OH},
    {.species = species::MGF_P, .reaction = reaction::MGF_P, .partner = species::F},
    {.species = species::MGCO3, .reaction = reaction::MGCO3, .partner = species::CO3},
    {.species = species::MGHCO3_P, .reaction = reaction::MGHCO3_P, .partner = species::HCO3},
    {.species = species::MGSO4, .reaction = reaction::MGSO4, .partner = species::SO4},
    {.species = species::MGPO4_M, .reaction = reaction::MGPO4_M, .partner = species::PO4},
    {.species = species::MGH2PO4_P, .reaction = reaction::MGH2PO4_P, .partner = species::H2PO4},
    {.species = species::MGHPO4, .reaction = reaction::MGHPO4, .partner = species::HPO4},
};
inline constexpr Balance kMagnesium{species::MG, kMagnesiumRows};

inline constexpr Complex kCalciumRows[] = {
    {.species = species::CAOH_P, .reaction = reaction::CAOH_P, .partner = species::OH},
    {.species = species::CAHCO3_P, .reaction = reaction::CAHCO3_P, .partner = species::HCO3},
    {.species = species::CACO3, .reaction = reaction::CACO3, .partner = species::CO3},
    {.species = species::CASO4, .reaction = reaction::CASO4, .partner = species::SO4},
    {.species = species::CAHPO4, .reaction = reaction::CAHPO4, .partner = species::HPO4},
    {.species = species::CAPO4_M, .reaction = reaction::CAPO4_M, .partner = species::PO4},
    {.species = species::CAH2PO4_P, .reaction = reaction::CAH2PO4_P, .partner = species::H2PO4},
    {.species = species::CAF_P, .reaction = reaction::CAF_P, .partner = species::F},
};
inline constexpr Balance kCalcium{species::CA, kCalciumRows};

inline constexpr Complex kSodiumRows[] = {
    {.species = species::NACO3_M, .reaction = reaction::NACO3_M, .partner = species::CO3},
    {.species = species::NAHCO3, .reaction = reaction::NAHCO3, .partner = species::HCO3},
    {.species = species::NASO4_M, .reaction = reaction::NASO4_M, .partner = species::SO4},
    {.species = species::NAHPO4_M, .reaction = reaction::NAHPO4_M, .partner = species::HPO4},
    {.species = species::NACL, .reaction = reaction::NACL, .partner = species::CL},
};
inline constexpr Balance kSodium{species::NA, kSodiumRows};

inline constexpr Complex kPotassiumRows[] = {
    {.species = species::KSO4_M, .reaction = reaction::KSO4_M, .partner = species::SO4},
    {.species = species::KHPO4_M, .reaction = reaction::KHPO4_M, .partner = species::HPO4},
    {.species = species::KCL, .reaction = reaction::KCL, .partner = species::CL},
};
inline constexpr Balance kPotassium{species::K, kPotassiumRows};

inline constexpr Complex kAluminiumRows[] = {
    {.species = species::ALOH_P2, .reaction = reaction::ALOH_P2, .partner = species::OH},
    {.species = species::AL_OH_2_P, .reaction = reaction::AL_OH_2_P, .partner = species::OH, .power = 2},
    {.species = species::AL_OH_4_M, .reaction = reaction::AL_OH_4_M, .partner = species::OH, .power = 4},
    {.species = species::ALF_P2, .reaction = reaction::ALF_P2, .partner = species::F},
    {.species = species::ALF2_P, .reaction = reaction::ALF2_P, .partner = species::F, .power = 2},
    {.species = species::ALF3, .reaction = reaction::ALF3, .partner = species::F, .power = 3},
    {.species = species::ALF4_M, .reaction = reaction::ALF4_M, .partner = species::F, .power = 4},
    {.species = species::ALSO4_P, .reaction = reaction::ALSO4_P, .partner = species::SO4},
    {.species = species::AL_SO4_2, .reaction = reaction::AL_SO4_2, .partner = species::SO4, .power = 2},
};
inline constexpr Balance kAluminium{species::AL, kAluminiumRows};

// Ferrous iron is the free species; the ferric species form through the electron.
inline constexpr Complex kIronRows[] = {
    {.species = species::FE_P3, .reaction = reaction::FE_P3, .perElectron = true},
    {.species = species::FEOH_P2, .reaction = reaction::FEOH_P2, .hPower = 1, .wPower = 1, .perElectron = true},
    {.species = species::FEOH_P, .reaction = reaction::FEOH_P, .hPower = 1, .wPower = 1},
    {.species = species::FE_OH_3_M, .reaction = reaction::FE_OH_3_M, .hPower = 3, .wPower = 3},
    {.species = species::FEHPO4_P, .reaction = reaction::FEHPO4_P, .partner = species::HPO4, .perElectron = true},
    {.species = species::FESO4_P, .reaction = reaction::FESO4_P, .partner = species::SO4, .perElectron = true},
    {.species = species::FECL_P2, .reaction = reaction::FECL_P2, .partner = species::CL, .perElectron = true},
    {.species = species::FECL2_P,
     .reaction = reaction::FECL2_P,
     .partner = species::CL,
     .power = 2,
     .perElectron = true},
    {.species = species::FECL3, .reaction = reaction::FECL3, .partner = species::CL, .power = 3, .perElectron = true},
    {.species = species::FESO4, .reaction = reaction::FESO4, .partner = species::SO4},
    {.species = species::FEH2PO4_P, .reaction = reaction::FEH2PO4_P, .partner = species::H2PO4},
    {.species = species::FE_OH_2_P,
     .reaction = reaction::FE_OH_2_P,
     .hPower = 2,
     .wPower = 2,
     .jointHW = true,
     .perElectron = true},
    {.species = species::FE_OH_3,
     .reaction = reaction::FE_OH_3,
     .hPower = 3,
     .wPower = 3,
     .jointHW = true,
     .perElectron = true},
    {.species = species::FE_OH_4_M,
     .reaction = reaction::FE_OH_4_M,
     .hPower = 4,
     .wPower = 4,
     .jointHW = true,
     .perElectron = true},
    {.species = species::FE_OH_2, .reaction = reaction::FE_OH_2, .hPower = 2, .wPower = 2, .jointHW = true},
    {.species = species::FEH2PO4, .reaction = reaction::FEH2PO4, .partner = species::H2PO4, .perElectron = true},
    {.species = species::FEHPO4, .reaction = reaction::FEHPO4, .partner = species::HPO4},
};
inline constexpr Balance kIron{species::FE, kIronRows};

// The ligands enter as molality times the coefficient just computed. Species
// 112 and 113 are formed from their log K in the balance itself.
inline constexpr Complex kManganeseRows[] = {
    {.species = species::MN_P3, .reaction = reaction::MN_P3, .perElectron = true},
    {.species = species::MNCL_P, .reaction = reaction::MNCL_P, .partner = species::CL, .partnerByMolality = true},
    {.species = species::MNCL2,
     .reaction = reaction::MNCL2,
     .partner = species::CL,
     .power = 2,
     .partnerByMolality = true},
    {.species = species::MNCL3_M,
     .reaction = reaction::MNCL3_M,
     .partner = species::CL,
     .power = 3,
     .partnerByMolality = true},
    {.species = species::MNOH_P, .reaction = reaction::MNOH_P, .partner = species::OH, .partnerByMolality = true},
    {.species = species::MN_OH_3_M,
     .reaction = reaction::MN_OH_3_M,
     .partner = species::OH,
     .power = 3,
     .partnerByMolality = true},
    {.species = species::MNF_P, .reaction = reaction::MNF_P, .partner = species::F, .partnerByMolality = true},
    {.species = species::MNSO4, .reaction = reaction::MNSO4, .partner = species::SO4, .partnerByMolality = true},
    {.species = species::MN_NO3_2,
     .reaction = reaction::MN_NO3_2,
     .partner = species::NO3,
     .power = 2,
     .partnerByMolality = true},
    {.species = species::MNHCO3_P, .reaction = reaction::MNHCO3_P, .partner = species::HCO3, .partnerByMolality = true},
    {.species = species::MNO4_M, .reaction = reaction::MNO4_M},
    {.species = species::MNO4_M2, .reaction = reaction::MNO4_M2},
    {.species = species::HMNO2_M, .reaction = reaction::HMNO2_M, .partner = species::H, .power = -3, .wPower = 2},
};
inline constexpr Balance kManganese{species::MN, kManganeseRows};

inline constexpr Complex kLithiumRows[] = {
    {.species = species::LIOH, .reaction = reaction::LIOH, .partner = species::OH},
    {.species = species::LISO4_M, .reaction = reaction::LISO4_M, .partner = species::SO4},
};
inline constexpr Balance kLithium{species::LI, kLithiumRows};

inline constexpr Complex kStrontiumRows[] = {
    {.species = species::SROH_P, .reaction = reaction::SROH_P, .partner = species::OH},
    {.species = species::SRHCO3_P, .reaction = reaction::SRHCO3_P, .partner = species::HCO3},
    {.species = species::SRCO3, .reaction = reaction::SRCO3, .partner = species::CO3},
    {.species = species::SRSO4, .reaction = reaction::SRSO4, .partner = species::SO4},
};
inline constexpr Balance kStrontium{species::SR, kStrontiumRows};

inline constexpr Complex kBariumRows[] = {
    {.species = species::BAOH_P, .reaction = reaction::BAOH_P, .partner = species::OH},
};
inline constexpr Balance kBarium{species::BA, kBariumRows};

}  // namespace zelkor::core::tables
