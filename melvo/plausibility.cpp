#include "melvo/plausibility.h"

namespace melvo {

float clampDensity(float density) { return density < 1.0f ? 1.0f : density; }

bool densityDoubtful(float density) { return density > 1.1f; }

bool temperatureDoubtful(float temperature) { return temperature < 4.0f || temperature > 50.0f; }

bool phDoubtful(float ph) { return ph < 3.0f || ph > 10.0f; }

bool potentialDoubtful(float potential, float temperature, float ph) {
    // Nernst slope times pH: the field of water runs from -S (hydrogen) to
    // 1.23 - S (oxygen) volts.
    const float ln10 = 2.3025849f;
    const float gasConstant = 8.31441f;
    const float faraday = 96484.6f;
    const float kelvin = temperature + 273.16f;
    const float slope = ln10 * gasConstant * kelvin * ph / faraday;
    const float upper = 1.23f - slope;
    const float lower = 0.0f - slope;
    return potential > upper || potential < lower;
}

bool oxygenDoubtful(float dissolvedOxygen) { return dissolvedOxygen <= 0.0f || dissolvedOxygen > 15.0f; }

}  // namespace melvo
