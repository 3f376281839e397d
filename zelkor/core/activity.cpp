#include "zelkor/core/activity.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "zelkor/core/f32.h"
#include "zelkor/core/iteration.h"

namespace zelkor::core {

namespace {

// Slots left out of the water activity and the ionic strength: the silica,
// boron and sulfide input slots, the oxygen and methane activity carriers and
// three unused species. Kept ascending: the sums walk it alongside.
constexpr int kExcluded[] = {species::H2S_TOT, species::SIO2_TOT, 66, species::O2, species::CH4, 72, 84,
                             species::B_TOT};

// Calls add(i) for every species that enters the sums, in species order.
template <class Add>
void forCountedSpecies(Add add) {
    int next = 0;
    constexpr int count = static_cast<int>(sizeof kExcluded / sizeof kExcluded[0]);
    for (int i = 1; i <= kSpecies; ++i) {
        if (next < count && i == kExcluded[next]) {
            ++next;
            continue;
        }
        add(i);
    }
}

double debyeHueckelWithSize(double A, double B, double s, int z, double size) {
    const double z2 = static_cast<double>(z * z);
    return -A * z2 * s / (1 + B * size * s);
}

// No species has this charge: marks an empty memo slot.
constexpr int kNoCharge = std::numeric_limits<int>::min();

}  // namespace

bool waterActivity(Speciation& sp) {
    double sum = 0;
    forCountedSpecies([&](int i) { sum += sp.M(i); });
    sp.AH2O = 1 - f32(0.017) * sum;
    if (!(sp.AH2O > 0)) return false;
    sp.LAH2O = std::log10(sp.AH2O);
    return true;
}

void activityCoefficients(const Inputs& in, Speciation& sp) {
    double sum = 0;
    forCountedSpecies([&](int i) { sum += static_cast<double>(in.db.Z(i) * in.db.Z(i)) * sp.M(i); });
    sp.MU = f32(0.5) * sum;
    const double mu = sp.MU;
    const double sq = std::sqrt(mu);
    const double A = in.k.DHAA;
    const double B = in.k.DHBB;

    // The major ions carry their own size and linear term, whatever the database says.
    struct Fixed {
        int species;
        double z2, size, linear;
    };
    static constexpr Fixed kFixed[] = {
        {species::CA, 4, f32(5.0), f32(0.165)},  {species::MG, 4, f32(5.5), f32(0.20)},
        {species::NA, 1, f32(4.0), f32(0.075)},  {species::K, 1, f32(3.5), f32(0.015)},
        {species::SO4, 4, f32(5.0), f32(-0.04)},
    };
    for (const Fixed& f : kFixed) {
        const double L = -A * f.z2 * sq / (1 + f.size * B * sq) + f.linear * mu;
        sp.GAMMA(f.species) = std::pow(10.0, L);
    }
    sp.GAMMA(species::CL) = sp.GAMMA(species::K);

    // The coefficient depends only on the charge and the ion size (the size
    // only with it), so each distinct pair is computed once: a direct-mapped
    // memo, a collision computed again the same way.
    const bool davies = in.w.IDAVES == ActivityEquation::Davies;
    struct Memo {
        int z;
        double size;
        double gamma;
    };
    constexpr unsigned kSlots = 64;
    Memo memo[kSlots];
    for (Memo& m : memo) m.z = kNoCharge;
    for (int i = species::HCO3 + 1; i <= kSpecies; ++i) {  // every species after the seven major ions
        const int z = in.db.Z(i);
        const double size = (z == 0 || davies) ? 0.0 : in.db.DHA(i);
        std::uint64_t bits;
        std::memcpy(&bits, &size, sizeof bits);
        const unsigned slot =
            static_cast<unsigned>((bits >> 44) ^ (bits >> 50) ^ static_cast<std::uint64_t>(z) * 7u) % kSlots;
        Memo& m = memo[slot];
        if (m.z == z && std::memcmp(&m.size, &size, sizeof size) == 0) {
            sp.GAMMA(i) = m.gamma;
            continue;
        }
        double L;
        if (z == 0) {
            L = f32(0.1) * mu;
        } else if (davies) {
            L = -A * static_cast<double>(z * z) * (sq / (1 + sq) - f32(0.3) * mu);
        } else {
            L = debyeHueckelWithSize(A, B, sq, z, size);
        }
        m = {z, size, std::pow(10.0, L)};
        sp.GAMMA(i) = m.gamma;
    }

    // Bicarbonate and carbonate keep the ion-size form also under Davies.
    for (int i : {species::HCO3, species::CO3})
        sp.GAMMA(i) = std::pow(10.0, debyeHueckelWithSize(A, B, sq, in.db.Z(i), in.db.DHA(i)));

    // Dissolved carbonic acid: salting-out coefficient fitted in temperature.
    const double T = in.k.TK;
    const double L86 = (f32(170.01) / T + f32(0.0013935) * T - f32(0.8798)) * mu +
                       (f32(28.81) / T + f32(0.0003641) * T - f32(0.2108)) * (mu * mu);
    sp.GAMMA(species::H2CO3) = std::pow(10.0, L86);
    sp.GAMMA(species::CAHCO3_P) = sp.GAMMA(species::HCO3);
    sp.GAMMA(species::CACO3) = std::pow(10.0, f32(-0.5) * mu);
}

void debyeHueckelParameters(double temperature, Constants& k) {
    const double t = temperature;
    const double T = k.TK;
    const double tau = f32(374.11) - t;
    const double c = std::pow(tau, f32(0.333333));
    const double rho =
        (1 + f32(0.1342489) * c - f32(0.003946263) * tau) /
        (f32(3.1975) - f32(0.3151548) * c - f32(0.001203374) * tau + f32(7.48908E-13) * (tau * tau * tau * tau));
    double eps;
    if (T < f32(373.16)) {
        eps = f32(87.74) - f32(0.4008) * t + f32(0.0009398) * (t * t) - f32(0.00000141) * (t * t * t);
    } else {
        eps = f32(5321) / T + f32(233.76) - f32(0.9297) * T + f32(0.001417) * (T * T) - f32(0.0000008292) * (T * T * T);
    }
    const double q = std::sqrt(eps * T);
    k.DHAA = f32(1824600) * std::sqrt(rho) / (q * q * q);
    k.DHBB = f32(50.29) * std::sqrt(rho) / q;
}

}  // namespace zelkor::core
