#pragma once
// Complexes of the five anion balances. The same rows form the mass-balance
// sums of the convergence test. Two-column lists run down the left column first.
#include "zelkor/speciation/complex_tables.h"

namespace zelkor::tables {

// Forms of the ligand: written with carbonate (18) or bicarbonate (7), with
// phosphate 45, or its once (47) or twice (48) protonated form.
inline constexpr Complex kCarbonateRows[] = {
    {.species = 7, .reaction = 69, .partner = 64, .form = 18, .alkalinity = 1},
    {.species = 21, .reaction = 74, .partner = 2, .form = 18, .alkalinity = 2},
    {.species = 22, .reaction = 75, .partner = 2, .form = 7, .alkalinity = 1},
    {.species = 30, .reaction = 78, .partner = 1, .form = 7, .alkalinity = 1},
    {.species = 31, .reaction = 79, .partner = 1, .form = 18, .alkalinity = 2},
    {.species = 42, .reaction = 70, .partner = 3, .form = 18, .alkalinity = 2},
    {.species = 43, .reaction = 71, .partner = 3, .form = 7, .alkalinity = 1},
    {.species = 86, .reaction = 36, .partner = 64, .form = 7, .alkalinity = 0},
    {.species = 111, .reaction = 167, .partner = 101, .form = 7, .alkalinity = 1},
    {.species = 69, .reaction = 149, .partner = 88, .form = 7, .alkalinity = 1},
    {.species = 97, .reaction = 170, .partner = 88, .form = 18, .alkalinity = 2},
};
inline constexpr Balance kCarbonate{18, kCarbonateRows};

inline constexpr Complex kSulfateRows[] = {
    {15, 5, 8},   {23, 76, 2},   {32, 24, 1},   {34, 9, 8},    {44, 72, 3},
    {46, 73, 4},  {59, 88, 51},  {60, 89, 51},  {63, 90, 64},  {83, 127, 81},
    {92, 132, 39}, {96, 136, 64}, {109, 165, 101}, {114, 182, 88},
};
inline constexpr Balance kSulfate{6, kSulfateRows};

inline constexpr Complex kFluorideRows[] = {
    {20, 23, 2}, {55, 84, 51}, {56, 85, 51}, {57, 86, 51}, {58, 87, 51}, {108, 164, 101}, {49, 80, 1},
};
inline constexpr Balance kFluoride{62, kFluorideRows};

inline constexpr Complex kPhosphateRows[] = {
    {.species = 13, .reaction = 140, .partner = 8, .form = 47},
    {.species = 40, .reaction = 124, .partner = 2, .form = 45},
    {.species = 41, .reaction = 125, .partner = 2, .form = 48},
    {.species = 47, .reaction = 16, .partner = 64, .form = 45},
    {.species = 48, .reaction = 17, .partner = 64, .form = 45},
    {.species = 50, .reaction = 31, .partner = 3, .form = 47},
    {.species = 61, .reaction = 33, .partner = 4, .form = 47},
    {.species = 65, .reaction = 121, .partner = 8, .form = 48},
    {.species = 73, .reaction = 34, .partner = 2, .form = 47},
    {.species = 74, .reaction = 35, .partner = 1, .form = 47},
    {.species = 75, .reaction = 122, .partner = 1, .form = 45},
    {.species = 76, .reaction = 123, .partner = 1, .form = 48},
    {.species = 99, .reaction = 157, .partner = 8, .form = 48},
    {.species = 100, .reaction = 139, .partner = 8, .form = 47},
};
inline constexpr Balance kPhosphate{45, kPhosphateRows};

inline constexpr Complex kChlorideRows[] = {
    {16, 6, 8},    {28, 7, 8},    {33, 8, 8},    {93, 133, 64}, {94, 134, 3},
    {95, 135, 4},  {103, 159, 101}, {104, 160, 101}, {105, 161, 101},
};
inline constexpr Balance kChloride{5, kChlorideRows};

}  // namespace zelkor::tables
