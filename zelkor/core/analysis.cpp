#include "zelkor/core/analysis.h"

#include <cmath>
#include <cstdlib>

#include "format/coded_choices.h"
#include "format/input_format.h"
#include "zelkor/core/f32.h"

namespace zelkor::core {

namespace {

using input_format::Units;

constexpr const auto& kInputs = input_format::kInputSpecies;

// Charge magnitude used for equivalents; a neutral species counts as 1.
double chargeMagnitude(const ThermoData& db, int species) {
    const int z = std::abs(db.Z(species));
    return z == 0 ? 1 : z;
}

// Mass fraction of water in a solution of the given dissolved solids.
double waterFraction(double ppm) { return 1 - f32(0.000001) * ppm; }

void setLogM(Water& w, int species) {
    if (w.ANALM(species) > 0) w.LOGM(species) = std::log10(w.ANALM(species));
}

Outcome rejected(Reason why, std::int32_t species = 0) { return {Status::Rejected, why, species}; }

}  // namespace

Outcome convertUnits(const ThermoData& db, std::int32_t units, const Keyed<double, kSpecies>& concentrations,
                     Water& w) {
    const Outcome ready{Status::Converged, Reason::None};
    Keyed<double, kSpecies> c = concentrations;
    if (units < digit(Units::MmolePerL) || units > digit(Units::MolePerKg)) return rejected(Reason::UnknownUnits);
    auto code = static_cast<Units>(units);
    // No amount of a substance is below zero: such a value is a typing error.
    for (int i : kInputs)
        if (c(i) < 0) return rejected(Reason::NegativeConcentration, i);
    // Volume-based units need the density to reach a mass of solution.
    if (digit(code) <= digit(Units::MgPerL) && !(w.DENS > 0)) return rejected(Reason::NoDensity);

    if (code == Units::MmolePerL) {
        for (int i : kInputs) c(i) = c(i) * db.GFW(i);
        code = Units::MgPerL;
    }
    if (code == Units::MeqPerL) {
        for (int i : kInputs) c(i) = c(i) * db.GFW(i) / chargeMagnitude(db, i);
        code = Units::MgPerL;
    }
    if (code == Units::MgPerL) {
        for (int i : kInputs) c(i) = c(i) / w.DENS;
        code = Units::Ppm;
    }
    if (code == Units::Ppm) {
        double tds = 0;
        for (int i : kInputs) tds += c(i);
        w.TDSPPM = tds;
        const double f = waterFraction(tds);
        // No water left to hold the solutes: every molality would be negative or infinite.
        if (!(f > 0)) return rejected(Reason::NoWater);
        for (int i : kInputs) {
            w.ANALM(i) = c(i) / (1000 * db.GFW(i)) / f;
            setLogM(w, i);
            w.MGL(i) = w.DENS * c(i);
        }
        return ready;
    }

    // MOLE/KG: the dissolved solids depend on the water fraction they define.
    double t = 0;
    for (int pass = 0; pass < 3; ++pass) {
        const double f = waterFraction(t);
        double sum = 0;
        for (int i : kInputs) {
            w.ANALM(i) = c(i);
            sum += db.GFW(i) * w.ANALM(i) * 1000 * f;
        }
        t = sum;
    }
    w.TDSPPM = t;
    const double f = waterFraction(t);
    for (int i : kInputs) {
        // No density enters: MGL holds ppm for these units.
        w.MGL(i) = db.GFW(i) * w.ANALM(i) * 1000 * f;
        setLogM(w, i);
    }
    return ready;
}

void formTotals(const ThermoData& db, Water& w) {
    const double f = waterFraction(w.TDSPPM);
    w.TDS = 0;
    w.EPMCAT = 0;
    w.EPMAN = 0;
    for (int i : kInputs) w.TDS += w.MGL(i);
    for (int i : kInputs) {
        const int z = db.Z(i);
        if (z > 0) {
            w.EPMCAT += z * w.ANALM(i) * f;
        } else {
            w.EPMAN += -z * w.ANALM(i) * f;
        }
    }
    w.EPMCAT = w.EPMCAT * 1000;
    w.EPMAN = w.EPMAN * 1000;
}

bool passesDataChecks(const Water& w) {
    if (w.ERRCHK == 1) return true;
    const double ph = w.PH;
    if (ph < 3 || ph > 11) return false;
    const double cat = w.EPMCAT;
    const double an = w.EPMAN;
    const double balance = 100 * (cat - an) / (cat + an + 1);
    return !(std::fabs(balance) > 30);
}

}  // namespace zelkor::core
