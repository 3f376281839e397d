#pragma once
// Complexes of the cation and minor-element balances, in the order they are summed.
#include "zelkor/speciation/complex_tables.h"

namespace zelkor::tables {

inline constexpr Complex kSulfideRows[] = {
    {.species = 67, .reaction = 92, .hPower = 1},
    {.species = 68, .reaction = 93, .hPower = 2, .secondReaction = 92},
};
inline constexpr Balance kSulfide{14, kSulfideRows};

inline constexpr Complex kSilicaRows[] = {
    {.species = 25, .reaction = 14, .hPower = 1},
    {.species = 26, .reaction = 15, .hPower = 2},
};
inline constexpr Balance kSilica{24, kSilicaRows};

inline constexpr Complex kBoronRows[] = {
    {.species = 37, .reaction = 26, .hPower = 1},
};
inline constexpr Balance kBoron{36, kBoronRows};

inline constexpr Complex kAmmoniumRows[] = {
    {.species = 38, .reaction = 27, .hPower = 1},
    {.species = 92, .reaction = 132, .partner = 6},
};
inline constexpr Balance kAmmonium{39, kAmmoniumRows};

inline constexpr Complex kMagnesiumRows[] = {
    {19, 25, 27}, {20, 23, 62}, {21, 74, 18}, {22, 75, 7},
    {23, 76, 6},  {40, 124, 45}, {41, 125, 48}, {73, 34, 47},
};
inline constexpr Balance kMagnesium{2, kMagnesiumRows};

inline constexpr Complex kCalciumRows[] = {
    {29, 77, 27}, {30, 78, 7},   {31, 79, 18},  {32, 24, 6},
    {74, 35, 47}, {75, 122, 45}, {76, 123, 48}, {49, 80, 62},
};
inline constexpr Balance kCalcium{1, kCalciumRows};

inline constexpr Complex kSodiumRows[] = {
    {42, 70, 18}, {43, 71, 7}, {44, 72, 6}, {50, 31, 47}, {94, 134, 5},
};
inline constexpr Balance kSodium{3, kSodiumRows};

inline constexpr Complex kPotassiumRows[] = {
    {46, 73, 6}, {61, 33, 47}, {95, 135, 5},
};
inline constexpr Balance kPotassium{4, kPotassiumRows};

inline constexpr Complex kAluminiumRows[] = {
    {52, 81, 27}, {53, 82, 27, 2}, {54, 83, 27, 4}, {55, 84, 62}, {56, 85, 62, 2},
    {57, 86, 62, 3}, {58, 87, 62, 4}, {59, 88, 6}, {60, 89, 6, 2},
};
inline constexpr Balance kAluminium{51, kAluminiumRows};

// Ferrous iron is the free species; the ferric species form through the electron.
inline constexpr Complex kIronRows[] = {
    {.species = 9, .reaction = 1, .perElectron = true},
    {.species = 10, .reaction = 2, .hPower = 1, .wPower = 1, .perElectron = true},
    {.species = 11, .reaction = 3, .hPower = 1, .wPower = 1},
    {.species = 12, .reaction = 4, .hPower = 3, .wPower = 3},
    {.species = 13, .reaction = 140, .partner = 47, .perElectron = true},
    {.species = 15, .reaction = 5, .partner = 6, .perElectron = true},
    {.species = 16, .reaction = 6, .partner = 5, .perElectron = true},
    {.species = 28, .reaction = 7, .partner = 5, .power = 2, .perElectron = true},
    {.species = 33, .reaction = 8, .partner = 5, .power = 3, .perElectron = true},
    {.species = 34, .reaction = 9, .partner = 6},
    {.species = 65, .reaction = 121, .partner = 48},
    {.species = 77, .reaction = 103, .hPower = 2, .wPower = 2, .jointHW = true, .perElectron = true},
    {.species = 78, .reaction = 104, .hPower = 3, .wPower = 3, .jointHW = true, .perElectron = true},
    {.species = 79, .reaction = 105, .hPower = 4, .wPower = 4, .jointHW = true, .perElectron = true},
    {.species = 80, .reaction = 106, .hPower = 2, .wPower = 2, .jointHW = true},
    {.species = 99, .reaction = 157, .partner = 48, .perElectron = true},
    {.species = 100, .reaction = 139, .partner = 47},
};
inline constexpr Balance kIron{8, kIronRows};

// The ligands enter as molality times the coefficient just computed. Species
// 112 and 113 are formed from their log K in the balance itself.
inline constexpr Complex kManganeseRows[] = {
    {.species = 102, .reaction = 158, .perElectron = true},
    {.species = 103, .reaction = 159, .partner = 5, .partnerByMolality = true},
    {.species = 104, .reaction = 160, .partner = 5, .power = 2, .partnerByMolality = true},
    {.species = 105, .reaction = 161, .partner = 5, .power = 3, .partnerByMolality = true},
    {.species = 106, .reaction = 162, .partner = 27, .partnerByMolality = true},
    {.species = 107, .reaction = 163, .partner = 27, .power = 3, .partnerByMolality = true},
    {.species = 108, .reaction = 164, .partner = 62, .partnerByMolality = true},
    {.species = 109, .reaction = 165, .partner = 6, .partnerByMolality = true},
    {.species = 110, .reaction = 166, .partner = 85, .power = 2, .partnerByMolality = true},
    {.species = 111, .reaction = 167, .partner = 7, .partnerByMolality = true},
    {.species = 112, .reaction = 168},
    {.species = 113, .reaction = 169},
    {.species = 115, .reaction = 171, .partner = 64, .power = -3, .wPower = 2},
};
inline constexpr Balance kManganese{101, kManganeseRows};

inline constexpr Complex kLithiumRows[] = {
    {82, 126, 27}, {83, 127, 6},
};
inline constexpr Balance kLithium{81, kLithiumRows};

inline constexpr Complex kStrontiumRows[] = {
    {89, 130, 27}, {69, 149, 7}, {97, 170, 18}, {114, 182, 6},
};
inline constexpr Balance kStrontium{88, kStrontiumRows};

inline constexpr Complex kBariumRows[] = {
    {91, 131, 27},
};
inline constexpr Balance kBarium{90, kBariumRows};

}  // namespace zelkor::tables
