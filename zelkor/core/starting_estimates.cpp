#include <cmath>

#include "zelkor/core/iteration.h"

namespace zelkor::core {

namespace {

struct TotalSlot {
    Total k;
    int species;
};
// Where each analytical total is delivered by the preparation.
constexpr TotalSlot kTotalSlots[] = {
    {Total::Silica, species::SIO2_TOT}, {Total::Calcium, species::CA},    {Total::Magnesium, species::MG},
    {Total::Potassium, species::K},     {Total::Sodium, species::NA},     {Total::Sulfate, species::SO4},
    {Total::Iron, species::FE},         {Total::Phosphate, species::PO4}, {Total::Aluminium, species::AL},
    {Total::Fluoride, species::F},      {Total::Boron, species::B_TOT},   {Total::Lithium, species::LI},
    {Total::Ammonium, species::NH4},    {Total::Strontium, species::SR},  {Total::Barium, species::BA},
    {Total::Chloride, species::CL},     {Total::Manganese, species::MN},
};

void startCarbonate(const Inputs& in, Speciation& sp) {
    const auto& KT = in.k.KT;
    const double H = sp.AHINV;
    if (in.w.CORALK != Alkalinity::TotalCarbon) {
        const double r = 2 * H / (KT(reaction::HCO3) * sp.GAMMA(species::CO3));
        sp.M(species::HCO3) = sp.ALKIN / (sp.GAMMA(species::HCO3) * r + 1);
        sp.ACT(species::HCO3) = sp.GAMMA(species::HCO3) * sp.M(species::HCO3);
        sp.M(species::CO3) = sp.ACT(species::HCO3) * r / 2;
        sp.M(species::H2CO3) = sp.ACT(species::HCO3) * KT(reaction::H2CO3) / (sp.GAMMA(species::H2CO3) * H);
    } else {
        sp.M(species::HCO3) = sp.ALKIN / ((KT(reaction::H2CO3) / (H * sp.GAMMA(species::H2CO3)) +
                                           H / (sp.GAMMA(species::CO3) * KT(reaction::HCO3))) *
                                              sp.GAMMA(species::HCO3) +
                                          1);
        sp.M(species::CO3) =
            sp.GAMMA(species::HCO3) * sp.M(species::HCO3) * H / (KT(reaction::HCO3) * sp.GAMMA(species::CO3));
        sp.M(species::H2CO3) =
            sp.GAMMA(species::HCO3) * sp.M(species::HCO3) * KT(reaction::H2CO3) / (sp.GAMMA(species::H2CO3) * H);
        sp.ACT(species::HCO3) = sp.GAMMA(species::HCO3) * sp.M(species::HCO3);
    }
    sp.ACT(species::CO3) = sp.GAMMA(species::CO3) * sp.M(species::CO3);
    sp.ACT(species::H2CO3) = sp.GAMMA(species::H2CO3) * sp.M(species::H2CO3);
}

void startPhosphate(const Inputs& in, Speciation& sp) {
    const auto& KT = in.k.KT;
    const double H = sp.AHINV;
    sp.M(species::PO4) = sp.TOT(Total::Phosphate) /
                         (sp.GAMMA(species::PO4) * KT(reaction::H2PO4) / ((H * H) * sp.GAMMA(species::H2PO4)) +
                          KT(reaction::HPO4) * sp.GAMMA(species::PO4) / (sp.GAMMA(species::HPO4) * H) + 1);
    sp.ACT(species::PO4) = sp.GAMMA(species::PO4) * sp.M(species::PO4);
    sp.ACT(species::HPO4) = sp.ACT(species::PO4) * KT(reaction::HPO4) / H;
    sp.M(species::HPO4) = sp.ACT(species::HPO4) / sp.GAMMA(species::HPO4);
    sp.ACT(species::H2PO4) = sp.ACT(species::PO4) * KT(reaction::H2PO4) / (H * H);
    sp.M(species::H2PO4) = sp.ACT(species::H2PO4) / sp.GAMMA(species::H2PO4);
}

}  // namespace

void startingEstimates(const Inputs& in, Speciation& sp) {
    sp.AH2O = 1;
    sp.GAMMA.fill(1.0);

    sp.ALKIN = 2 * sp.M(species::CO3) + sp.M(species::HCO3);
    sp.TOT(Total::Carbonate) = sp.ALKIN;
    if (in.w.CORALK == Alkalinity::TotalCarbon) sp.ALKIN = sp.M(species::CO3) + sp.M(species::HCO3) + sp.M(species::H2CO3);

    for (const TotalSlot& t : kTotalSlots) sp.TOT(t.k) = sp.M(t.species);
    // These slots only carried the silica and boron inputs.
    sp.M(species::SIO2_TOT) = 0;
    sp.M(species::B_TOT) = 0;

    sp.AHINV = std::pow(10.0, in.w.PH);
    sp.ACT(species::H) = std::pow(10.0, -in.w.PH);
    for (int i : {species::CL, species::SO4, species::F, species::NO3, species::BR}) sp.ACT(i) = sp.GAMMA(i) * sp.M(i);

    sp.ACT(species::OH) = in.k.KW * sp.AH2O * sp.AHINV;
    sp.M(species::OH) = sp.ACT(species::OH) / sp.GAMMA(species::OH);
    sp.M(species::H) = 1 / (sp.GAMMA(species::H) * sp.AHINV);
    sp.ACT(species::HSO4_M) = in.k.KT(reaction::HSO4_M) * sp.ACT(species::SO4) / sp.AHINV;
    sp.M(species::HSO4_M) = sp.ACT(species::HSO4_M) / sp.GAMMA(species::HSO4_M);

    startCarbonate(in, sp);
    startPhosphate(in, sp);
    sp.ITER = 0;
}

}  // namespace zelkor::core
