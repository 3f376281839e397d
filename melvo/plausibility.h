#pragma once
// Ranges outside which the editor asks the user to confirm a value. All
// arithmetic is single precision, as the editor stores its values.

namespace melvo {

// A density below 1 is taken as 1.
float clampDensity(float density);
bool densityDoubtful(float density);
bool temperatureDoubtful(float temperature);
bool phDoubtful(float ph);
// Outside the stability field of water at the given temperature and pH.
bool potentialDoubtful(float potential, float temperature, float ph);
bool oxygenDoubtful(float dissolvedOxygen);

}  // namespace melvo
