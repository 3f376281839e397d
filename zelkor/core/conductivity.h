#pragma once
// Specific conductance from a speciation, by the method of McCleskey,
// Nordstrom, Ryan and Ball (2012), "A new method of calculating electrical
// conductivity with applications to natural waters", Geochimica et
// Cosmochimica Acta 77, 369-382. Each ion's molal conductivity falls from its
// value at infinite dilution with the square root of the ionic strength,
//   lambda = lambda0(T) - A(T) sqrt(I) / (1 + B sqrt(I)),
// and the conductance is the sum of lambda times the molality over the ions
// the method has data for (free ions and a few ion pairs). Neutral species and
// the ions it has no data for carry no current.
#include <span>

namespace zelkor::core {

struct IonMolality {
    int species = 0;       // keynumber of the species
    double molality = 0;   // mol/kg of water
};

// Microsiemens per centimetre at that temperature (degrees C; the method's
// data span 0 to 95), for ions in a solution of that ionic strength (mol/kg).
double specificConductance(std::span<const IonMolality> ions, double ionicStrength, double temperature = 25);

// Whether the method has data for that species.
bool carriesCurrent(int species);

}  // namespace zelkor::core
