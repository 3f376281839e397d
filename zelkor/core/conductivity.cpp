#include "zelkor/core/conductivity.h"

#include <algorithm>
#include <cmath>

#include "format/keynumbers.h"

namespace zelkor::core {

namespace {

// One ion of McCleskey and others (2012): lambda0 and A are quadratics in the
// temperature in degrees C (c2 T^2 + c1 T + c0), in S cm^2/mol; B is
// dimensionless. The ion pairs' values are effective ones, fitted together
// with a WATEQ-type speciation. The coefficients were transcribed from the
// table as PlanetProfile (an open-source planetary-interior code) carries it,
// not from the paper itself; the tests hold them to the CRC limiting
// conductivities within 2 % and to the KCl and seawater standards.
struct IonData {
    int species;
    double lambda2, lambda1, lambda0;
    double a2, a1, a0;
    double b;
};

// clang-format off
constexpr IonData kIons[] = {
    {species::H,        0.01414,  5.355,  224.2,  0.00918, 1.842,  39.23, 0.3},
    {species::LI,       0.002628, 0.7079, 19.2,   0.00412, 0.4632, 13.71, 0.2},
    {species::NA,       0.003763, 0.877,  26.23,  0.00027, 1.141,  32.07, 1.7},
    {species::K,        0.003046, 1.261,  40.7,   0.00535, 0.9316, 22.59, 1.5},
    {species::NH4,      0.003341, 1.285,  39.04,  0.00132, 0.607,  11.19, 0.3},
    {species::MG,       0.01068,  1.695,  57.16,  0.02453, 1.915,  80.5,  2.1},
    {species::CA,       0.009645, 1.984,  62.28,  0.03174, 2.334,  132.3, 2.8},
    {species::SR,       0.006649, 2.069,  61.63,  0.00702, 0.9009, 33.41, 0.1},
    {species::BA,       0.01059,  2.09,   68.1,   0.03127, 2.248,  93.91, 1.9},
    {species::AL,       0.02376,  3.227,  90.24,  0.06484, 5.149,  76.79, 3.0},
    {species::FE,       0.009939, 1.878,  54.8,   0.03997, 3.217,  164.5, 4.0},
    {species::FE_P3,    0.02077,  4.39,   82.42,  0.09676, 20.76,  22.18, 4.0},
    {species::MN,       0.01275,  2.109,  46.19,  0.1071,  9.023,  135.4, 7.6},
    {species::CL,       0.003817, 1.337,  40.99,  0.00613, 0.9469, 22.01, 1.5},
    {species::F,        0.002764, 1.087,  26.66,  0.00178, 0.6202, 19.34, 0.5},
    {species::BR,       0.000709, 1.477,  40.91,  0.00251, 0.5398, 12.01, 0.1},
    {species::NO3,      0.001925, 1.214,  39.9,   0.00118, 0.5045, 23.31, 0.1},
    {species::OH,       0.003396, 2.925,  121.3,  0.00933, 0.1086, 35.9,  0.01},
    {species::HCO3,     0.000614, 0.9048, 21.14,  0.00503, 0.8957, 10.97, 0.1},
    {species::CO3,      0.00326,  2.998,  64.03,  0.00181, 5.542,  120.2, 2.3},
    {species::SO4,      0.01037,  2.838,  82.37,  0.03324, 5.889,  193.5, 2.6},
    {species::HSO4_M,   0.000927, 0.8337, 29.56,  0.02887, 0.873,  36.25, 7.0},
    {species::NASO4_M,  0.002309, 5.459,  219.2,  0.01454, 5.193,  253.6, 0.5},
    {species::KSO4_M,   0.002439, 4.253,  129.7,  0.01576, 6.21,   146.8, 1.3},
    {species::NACO3_M,  0.00336,  3.845,  89.51,  0.00061, 6.387,  141.7, 2.0},
};
// clang-format on

const IonData* ionData(int species) {
    for (const IonData& d : kIons)
        if (d.species == species) return &d;
    return nullptr;
}

}  // namespace

bool carriesCurrent(int species) { return ionData(species) != nullptr; }

double specificConductance(std::span<const IonMolality> ions, double ionicStrength, double temperature) {
    const double t = temperature;
    const double root = std::sqrt(ionicStrength);
    double sum = 0;  // mS/cm: S cm^2/mol times mol per 1000 cm^3
    for (const IonMolality& ion : ions) {
        const IonData* d = ionData(ion.species);
        if (d == nullptr) continue;
        const double lambda0 = (d->lambda2 * t + d->lambda1) * t + d->lambda0;
        const double a = (d->a2 * t + d->a1) * t + d->a0;
        // Far beyond the method's data the fall would pass zero; an ion never
        // carries current against the field.
        const double lambda = std::max(0.0, lambda0 - a * root / (1 + d->b * root));
        sum += lambda * ion.molality;
    }
    return 1000 * sum;
}

}  // namespace zelkor::core
