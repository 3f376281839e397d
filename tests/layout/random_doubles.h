#pragma once
// Doubles that try the digit conversions hardest, for the cross-checks against
// the standard library and the exact route: any bit pattern, the report's
// magnitudes, values at and next to decimal half-way points, and exact binary
// ties. The number drawn is ZELKOR_DIGIT_CHECKS when set (a long run), else a
// count that keeps the default suite quick.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>

namespace layout_test {

inline long digitChecks(long quick) {
    const char* n = std::getenv("ZELKOR_DIGIT_CHECKS");
    return n != nullptr && std::atol(n) > 0 ? std::atol(n) : quick;
}

class HardDoubles {
public:
    explicit HardDoubles(std::uint64_t seed) : gen_(seed) {}

    // `digits` is the number of digits the value will be rounded to (significant
    // digits for E, decimals for F), so that half-way points land on its last one.
    double next(int digits, bool fixed) {
        switch (pick_(gen_) % 4) {
            case 0: {  // any finite bit pattern
                double v = 0;
                do v = std::bit_cast<double>(gen_());
                while (!std::isfinite(v));
                return v;
            }
            case 1:  // the report's magnitudes
                return sign() * std::pow(10.0, magnitude_(gen_));
            case 2: {  // a decimal half-way point, rounded to a double, or a neighbour of it
                const double scale = fixed ? std::pow(10.0, -digits) : std::pow(10.0, exponent_(gen_) - digits + 1);
                const double unit = static_cast<double>(1 + gen_() % (fixed ? 100000 : 90000));
                double v = (unit + 0.5) * scale;
                const int step = static_cast<int>(gen_() % 3);
                if (step == 1) v = std::nextafter(v, 0.0);
                if (step == 2) v = std::nextafter(v, 1e308);
                return sign() * v;
            }
            default:  // exact binary fractions: ties where few digits are shown
                return sign() * std::ldexp(static_cast<double>(gen_() % 200000), -static_cast<int>(gen_() % 24));
        }
    }

private:
    double sign() { return (gen_() & 1) != 0 ? -1.0 : 1.0; }
    std::mt19937_64 gen_;
    std::uniform_int_distribution<int> pick_{0, 3};
    std::uniform_real_distribution<double> magnitude_{-45.0, 15.0};
    std::uniform_int_distribution<int> exponent_{-40, 20};
};

}  // namespace layout_test
