#include <cmath>
#include <cstdlib>

#include "layout/layout.h"
#include "zelkor/core/f32.h"
#include "zelkor/input/sample_input.h"
#include "zelkor/report/report_layouts.h"

namespace zelkor {

namespace {

enum Units { kMmolePerL = 0, kMeqPerL = 1, kMgPerL = 2, kPpm = 3, kMolePerKg = 4 };

// Charge magnitude used for equivalents; a neutral species counts as 1.
double chargeMagnitude(const RunState& s, int species) {
    const int z = std::abs(s.db.Z(species));
    return z == 0 ? 1 : z;
}

// Mass fraction of water in a solution of the given dissolved solids.
double waterFraction(double ppm) { return 1 - f32(0.000001) * ppm; }

void setLogM(RunState& s, int species) {
    if (s.sp.M(species) > 0) s.sample.LOGM(species) = std::log10(s.sp.M(species));
}

template <class... Items>
void reject(RunState& s, const layout::Layout& message, const Items&... items) {
    if (s.files.report) layout::write(*s.files.report, message, items...);
    s.ISKIP = 1;
}

// The first input species given a negative concentration, or 0 when none is.
int firstNegative(const RunState& s) {
    for (int k = 1; k <= kInputSpecies; ++k) {
        const int i = s.tables.INSP(k);
        if (s.sample.CONCIN(i) < 0) return i;
    }
    return 0;
}

}  // namespace

void convertUnits(RunState& s) {
    static const layout::Layout kUnknownUnits(report_layouts::kUnknownUnits);
    static const layout::Layout kNoDensity(report_layouts::kNoDensity);
    static const layout::Layout kNoWater(report_layouts::kNoWater);
    static const layout::Layout kNegative(report_layouts::kNegativeConcentration);
    auto& c = s.sample.CONCIN;
    const auto& insp = s.tables.INSP;
    int code = s.sample.FLAG;

    if (code < kMmolePerL || code > kMolePerKg) {
        reject(s, kUnknownUnits);
        return;
    }
    // No amount of a substance is below zero: such a value is a typing error.
    if (const int i = firstNegative(s); i != 0) {
        reject(s, kNegative, s.db.NSPEC(i).trimmed());
        return;
    }
    // Volume-based units need the density to reach a mass of solution.
    if (code <= kMgPerL && !(s.sample.DENS > 0)) {
        reject(s, kNoDensity);
        return;
    }

    if (code == kMmolePerL) {
        for (int k = 1; k <= kInputSpecies; ++k) c(insp(k)) = c(insp(k)) * s.db.GFW(insp(k));
        code = kMgPerL;
    }
    if (code == kMeqPerL) {
        for (int k = 1; k <= kInputSpecies; ++k) {
            const int i = insp(k);
            c(i) = c(i) * s.db.GFW(i) / chargeMagnitude(s, i);
        }
        code = kMgPerL;
    }
    if (code == kMgPerL) {
        for (int k = 1; k <= kInputSpecies; ++k) c(insp(k)) = c(insp(k)) / s.sample.DENS;
        code = kPpm;
    }
    if (code == kPpm) {
        double tds = 0;
        for (int k = 1; k <= kInputSpecies; ++k) tds += c(insp(k));
        s.sample.TDSPPM = tds;
        const double w = waterFraction(tds);
        // No water left to hold the solutes: every molality would be negative or infinite.
        if (!(w > 0)) {
            reject(s, kNoWater);
            return;
        }
        for (int k = 1; k <= kInputSpecies; ++k) {
            const int i = insp(k);
            s.sp.M(i) = c(i) / (1000 * s.db.GFW(i)) / w;
            setLogM(s, i);
            s.sample.MGL(i) = s.sample.DENS * c(i);
        }
        return;
    }

    // MOLE/KG: the dissolved solids depend on the water fraction they define.
    double t = 0;
    for (int pass = 0; pass < 3; ++pass) {
        const double w = waterFraction(t);
        double sum = 0;
        for (int k = 1; k <= kInputSpecies; ++k) {
            const int i = insp(k);
            s.sp.M(i) = c(i);
            sum += s.db.GFW(i) * s.sp.M(i) * 1000 * w;
        }
        t = sum;
    }
    s.sample.TDSPPM = t;
    const double w = waterFraction(t);
    for (int k = 1; k <= kInputSpecies; ++k) {
        const int i = insp(k);
        // No density enters: MGL holds ppm for these units.
        s.sample.MGL(i) = s.db.GFW(i) * s.sp.M(i) * 1000 * w;
        setLogM(s, i);
    }
}

void formTotals(RunState& s) {
    auto& d = s.sample;
    const double w = waterFraction(d.TDSPPM);
    d.TDS = 0;
    d.EPMCAT = 0;
    d.EPMAN = 0;
    for (int k = 1; k <= kInputSpecies; ++k) {
        const int i = s.tables.INSP(k);
        d.ANALM(i) = s.sp.M(i);
        d.TDS += d.MGL(i);
    }
    for (int k = 1; k <= kInputSpecies; ++k) {
        const int i = s.tables.INSP(k);
        const int z = s.db.Z(i);
        if (z > 0) {
            d.EPMCAT += z * s.sp.M(i) * w;
        } else {
            d.EPMAN += -z * s.sp.M(i) * w;
        }
    }
    d.EPMCAT = d.EPMCAT * 1000;
    d.EPMAN = d.EPMAN * 1000;
}

}  // namespace zelkor
