#pragma once
// The mineral and gas reactions of the saturation indices: for each, its log
// ion activity product as a sum of terms, each a coefficient times the log
// activity of a species, an exchange term, the log activity of water, pH or
// pe, summed in the order written. The smallest molality the computation
// counts is here too.
#include <array>
#include <cstdint>
#include <initializer_list>

#include "zelkor/core/f32.h"

namespace zelkor::core {

// Smallest molality (and activity) that the report computes with: the float
// nearest 1e-38 (a subnormal float).
inline constexpr double MINMOL = f32(1.0E-38);

// Reactions whose log IAP is only meaningful for a pe between -20 and 20.
inline constexpr std::array<int, 15> REDOXPHASES{107, 108, 109, 110, 111, 112, 113, 114,
                                                 115, 119, 120, 173, 174, 175, 177};

// Species whose log activity L(k) the formulas use.
inline constexpr std::array<int, 22> LSPECIES{1,  2,  3,  4,  5,  6,  7,  8,  9,  18,  24,
                                              27, 45, 47, 51, 54, 62, 67, 88, 90, 101, 102};

// The vocabulary of the formula table, kept apart from the rest of the model.
namespace iap {

// The values a formula term can take: slots 0..21 are L(LSPECIES[i]), then
// the exchange terms, the log activity of water, pH and pe.
enum Slot : std::uint8_t {
    kSlotLW = static_cast<std::uint8_t>(LSPECIES.size()),
    kSlotLY,
    kSlotLAH2O,
    kSlotPH,
    kSlotPE,
    kSlots
};

// One term of a formula: coefficient times a value.
struct Term {
    std::uint8_t slot = 0;
    double c = 1;
};
constexpr Term operator*(double c, Term t) { return {t.slot, c * t.c}; }
constexpr Term operator-(Term t) { return {t.slot, -t.c}; }

// L(k) of a species the formulas may use; any other keynumber does not compile.
constexpr Term L(int k) {
    for (std::size_t i = 0; i < LSPECIES.size(); ++i)
        if (LSPECIES[i] == k) return {static_cast<std::uint8_t>(i), 1};
    throw "species without a log activity in the formula table";
}
inline constexpr Term LW{kSlotLW, 1};
inline constexpr Term LY{kSlotLY, 1};
inline constexpr Term LAH2O{kSlotLAH2O, 1};
inline constexpr Term PH{kSlotPH, 1};
inline constexpr Term PE{kSlotPE, 1};

// A reaction's log IAP: its terms summed left to right as written.
struct Formula {
    static constexpr int kMaxTerms = 6;
    int reaction = 0;
    int count = 0;
    std::array<Term, kMaxTerms> terms{};

    constexpr Formula(int r, std::initializer_list<Term> t) : reaction(r) {
        if (t.size() > kMaxTerms) throw "formula with too many terms";
        for (const Term& x : t) terms[static_cast<std::size_t>(count++)] = x;
    }
};

// Fractional coefficients are single-precision constants; whole ones are exact.
inline constexpr std::array<Formula, 101> FORMULAS{{
    {10, {L(8), L(18)}},
    {11, {L(2), L(18)}},
    {12, {L(1), L(2), 2 * L(18)}},
    {13, {L(1), L(18)}},
    {18, {L(1), L(6)}},
    {19, {L(1), L(6), 2 * LAH2O}},
    {20, {L(2), 2 * L(27)}},
    {21, {3 * L(2), 2 * L(24), 6 * L(27), -5 * LAH2O}},
    {22, {L(1), L(18)}},
    {28, {2 * L(2), L(24), 4 * L(27), -4 * LAH2O}},
    {29, {L(1), L(2), 2 * L(24), 4 * L(27), -6 * LAH2O}},
    {30, {L(2), L(24), 2 * L(27), -3 * LAH2O}},
    {32, {2 * L(1), 5 * L(2), 8 * L(24), 14 * L(27), -22 * LAH2O}},
    {37, {2 * L(2), 3 * L(24), 4 * L(27), -f32(4.5) * LAH2O}},
    {38, {3 * L(2), 4 * L(24), 6 * L(27), -10 * LAH2O}},
    {39, {5 * L(2), 4 * L(18), 2 * L(27), 4 * LAH2O}},
    {40, {L(4), 3 * L(24), L(54), -8 * LAH2O}},
    {41, {L(3), 3 * L(24), L(54), -8 * LAH2O}},
    {42, {L(1), 2 * L(24), 2 * L(54), -8 * LAH2O}},
    {43, {L(3), 2 * L(24), L(54), -5 * LAH2O}},
    {44, {L(4), 3 * L(24), 3 * L(54), -12 * LAH2O, -2 * PH}},
    {45, {3 * L(2), L(4), 3 * L(24), 6 * L(27), L(54), -10 * LAH2O}},
    {46, {f32(0.25) * L(2), f32(0.6) * L(4), f32(3.5) * L(24), f32(2.3) * L(54), -f32(11.2) * LAH2O, -f32(1.2) * PH}},
    {47, {2 * L(24), 2 * L(54), -7 * LAH2O, -2 * PH}},
    {48, {2 * L(24), 2 * L(54), -7 * LAH2O, -2 * PH}},
    {49, {f32(3.67) * L(24), f32(2.33) * L(54), f32(0.33) * LW, -12 * LAH2O, -2 * PH}},
    {50, {5 * L(2), 3 * L(24), 8 * L(27), 2 * L(54), -10 * LAH2O}},
    {51, {L(4), 2 * L(6), 6 * L(27), 3 * L(51)}},
    {52, {3 * L(27), L(51)}},
    {53, {3 * L(27), L(51), -LAH2O}},
    {54, {4 * L(24), 2 * L(54), -12 * LAH2O, -2 * PH}},
    {55, {f32(0.5) * L(3), f32(0.5) * L(4), 3 * L(24), L(54), -7 * LAH2O}},
    {56, {L(3), f32(3.5) * L(24), L(54), -6 * LAH2O}},
    {57, {5 * L(24), L(54), f32(0.5) * LY, -f32(8.5) * LAH2O}},
    {58, {f32(4.5) * L(24), L(54), f32(0.5) * LY, -8 * LAH2O}},
    {59, {L(3), L(7)}},
    {60, {3 * L(3), L(7), L(18), 2 * LAH2O}},
    {61, {2 * L(3), L(18), 10 * LAH2O}},
    {62, {2 * L(3), L(18), LAH2O}},
    {63, {L(1), 2 * L(62)}},
    {64, {f32(0.167) * L(1), f32(3.67) * L(24), f32(2.33) * L(54), -12 * LAH2O, -2 * PH}},
    {65, {L(3), L(5)}},
    {66, {2 * L(3), L(6)}},
    {67, {2 * L(3), L(6), 10 * LAH2O}},
    {68, {L(8), L(67), PH}},
    {96, {5 * L(1), 4 * L(27), 3 * L(47), -3 * LAH2O}},
    {97, {5 * L(1), 3 * L(27), 3 * L(47), L(62), -3 * LAH2O}},
    {98, {L(24), -2 * LAH2O}},
    {99, {L(4), 7 * L(24), -9 * LAH2O, PH}},
    {100, {L(24), -2 * LAH2O}},
    {101, {L(24), -2 * LAH2O}},
    {102, {L(24), -2 * LAH2O}},
    {107, {3 * L(8), 2 * L(45), 8 * LAH2O}},
    {108, {3 * L(9), 4 * LAH2O, 8 * PH, -PE}},
    {109, {2 * L(9), 3 * LAH2O, 6 * PH}},
    {110, {2 * L(9), 3 * LAH2O, 6 * PH}},
    {111, {L(9), 3 * L(27), -LAH2O}},
    {112, {3 * L(8), 2 * L(24), 6 * L(27), -5 * LAH2O}},
    {113, {L(9), 3 * LAH2O, 3 * PH}},
    {114, {L(4), 3 * L(8), 3 * L(24), 6 * L(27), L(54), -10 * LAH2O}},
    {115, {L(8), 2 * L(67), 2 * PH, 2 * PE}},
    {116, {f32(0.29) * L(2), f32(0.23) * L(9), f32(3.93) * L(24), f32(1.58) * L(54), -10 * LAH2O}},
    {117,
     {f32(0.45) * L(2), f32(0.34) * L(9), f32(3.82) * L(24), f32(1.47) * L(54), -f32(9.2) * LAH2O, f32(0.76) * PH}},
    {118, {L(1), 3 * L(2), 4 * L(18)}},
    {119, {3 * L(8), 4 * L(67), 4 * PH, 2 * PE}},
    {120, {L(8), L(67), PH}},
    {129, {L(1), 4 * L(24), 2 * L(54), -8 * LAH2O}},
    {141, {3 * L(27), L(51)}},
    {142, {2 * L(1), 3 * L(24), 2 * L(54), -8 * LAH2O, 2 * PH}},
    {143, {L(18), L(88)}},
    {144, {L(6), L(88)}},
    {145, {L(6), L(90)}},
    {146, {L(18), L(90)}},
    {147, {L(9), L(45), 2 * LAH2O}},
    {148, {2 * L(1), 8 * L(24), 4 * L(54), -17 * LAH2O}},
    {150, {L(2), L(18), 3 * LAH2O}},
    {151, {2 * L(1), L(18), 2 * L(27), 3 * LAH2O}},
    {154, {2 * L(2), 3 * L(24), 4 * L(27), -f32(4.5) * LAH2O}},
    {155, {3 * L(27), L(51), -LAH2O}},
    {156, {L(1), 4 * L(24), 2 * L(54), -10 * LAH2O}},
    {172, {L(101), LAH2O, 2 * PH}},
    {173, {L(102), 2 * LAH2O, 4 * PH, PE}},
    {174, {L(102), 2 * LAH2O, 4 * PH, PE}},
    {175, {L(102), 2 * LAH2O, 4 * PH, PE}},
    {176, {2 * L(102), 3 * LAH2O, 6 * PH}},
    {177, {3 * L(101), 4 * LAH2O, 8 * PH, 2 * PE}},
    {178, {2 * L(27), L(101)}},
    {179, {3 * L(27), L(102)}},
    {180, {L(102), 2 * LAH2O, 3 * PH}},
    {181, {L(18), L(101)}},
    {183, {2 * L(5), L(101)}},
    {184, {2 * L(5), L(101), LAH2O}},
    {185, {2 * L(5), L(101), 2 * LAH2O}},
    {186, {2 * L(5), L(101), 4 * LAH2O}},
    {187, {L(24), 2 * L(101), 4 * PH}},
    {188, {L(24), 2 * L(101), -LAH2O, 2 * PH}},
    {189, {L(67), L(101), PH}},
    {190, {L(6), L(101)}},
    {191, {3 * L(6), 2 * L(102)}},
    {192, {2 * L(45), 3 * L(101)}},
    {193, {L(47), L(101)}},
}};

}  // namespace iap
}  // namespace zelkor::core
