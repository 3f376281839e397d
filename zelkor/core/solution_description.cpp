#include "zelkor/core/solution_description.h"

#include <cmath>
#include <initializer_list>

#include "format/keynumbers.h"
#include "zelkor/core/f32.h"
#include "zelkor/core/gases.h"
#include "zelkor/core/reactions.h"

namespace zelkor::core {

namespace {

// A sum over a list of species molalities, weighted by one factor.
struct Group {
    double factor;
    std::initializer_list<int> species;
};

// Each group is summed from zero in list order, then the weighted group sums
// are combined left to right.
double weightedSum(const Speciation& sp, std::initializer_list<Group> groups) {
    double total = 0;
    for (const Group& g : groups) {
        double sum = 0;
        for (int k : g.species) sum += sp.M(k);
        total += g.factor * sum;
    }
    return total;
}

double totalAlkalinity(const Speciation& sp) {
    return weightedSum(
               sp,
               {
                   {1, {species::HCO3,     species::FEOH_P2,   species::FEOH_P,    species::MGOH_P,   species::MGHCO3_P,
                        species::H3SIO4_M, species::OH,        species::CAOH_P,    species::CAHCO3_P, species::H2BO3_M,
                        species::NH3,      species::MGH2PO4_P, species::NAHCO3,    species::H2PO4,    species::ALOH_P2,
                        species::HS_M,     species::SRHCO3_P,  species::CAH2PO4_P, species::LIOH,     species::SROH_P,
                        species::BAOH_P,   species::FEH2PO4,   species::MNOH_P,    species::MNHCO3_P}},
                   {2,
                    {species::FEHPO4_P, species::CO3, species::MGCO3, species::H2SIO4_M2, species::CACO3,
                     species::NACO3_M, species::HPO4, species::NAHPO4_M, species::AL_OH_2_P, species::KHPO4_M,
                     species::S_M2, species::MGHPO4, species::CAHPO4, species::FE_OH_2_P, species::FE_OH_2,
                     species::SRCO3, species::FEHPO4}},
                   {3,
                    {species::FE_OH_3_M, species::MGPO4_M, species::PO4, species::CAPO4_M, species::FE_OH_3,
                     species::MN_OH_3_M, species::HMNO2_M}},
                   {4, {species::AL_OH_4_M, species::FE_OH_4_M}},
                   {-1, {species::HSO4_M, species::H, species::HCL}},
                   {-2, {species::H2SO4}},
               }) *
           1000;
}

double carbonateAlkalinity(const Speciation& sp) {
    return weightedSum(sp,
                       {
                           {1,
                            {species::HCO3, species::MGHCO3_P, species::CAHCO3_P, species::NAHCO3, species::SRHCO3_P,
                             species::MNHCO3_P}},
                           {2, {species::CO3, species::MGCO3, species::CACO3, species::NACO3_M, species::SRCO3}},
                       }) *
           1000;
}

// Dissolved carbonate in moles of carbon. The strontium carbonate complex
// holds one carbon, as in the carbonate mass balance; its factor 2 belongs to
// the alkalinity only.
double totalCarbonate(const Speciation& sp) {
    double sum = 0;
    for (int k : {species::HCO3, species::CO3, species::MGCO3, species::MGHCO3_P, species::CAHCO3_P, species::CACO3,
                  species::NACO3_M, species::NAHCO3, species::SRHCO3_P, species::H2CO3, species::MNHCO3_P})
        sum += sp.M(k);
    return sum + sp.M(species::SRCO3);
}

}  // namespace

SolutionDescription describeSolution(const ThermoData& db, const Constants& k, const PhysicalConstants& c,
                                     const Water& w, const Speciation& sp) {
    SolutionDescription v;

    // Charge sums of the computed speciation; a neutral species adds nothing.
    double ELECT = 0, EPMCATC = 0, EPMANC = 0;
    for (int i = 1; i <= kSpecies; ++i) {
        const double zm = db.Z(i) * sp.M(i);
        ELECT += zm;
        if (db.Z(i) > 0)
            EPMCATC += zm;
        else
            EPMANC -= zm;
    }
    // Per kilogram of solution for the two sums; ELECT stays per kilogram of water.
    v.ELECT = 1000 * ELECT;
    v.EPMANC = (1 - f32(1.0E-6) * w.TDSPPM) * 1000 * EPMANC;
    v.EPMCATC = (1 - f32(1.0E-6) * w.TDSPPM) * 1000 * EPMCATC;

    v.CO2TOT = totalCarbonate(sp);
    v.PCO2 = 0.0;
    v.LOGPCO2 = f32(-99.9);
    if (v.CO2TOT > 0) {
        const double X = logHenryCO2(k.TK);
        v.PCO2 = sp.ACT(species::H2CO3) / std::pow(10.0, X);
        v.LOGPCO2 = std::log10(v.PCO2);
    }
    v.EQEH = c.LN10 * sp.PE * c.RGAS * k.TK / c.FARAD;
    v.TOTALK = totalAlkalinity(sp);
    v.CARBALK = carbonateAlkalinity(sp);
    return v;
}

double speciesPpm(const ThermoData& db, const Water& w, int species, double m) {
    if (m < MINMOL) return 0;
    return db.GFW(species) * m * (1 - f32(1.0E-6) * w.TDSPPM) * 1000;
}

bool speciesListed(const Water& w, int k, double m) {
    if (k > kSpecies || m < MINMOL) return false;
    return w.NSREST == 0 || inRestriction(k, w.NSREST, w.SREST);
}

double listedLogActivity(double activity) { return activity > 0 ? std::log10(activity) : -20000.0; }

}  // namespace zelkor::core
