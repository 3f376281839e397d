#pragma once
// Made-up waters whose charges balance, for the generated inputs of tests and
// benchmarks (header only, so a benchmark needs no test library).
namespace support {

// The chloride (mg/L) that closes the charge balance of the majors (mg/L)
// within the factor spread, near 1; bicarbonate and sulfate are first cut back
// when they alone would nearly outweigh the cations.
inline double balancingChloride(double ca, double mg, double na, double k, double& hco3, double& so4, double spread) {
    const double cations = ca / 20.04 + mg / 12.155 + na / 22.99 + k / 39.10;
    double anions = hco3 / 61.017 + so4 / 48.03;
    if (anions > 0.9 * cations) {
        const double scale = 0.6 * cations / anions;
        hco3 *= scale;
        so4 *= scale;
        anions *= scale;
    }
    return (cations - anions) * 35.453 * spread;
}

}  // namespace support
