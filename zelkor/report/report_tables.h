#pragma once
// The order in which the report lists the species and the mineral reactions,
// by the keynumbers of the thermochemical database. The reactions themselves
// are in zelkor/core/reactions.h.
#include <array>

#include "zelkor/core/mole_ratios.h"
#include "zelkor/core/reactions.h"

namespace zelkor {

using core::LSPECIES;
using core::MINMOL;
using core::RATIOSPECIES;
using core::REDOXPHASES;
namespace iap = core::iap;

// Order of the distribution of species. The nine species 17, 35, 66, 70, 71,
// 72, 84, 87 and 114 are carriers of totals or gas activities and never listed.
inline constexpr std::array<int, 106> SPECIESORDER{
    1,   2,   3,   4,   64,  5,  6,  7,  18, 86, 27, 62, 98,  19,  23,  22,  21,  20,  29,  32,  30,  31,
    49,  44,  43,  42,  94,  46, 95, 63, 96, 93, 24, 25, 26,  14,  67,  68,  8,   9,   10,  11,  12,  77,
    78,  79,  80,  13,  100, 65, 99, 15, 16, 28, 33, 34, 101, 102, 106, 107, 111, 109, 110, 103, 104, 105,
    108, 112, 113, 115, 51,  52, 53, 54, 55, 56, 57, 58, 59,  60,  45,  47,  48,  40,  73,  41,  75,  74,
    76,  61,  50,  36,  37,  85, 38, 39, 92, 81, 82, 83, 88,  69,  97,  89,  90,  91};

// Order of the saturation-index table.
inline constexpr std::array<int, 101> PHASEORDER{
    40,  41,  141, 51,  43,  18,  114, 42,  22,  151, 145, 49,  53,  20,  13,  144, 98,  50,  21,  30,  57,
    100, 29,  12,  56,  113, 120, 97,  63,  28,  52,  111, 112, 119, 19,  65,  48,  109, 118, 39,  96,  46,
    47,  44,  129, 148, 68,  99,  110, 11,  108, 64,  116, 117, 58,  67,  59,  61,  150, 55,  45,  142, 115,
    54,  102, 37,  10,  101, 147, 143, 38,  66,  62,  32,  60,  107, 146, 154, 155, 156, 172, 173, 174, 175,
    176, 177, 178, 179, 180, 181, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193};

}  // namespace zelkor
